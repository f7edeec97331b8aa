#pragma once

// The arithmetic between a host's values and the words on the wire. Integers wrap as unsigned numbers, so
// the most negative one stays what it is.

#include <cstddef>
#include <cstdint>
#include <numbers>

#include "kw_common/rf/fixed_point.h"

namespace zol_tuning {

constexpr uint32_t Negated(int32_t value) { return 0u - static_cast<uint32_t>(value); }
constexpr uint32_t Magnitude(int32_t value) { return value < 0 ? Negated(value) : value; }

// The fixed-point form of the GSM TX sequence and the WCDMA TX tuning.
constexpr int32_t ScaleAndAddHalf(double value, int fractionBits) {
  return AddHalfAndTruncate(value * FixedPointScale(fractionBits));
}

// The word in which a WCDMA RX calibration packs three settings of 1, 2 and 10 bits.
constexpr int32_t PackRxWord(int32_t flag, int32_t twoBits, int32_t tenBits) {
  return flag << 12 | twoBits << 10 | tenBits;
}

constexpr double AfcFrequency(int32_t measured) {
  constexpr double kFrequencyPerTurn = 67710;
  return FromFixedPoint(measured, 11) * kFrequencyPerTurn / (2 * std::numbers::pi);
}

// The list of a GSM TX sequence.
struct GsmTxListEncoding {
  // Type 11 only changes the encoding: the phone gets 0 for it, as for any type that it does not know.
  constexpr uint8_t TypeByte() const {
    return (type >= 1 && type <= 6) || type == 9 || type == 10 ? type : 0;
  }

  constexpr int32_t Word(size_t position, double value) const {
    switch (type) {
      case 0:
      case 5: return Clamped(ScaleAndAddHalf(value - offset, 14));
      case 2:
      case 6: return Clamped(ScaleAndAddHalf(value, 14));
      case 9: return ScaleAndAddHalf(value, position == 0 ? 3 : 4);
      case 10: return Clamped(ScaleAndAddHalf(value, 3));
      case 11: return AddHalfAndTruncate(value);
      default: return Clamped(AddHalfAndTruncate(value));
    }
  }

  // Phones get the largest word for anything from 0x4000 up, judged after the cut to 16 bits.
  static constexpr int32_t Clamped(int32_t word) {
    return static_cast<int16_t>(word) >= 0x4000 ? INT16_MAX : word;
  }

  int32_t type;
  double offset;
};

}  // namespace zol_tuning
