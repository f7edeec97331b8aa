#pragma once

// Checks on HRESULTs and error information.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <string_view>

#define EXPECT_HR(call, code) EXPECT_PRED_FORMAT2(::support::SameResult, call, code)
#define ASSERT_HR(call, code) ASSERT_PRED_FORMAT2(::support::SameResult, call, code)
// Exactly S_OK.
#define EXPECT_OK(call) EXPECT_HR(call, S_OK)
#define ASSERT_OK(call) ASSERT_HR(call, S_OK)

namespace support {

testing::AssertionResult SameResult(const char* call, const char*, HRESULT actual, HRESULT expected);

// Ends the test with an exception unless `result` is S_OK; for helpers that have a value to return.
void Require(HRESULT result, const std::string& what);

struct ErrorInfo {
  bool present = false;
  std::string description;
  std::string source;
};

// Each takes the thread's error information, so that there is none afterwards.
ErrorInfo TakeErrorInfo();
inline std::string ErrorDescription() { return TakeErrorInfo().description; }
inline std::string ErrorSource() { return TakeErrorInfo().source; }
inline bool HasErrorInfo() { return TakeErrorInfo().present; }

// UTF-8.
std::string ToText(std::wstring_view text);

}  // namespace support
