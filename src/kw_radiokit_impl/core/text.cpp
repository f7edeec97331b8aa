#include "kw_radiokit_impl/core/text.h"

std::wstring Widen(std::string_view text, UINT codePage) {
  const auto convert = [&](wchar_t* to, int room) {
    return MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), to, room);
  };
  std::wstring result(convert(nullptr, 0), L'\0');
  convert(result.data(), static_cast<int>(result.size()));
  return result;
}

std::string Narrow(std::wstring_view text, UINT codePage) {
  const auto convert = [&](char* to, int room) {
    return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), to, room, nullptr,
                               nullptr);
  };
  std::string result(convert(nullptr, 0), '\0');
  convert(result.data(), static_cast<int>(result.size()));
  return result;
}
