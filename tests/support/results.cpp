#include "support/results.h"

#include <stdexcept>

#include "com/bstr.h"
#include "com/ptr.h"

namespace support {
namespace {

std::string InHex(HRESULT result) {
  char text[sizeof "0x12345678"];
  std::snprintf(text, sizeof text, "0x%08lX", result);
  return text;
}

std::string Describe(HRESULT result) {
  const ErrorInfo error = FAILED(result) ? TakeErrorInfo() : ErrorInfo();
  return InHex(result) + (error.present ? " (" + error.description + ")" : "");
}

}  // namespace

testing::AssertionResult SameResult(const char* call, const char*, HRESULT actual, HRESULT expected) {
  if (actual == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure() << call << "\n  gave     " << Describe(actual) << "\n  expected "
                                     << InHex(expected);
}

void Require(HRESULT result, const std::string& what) {
  if (result != S_OK) throw std::runtime_error(what + " gave " + Describe(result));
}

ErrorInfo TakeErrorInfo() {
  com::Ptr<IErrorInfo> info;
  if (GetErrorInfo(0, info.Put()) != S_OK) return {};
  com::Bstr description, source;
  info->GetDescription(description.Put());
  info->GetSource(source.Put());
  return {true, ToText(description.View()), ToText(source.View())};
}

std::string ToText(std::wstring_view text) {
  constexpr size_t kMostBytesPerUnit = 3;
  std::string narrow(text.size() * kMostBytesPerUnit, '\0');
  narrow.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), text.size(), narrow.data(), narrow.size(),
                                    nullptr, nullptr));
  return narrow;
}

}  // namespace support
