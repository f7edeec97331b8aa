#include "sim/hex.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace sim {
namespace {

int ParseNumber(std::string_view digits, int base) {
  unsigned value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (error != std::errc() || stop != end) throw std::invalid_argument("bad hex: " + std::string(digits));
  return value;
}

void AppendGroup(std::string_view group, std::vector<int>& bytes) {
  const size_t star = group.find('*');
  const std::string_view digits = group.substr(0, star);
  if (digits.size() % 2 != 0) throw std::invalid_argument("odd number of digits: " + std::string(group));
  for (int left = star == group.npos ? 1 : ParseNumber(group.substr(star + 1), 10); left > 0; --left) {
    for (size_t at = 0; at < digits.size(); at += 2) {
      const std::string_view pair = digits.substr(at, 2);
      bytes.push_back(pair == "??" ? BytePattern::kAny : ParseNumber(pair, 16));
    }
  }
}

std::string NumberAsHex(int64_t value, size_t size, bool bigEndian) {
  Bytes bytes;
  for (; bytes.size() < size; value >>= 8) bytes.push_back(static_cast<uint8_t>(value));
  if (bigEndian) std::ranges::reverse(bytes);
  return " " + ToHex(bytes) + " ";
}

}  // namespace

BytePattern BytePattern::Parse(std::string_view text) {
  BytePattern pattern;
  std::istringstream groups{std::string(text)};
  for (std::string group; groups >> group;) {
    if (pattern.openEnded) throw std::invalid_argument("\"...\" must come last: " + std::string(text));
    pattern.openEnded = group == "...";
    if (!pattern.openEnded) AppendGroup(group, pattern.bytes);
  }
  return pattern;
}

std::string BytePattern::Text() const {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const int byte : bytes) {
    if (!text.empty()) text += ' ';
    text += byte == kAny ? "??" : std::string{kDigits[byte >> 4], kDigits[byte & 0xF]};
  }
  return openEnded ? text + " ..." : text;
}

Bytes Hex(std::string_view text) {
  const BytePattern pattern = BytePattern::Parse(text);
  if (pattern.openEnded || std::ranges::count(pattern.bytes, BytePattern::kAny) != 0) {
    throw std::invalid_argument("no open bytes here: " + std::string(text));
  }
  return {pattern.bytes.begin(), pattern.bytes.end()};
}

std::string ToHex(ByteView bytes) { return BytePattern{{bytes.begin(), bytes.end()}}.Text(); }

std::string U8(int64_t value) { return NumberAsHex(value, 1, true); }
std::string Be16(int64_t value) { return NumberAsHex(value, 2, true); }
std::string Be32(int64_t value) { return NumberAsHex(value, 4, true); }
std::string Le16(int64_t value) { return NumberAsHex(value, 2, false); }
std::string Le32(int64_t value) { return NumberAsHex(value, 4, false); }

}  // namespace sim
