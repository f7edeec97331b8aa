#pragma once

#include <string>
#include <string_view>

#include "portable/bytes.h"

namespace sim {

// Bytes of which some may be left open.
struct BytePattern {
  static constexpr int kAny = -1;

  // Pairs of hex digits, spaced at will. "??" is any byte, "FF*12" repeats a group (the count is decimal)
  // and a final "..." stands for any further bytes. Throws std::invalid_argument for anything else.
  static BytePattern Parse(std::string_view text);
  std::string Text() const;

  std::vector<int> bytes;
  bool openEnded = false;
};

// The same notation, without open bytes.
Bytes Hex(std::string_view text);
// "00 1F EC".
std::string ToHex(ByteView bytes);

// The low bytes of a number as hex with a space on each side, to splice into a frame's text.
std::string U8(int64_t value);
std::string Be16(int64_t value);
std::string Be32(int64_t value);
std::string Le16(int64_t value);
std::string Le32(int64_t value);

}  // namespace sim
