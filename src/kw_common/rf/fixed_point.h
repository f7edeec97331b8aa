#pragma once

#include <cstdint>

// What every conversion to an integer gives for NaN and for a value beyond 32 bits.
constexpr int32_t kConversionOverflow = INT32_MIN;

// Toward zero. Use this in place of a cast, whose overflow is undefined.
constexpr int32_t Truncate(double value) {
  return value > INT32_MIN - 1.0 && value < INT32_MAX + 1.0 ? static_cast<int32_t>(value)
                                                            : kConversionOverflow;
}

// Not a true rounding for negative values (-64.0 gives -63). Phones are calibrated to that.
constexpr int32_t AddHalfAndTruncate(double value) { return Truncate(value + 0.5); }

// `fractionBits` is 0 to 30.
constexpr double FixedPointScale(int fractionBits) { return int32_t{1} << fractionBits; }

// value x 2^fractionBits, rounded half away from zero.
constexpr int32_t ToFixedPoint(double value, int fractionBits) {
  const double product = value * FixedPointScale(fractionBits);
  return Truncate(product < 0 ? product - 0.5 : product + 0.5);
}

constexpr double FromFixedPoint(int32_t value, int fractionBits) {
  return value / FixedPointScale(fractionBits);
}
