/*
 * Builds the records that the logs carry. Each factory fills the text and kind and packs its other
 * data into the untyped values, which a log must unpack according to the kind. The Append
 * functions extend the text in place and return the entry for chaining.
 */
#include "kw_radiokit_impl/core/log.h"

#include <charconv>

CLogEntry CLogEntry::Text(std::string_view text) { return {.text = std::string(text)}; }

CLogEntry CLogEntry::Error(HRESULT code, std::string_view description) {
  // Going through uint32_t keeps a failure code from being sign-extended in a 64-bit value1:
  // 0x840E0001 stays 0x840E0001.
  return {.text = std::string(description), .kind = Kind::kError, .value1 = static_cast<uint32_t>(code)};
}

CLogEntry CLogEntry::Trace(bool entering, std::string_view function) {
  return {.text = std::string(function), .kind = Kind::kTrace, .value1 = entering};
}

CLogEntry CLogEntry::ObjectLifetime(bool constructing, std::string_view typeName) {
  return {.text = std::string(constructing ? "Constructing object " : "Destroying object ").append(typeName),
          .kind = Kind::kObjectLifetime};
}

CLogEntry CLogEntry::DataDump(ByteView bytes, std::string_view title, Direction direction) {
  return {.text = std::string(title),
          .kind = Kind::kData,
          .value1 = reinterpret_cast<uintptr_t>(bytes.data()),
          .value2 = bytes.size(),
          .value3 = static_cast<uintptr_t>(direction)};
}

CLogEntry& CLogEntry::AppendInt(int32_t number) {
  // With radix 2, the lowest int32_t needs all 33 places. The number 255 gives "255" with radix 10
  // and "ff" with radix 16.
  char digits[33];  // a sign and 32 binary digits
  return AppendText({digits, std::to_chars(digits, std::end(digits), number, radix).ptr});
}

CLogEntry& CLogEntry::AppendChar(char character) {
  // A zero inside the text would end it early for the logs that pass it on as a C string.
  if (character != '\0') text += character;
  return *this;
}

CLogEntry& CLogEntry::AppendText(std::string_view more) {
  text += more;
  return *this;
}

// Building the entry can throw; WriteLog catches that, which keeps the constructor and destructor
// of the scope from ending the process.
void CTraceScope::Write(bool entering) const noexcept {
  WriteLog(log_, kTraceLevel, [&] { return CLogEntry::Trace(entering, function_); });
}
