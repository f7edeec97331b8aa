#pragma once

#include <cstdint>

namespace Xev::ServerApi {

constexpr uint16_t MakeWord(uint8_t high, uint8_t low) { return static_cast<uint16_t>(high << 8 | low); }
constexpr double MakeWordAsDouble(uint8_t high, uint8_t low) { return MakeWord(high, low); }

constexpr uint8_t GetByte0(uint32_t value) { return static_cast<uint8_t>(value); }
constexpr uint8_t GetByte1(uint32_t value) { return static_cast<uint8_t>(value >> 8); }
constexpr uint8_t GetByte2(uint32_t value) { return static_cast<uint8_t>(value >> 16); }
constexpr uint8_t GetByte3(uint32_t value) { return static_cast<uint8_t>(value >> 24); }

}  // namespace Xev::ServerApi
