#include "kw_radiokit_impl/feature_gsmtxopenloopcalibration/openloopcalculation.h"

#include <algorithm>
#include <cmath>

#include "kw_common/rf/decibels.h"
#include "kw_common/rf/fixed_point.h"

namespace gsmtxopenloopcalibration {
namespace {

// Two steps of a sweep, by their power.
struct Segment {
  size_t lower;
  size_t upper;
};

// Where the search for a level starts in a list of the table.
struct LevelStart {
  size_t index;
  long level;
};

struct LevelStarts {
  LevelStart plain;
  LevelStart offset;
};

constexpr LevelStarts kLowBandStarts{.plain = {3, 5}, .offset = {6, 8}};
constexpr LevelStarts kHighBandStarts{.plain = {0, 0}, .offset = {2, 2}};

bool IsUsable(const Sweep& sweep) {
  return sweep.powers.size() >= 2 && sweep.controlValues.size() >= sweep.powers.size();
}

// How much the control value rises over a segment.
double Rise(const Sweep& sweep, Segment segment) {
  return static_cast<double>(sweep.controlValues[segment.upper]) - sweep.controlValues[segment.lower];
}

std::optional<long> ToControlValue(double value) {
  const int32_t rounded = AddHalfAndTruncate(value);
  return rounded == kConversionOverflow ? std::nullopt : std::optional<long>(rounded);
}

// A power in the last interval gets the segment above that interval. Phones are calibrated to that.
Segment FindTableSegment(std::span<const double> powers, double power, double step) {
  const size_t last = powers.size() - 1;
  if (power < powers[last]) return {last, last - 1};
  const bool within = power <= powers[0];
  const auto endsSegment = [&](size_t i) {
    return within ? powers[i] <= power : powers[i] + step <= powers[0];
  };
  size_t lower = within ? 0 : 1;
  while (lower < last - 1 && !endsSegment(lower)) ++lower;
  lower = std::max<size_t>(lower, 1);
  return {lower, within ? lower - 1 : 0};
}

// The segment and the exponent are those of `power` itself, whatever the offset.
std::optional<long> ControlValueAt(const Sweep& sweep, const Interpolation& rules, double power,
                                   double offset) {
  const Segment segment = FindTableSegment(sweep.powers, power, rules.extrapolationStep);
  const double exponent = sweep.powers[segment.lower] >= rules.thresholdPower ? 1.0 : rules.lowPowerExponent;
  const auto linear = [&](double dbm) { return std::pow(DecibelsToAmplitude(dbm), exponent); };
  const double base = linear(sweep.powers[segment.lower]);
  const double slope = Rise(sweep, segment) / (linear(sweep.powers[segment.upper]) - base);
  return ToControlValue(slope * (linear(power + offset) - base) + sweep.controlValues[segment.lower]);
}

// The first level whose control value is below `controlValue`, or else the last.
std::optional<long> FindLevel(std::span<const long> list, LevelStart start, long controlValue) {
  if (list.size() <= start.index) return {};
  long level = start.level;
  for (size_t i = start.index; i + 1 < list.size() && list[i] >= controlValue; ++i) ++level;
  return level;
}

}  // namespace

std::optional<CalibrationTable> CalculateTable(const Sweep& sweep, const Interpolation& rules,
                                               std::span<const double> targets,
                                               std::span<const double> offsets) {
  if (!IsUsable(sweep) || offsets.size() < targets.size()) return {};
  CalibrationTable table;
  for (size_t i = 0; i < targets.size(); ++i) {
    const auto plain = ControlValueAt(sweep, rules, targets[i], 0);
    const auto offset = ControlValueAt(sweep, rules, targets[i], offsets[i]);
    if (!plain || !offset) return {};
    table.controlValues.push_back(*plain);
    table.offsetControlValues.push_back(*offset);
  }
  return table;
}

std::optional<long> CalculateLowLimit(const Sweep& sweep, double limit, double minimumSlope) {
  constexpr double kHighestEnd = 5.0;
  if (!IsUsable(sweep) || !(minimumSlope > 0)) return {};
  const auto powers = sweep.powers;
  const auto steps = sweep.controlValues;
  size_t lower = 0;
  while (lower < powers.size() - 1 && !(powers[lower] <= limit)) ++lower;
  // A sweep that starts at or below the limit has no segment above it to extend.
  if (powers[lower] > kHighestEnd || lower == 0) return {};

  // Up from the lowest segment to the first that is steep enough; the top one is taken however flat it is.
  // A segment without a slope, such as one whose steps have equal control values, does not stop the walk.
  double slope;
  for (;; --lower) {
    slope = (powers[lower] - powers[lower - 1]) / (static_cast<double>(steps[lower]) - steps[lower - 1]);
    if (slope >= minimumSlope || lower == 1) break;
  }
  return ToControlValue(steps[lower] + (limit - powers[lower]) / slope);
}

std::optional<PerCase<Reduction>> CalculateReductions(const Sweep& sweep, const Interpolation& rules,
                                                      long band, const CalibrationTable& table,
                                                      const PerCase<double>& powers,
                                                      std::span<const double> offsets) {
  constexpr size_t kPlainCases = 3;
  if (!IsUsable(sweep) || offsets.size() < powers.size() - kPlainCases) return {};
  const LevelStarts& starts = band == 3 || band == 4 ? kHighBandStarts : kLowBandStarts;
  // Only the last case heeds the host's exponent. Phones are calibrated to that.
  Interpolation fixedRules = rules;
  fixedRules.lowPowerExponent = 1.5;

  PerCase<Reduction> reductions;
  for (size_t i = 0; i < powers.size(); ++i) {
    const bool plain = i < kPlainCases, last = i == powers.size() - 1;
    const double offset = plain ? 0 : offsets[i - kPlainCases];
    const auto controlValue = ControlValueAt(sweep, last ? rules : fixedRules, powers[i], offset);
    if (!controlValue) return {};
    const auto level = plain ? FindLevel(table.controlValues, starts.plain, *controlValue)
                             : FindLevel(table.offsetControlValues, starts.offset, *controlValue);
    if (!level) return {};
    reductions[i] = {*level, *controlValue};
  }
  return reductions;
}

}  // namespace gsmtxopenloopcalibration
