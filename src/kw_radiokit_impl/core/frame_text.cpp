/*
 * Renders parts of a binary frame as text for error messages. The dump is plain formatting, while
 * the server name comes from the string table of the utility library, with the frame's resource
 * byte as the string's number.
 */
#include "kw_radiokit_impl/core/frame_text.h"

#include <algorithm>
#include <stdexcept>

#include "kw_radiokit_impl/core/paths.h"
#include "kw_radiokit_impl/core/reporter.h"
#include "kw_radiokit_impl/core/text.h"

using Xev::Communication::kResourceOffset;

std::string FormatHexDump(ByteView bytes) {
  constexpr size_t kMostBytes = 100;
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  // A frame of 101 bytes gives 100 pairs and 99 commas, 299 characters, and then the truncation
  // mark.
  for (const uint8_t byte : bytes.first(std::min(bytes.size(), kMostBytes))) {
    if (!text.empty()) text += ',';
    text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
  }
  return bytes.size() > kMostBytes ? text + "|Truncated|" : text;
}

std::string GetIsiServerName(ByteView frame) {
  // The byte at kResourceOffset is read below, so a frame of exactly that many bytes is already
  // too short.
  if (frame.size() <= kResourceOffset) throw std::out_of_range(kBadSubscript);
  const com::UniqueModule library = LoadAsData(GetUtilityDllPath());
  if (!library) return {};
  const wchar_t* name = nullptr;  // given no room, LoadStringW points into the resource itself
  const int length = LoadStringW(library.get(), frame[kResourceOffset], reinterpret_cast<wchar_t*>(&name), 0);
  // The resource string need not end in a zero, so its length goes along. It lies in the mapped
  // library and has to be copied before `library` is released.
  return length > 0 ? Narrow({name, static_cast<size_t>(length)}) : std::string();
}

std::string GetIsiServerName(Xev::Communication::CMessageInterface& message) {
  return GetIsiServerName(*message.GetData());
}
