#include "kw_radiokit_impl/feature_ketrowcdmatxbandresponse/calculation.h"

#include <cmath>

#include "kw_common/rf/fixed_point.h"

namespace ketrowcdmatxbandresponse {
namespace {

constexpr double kTargetUnitsPerDb = 4.0;
constexpr int kPackedLowRange = 32;

int16_t RoundedTarget(double target) { return static_cast<int16_t>(AddHalfAndTruncate(target)); }

double DetectedPower(double answer, const Detector& detector) {
  const double level = answer - detector.zero;
  return 10 * std::log10(20 * (level * level) / (detector.scale * detector.scale));
}

}  // namespace

size_t LookupIndex(double operatingPoint, std::span<const double> table) {
  size_t index = 0;
  while (index + 1 < table.size() && !(operatingPoint > table[index])) ++index;
  return index;
}

StepSettings SettingsOfStep(size_t step, const BandData& band, int32_t stepValue, double operatingPoint,
                            const PerPair& differences) {
  const size_t index = LookupIndex(operatingPoint, band.lookupTable);
  const double aboveEntry = operatingPoint - band.lookupTable[index];
  int16_t target = RoundedTarget(stepValue * band.slope + band.offset + kTargetUnitsPerDb * aboveEntry);
  if (step != 0 && !MeasuresDifference(step)) {
    target = RoundedTarget(target + kTargetUnitsPerDb * differences[PairOf(step)]);
  }
  const int packed = band.packedTable[index];
  return {.target = target,
          .packedHigh = static_cast<int16_t>(2 * (packed / kPackedLowRange)),
          .packedLow = static_cast<int16_t>(packed & (kPackedLowRange - 1))};
}

std::optional<double> ResultOfStep(size_t step, const PerStep& powers, const PerStep& answers,
                                   const Detector& detector) {
  const double result = MeasuresDifference(step) ? powers[0] - powers[step]
                                                 : powers[step] - DetectedPower(answers[step], detector);
  return std::isfinite(result) ? std::optional(result) : std::nullopt;
}

}  // namespace ketrowcdmatxbandresponse
