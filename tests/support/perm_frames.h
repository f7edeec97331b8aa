#pragma once

// The Perm server's frames for the records of group 1. A record is given as hex text.

#include <string>

#include "sim/hex.h"

namespace support::perm {

inline std::string ReadRequest(int index, int size) {
  return "23 04: 0001" + sim::Be16(index) + "0000 00000000" + sim::Be32(size);
}

inline std::string ReadReply(const std::string& record) {
  const size_t size = sim::Hex(record).size(), fill = (4 - size % 4) % 4;
  return "23 05: 00 01  00 000000" + sim::Be32(12 + size + fill) + sim::Be32(size) + record + " " +
         sim::ToHex(Bytes(fill));
}

inline std::string WriteRequest(int index, const std::string& record) {
  return "23 02: 0001" + sim::Be16(index) + "0000" + sim::Be32(sim::Hex(record).size()) + record;
}

inline constexpr char kNotFound[] = "23 05: 11 00";
inline constexpr char kWritten[] = "23 03: 00 01 05 04 07 00";

}  // namespace support::perm
