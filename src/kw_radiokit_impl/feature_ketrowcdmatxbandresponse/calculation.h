#pragma once

// The arithmetic of the band-response calibration. Step 0 measures the reference. Steps 1 and 3 each measure
// how far the power lies below it, and steps 2 and 4 repeat them with that difference made up.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace ketrowcdmatxbandresponse {

constexpr size_t kStepCount = 5;
constexpr size_t kPairCount = 3;
constexpr size_t kTableSize = 32;

using PerStep = std::array<double, kStepCount>;
using PerPair = std::array<double, kPairCount>;

// The pair of results that a step works on.
constexpr size_t PairOf(size_t step) { return (step + 1) / 2; }
constexpr bool MeasuresDifference(size_t step) { return step % 2 == 1; }

// What the phone has stored for a band.
struct BandData {
  double offset = 0;
  double slope = 0;
  std::array<double, kTableSize> lookupTable{};
  std::array<int16_t, kTableSize> packedTable{};
};

// What the phone is told to transmit in a step.
struct StepSettings {
  int16_t target;
  int16_t packedHigh;
  int16_t packedLow;
};

// How the phone's answers turn into a power.
struct Detector {
  double scale;
  double zero;
};

// The first entry that the operating point exceeds, else the last. The table must not be empty.
size_t LookupIndex(double operatingPoint, std::span<const double> table);

// `step` is below kStepCount, here and further down.
StepSettings SettingsOfStep(size_t step, const BandData& band, int32_t stepValue, double operatingPoint,
                            const PerPair& differences);

// For steps 1 and 3 a power difference, for the others the measured power less the detector's reading.
// Nothing unless that is a finite number.
std::optional<double> ResultOfStep(size_t step, const PerStep& powers, const PerStep& answers,
                                   const Detector& detector);

}  // namespace ketrowcdmatxbandresponse
