#pragma once

#include <windows.h>

#include <string>

namespace com {

// Makes a new error-information object the thread's. On failure the thread keeps the one it had.
HRESULT SetErrorDescription(const std::wstring& description, const wchar_t* source = nullptr) noexcept;

// Takes the thread's error-information object and gives its description; empty without one.
std::wstring TakeErrorDescription();

void ClearErrorInfo() noexcept;

}  // namespace com
