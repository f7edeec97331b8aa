#pragma once

#include <cstddef>
#include <cstdint>

#include "helpers/byte_functions.h"
#include "portable/byte_order.h"

// A sub-block is a 16-bit id, a 16-bit length that counts these four bytes, its fields, and zero fill.
constexpr size_t kSubBlockHeaderSize = 4;
constexpr size_t kSubBlockAlignment = 4;

constexpr size_t PaddedSubBlockSize(size_t size) {
  return (size + kSubBlockAlignment - 1) / kSubBlockAlignment * kSubBlockAlignment;
}

constexpr uint32_t PackBigEndianU32(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  return uint32_t{Xev::ServerApi::MakeWord(b0, b1)} << 16 | Xev::ServerApi::MakeWord(b2, b3);
}
