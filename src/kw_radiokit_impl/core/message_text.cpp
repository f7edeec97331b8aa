/*
 * Wraps FormatMessageA, so that callers get an owned string or nothing. Lookups in a message table
 * fill in inserts; lookups of system texts leave them as they stand, since no arguments exist for
 * them. Both paths share Format, which owns the buffer and trims the line end.
 */
#include "kw_radiokit_impl/core/message_text.h"

#include <array>
#include <string_view>

#include "com/handles.h"

namespace {

constexpr size_t kMostInserts = 99;  // a text can name %1 to %99

std::optional<std::string> Format(DWORD flags, HMODULE module, DWORD id, LANGID language,
                                  DWORD_PTR* arguments) {
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system stores the address of its own buffer here,
  // which is why a pointer to this pointer is passed as the text. It stays null on failure.
  char* buffer = nullptr;
  const DWORD length =
      FormatMessageA(flags | FORMAT_MESSAGE_ALLOCATE_BUFFER, module, id, language,
                     reinterpret_cast<char*>(&buffer), 0, reinterpret_cast<va_list*>(arguments));
  const com::UniqueLocalText owned(buffer);
  if (length == 0) return std::nullopt;
  std::string_view text(buffer, length);
  if (text.ends_with("\r\n")) text.remove_suffix(2);
  return std::string(text);
}

// A string is passed by address, so the insert must outlive the formatting. A number is passed as
// the value itself, so the message text must name a numeric format for it; a plain %1 would take
// it for a string's address.
DWORD_PTR AsArgument(const Insert& insert) {
  if (const auto* text = std::get_if<std::string>(&insert.value))
    return reinterpret_cast<DWORD_PTR>(text->c_str());
  return std::get<uint32_t>(insert.value);
}

}  // namespace

std::optional<std::string> FormatMessageText(MessageSource source, HMODULE module, DWORD id,
                                             const Inserts& inserts, LANGID language) {
  // FormatMessageA is not told how many arguments there are. Filling all 99 slots means that a
  // text naming %3 when only one insert was given reads an empty string, not stray memory. Inserts
  // past the 99th are ignored.
  std::array<DWORD_PTR, kMostInserts> arguments;
  for (size_t i = 0; i < arguments.size(); ++i) {
    arguments[i] = i < inserts.size() ? AsArgument(inserts[i]) : reinterpret_cast<DWORD_PTR>("");
  }
  return Format(static_cast<DWORD>(source) | FORMAT_MESSAGE_ARGUMENT_ARRAY, module, id, language,
                arguments.data());
}

std::optional<std::string> SystemErrorText(DWORD error) {
  return Format(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, nullptr);
}

// No module means the image of the process.
std::optional<std::string> HostOrSystemErrorText(DWORD error) {
  return Format(static_cast<DWORD>(MessageSource::kModuleThenSystem) | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                error, 0, nullptr);
}
