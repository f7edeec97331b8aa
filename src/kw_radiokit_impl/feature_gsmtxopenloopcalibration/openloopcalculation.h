#pragma once

// The arithmetic of the open-loop calibration. Powers are in dBm. Each function gives nothing where a list
// is too short for it, or where a control value comes out as no 32-bit number.

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace gsmtxopenloopcalibration {

// The power measured at each step, in descending order, and the step's control value.
struct Sweep {
  std::span<const double> powers;
  std::span<const long> controlValues;
};

struct Interpolation {
  double extrapolationStep;  // the least span, in dB, of a segment that is extended above the sweep
  double thresholdPower;     // control values are linear in the amplitude down to here,
  double lowPowerExponent;   // and below it in the amplitude to this power
};

// One entry a power level.
struct CalibrationTable {
  std::vector<long> controlValues;
  std::vector<long> offsetControlValues;
};

// `offsets` has an entry for each target.
std::optional<CalibrationTable> CalculateTable(const Sweep& sweep, const Interpolation& rules,
                                               std::span<const double> targets,
                                               std::span<const double> offsets);

// Extends the lowest segment that is at least `minimumSlope` steep, in dB a step, to `limit`. The sweep must
// reach down to that limit or to 5 dBm.
std::optional<long> CalculateLowLimit(const Sweep& sweep, double limit, double minimumSlope);

// The first three multislot cases go by the table's control values; the last three have a power offset each,
// and go by its offset control values.
template <class T>
using PerCase = std::array<T, 6>;

struct Reduction {
  long level;
  long controlValue;
};

std::optional<PerCase<Reduction>> CalculateReductions(const Sweep& sweep, const Interpolation& rules,
                                                      long band, const CalibrationTable& table,
                                                      const PerCase<double>& powers,
                                                      std::span<const double> offsets);

}  // namespace gsmtxopenloopcalibration
