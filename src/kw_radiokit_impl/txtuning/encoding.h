#pragma once

// How TX self tuning and the power-reduction runs put values into 16-bit fields.

#include "kw_common/feature.h"

namespace txtuning {

// Close to 2/31. Phones are calibrated to this literal, so it must not be made exact.
constexpr double kValueStep = 0.0645161;

// Not ToFixedPoint: -1.0 at scale 64 is -63, and phones are calibrated to that.
constexpr int32_t Scaled(double value, double scale) { return AddHalfAndTruncate(value * scale); }
constexpr int32_t InValueSteps(double value) { return AddHalfAndTruncate(value / kValueStep); }

// Hosts rely on no other value setting a flag, not even 1.
constexpr bool IsSet(VARIANT_BOOL flag) { return flag == VARIANT_TRUE; }

inline void WriteScaled(FrameWriter& request, double scale, std::initializer_list<double> values) {
  for (const double value : values) request.U16(Scaled(value, scale));
}

}  // namespace txtuning
