#include "kw_radiokit_impl/feature_ketrowcdmatxbandresponse/calculation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ketrowcdmatxbandresponse;

TEST(BandResponseCalculation, LooksUpTheFirstEntryExceeded) {
  const double kTable[] = {1950, 1940, 1930};
  const std::pair<double, size_t> kCases[] = {{1960, 0}, {1950, 1}, {1945, 1},
                                              {1930, 2}, {1920, 2}, {NAN, 2}};
  for (const auto& [point, index] : kCases) EXPECT_EQ(LookupIndex(point, kTable), index) << point;
}

TEST(BandResponseCalculation, RoundsTheTargetAfterEachTerm) {
  const BandData band{.offset = 2.0, .slope = 0.5};
  const struct {
    size_t step;
    int32_t stepValue;
    double point;
    int16_t target;
  } kCases[] = {
      {0, 10, 0, 7},     {1, 10, 0.25, 8}, {3, 11, 0, 8}, {0, -20, 0, -7},  // -8 + 0.5, toward zero
      {2, 11, 0, 13},     // 7.5 gives 8, and 8 + 4.5 gives 13
      {4, 10, 0, -2},     // 7 - 10 + 0.5, toward zero
      {0, 131072, 0, 2},  // wraps to 16 bits
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SettingsOfStep(c.step, band, c.stepValue, c.point, {99, 1.125, -2.5}).target, c.target)
        << "step " << c.step << ", value " << c.stepValue;
  }
}

TEST(BandResponseCalculation, SplitsANegativePackedEntryTowardZero) {
  const StepSettings settings = SettingsOfStep(0, {.packedTable = {-33}}, 0, 1.0, {});
  EXPECT_EQ(settings.packedHigh, -2);
  EXPECT_EQ(settings.packedLow, 31);
}

TEST(BandResponseCalculation, GivesOnlyFiniteResults) {
  const PerStep powers{-10, -12.5, 3, -9, 20}, answers{12, 0, -3, 0, 202};
  const double kExpected[] = {-36.989700043, 2.5, -17.969100130, -1, -33.010299957};
  for (size_t step = 0; step < kStepCount; ++step) {
    EXPECT_NEAR(ResultOfStep(step, powers, answers, {.scale = 2, .zero = 2}).value(), kExpected[step], 1e-8);
  }
  EXPECT_FALSE(ResultOfStep(0, powers, answers, {.scale = 0, .zero = 2}));
  EXPECT_FALSE(ResultOfStep(2, powers, answers, {.scale = 2, .zero = -3}));
  EXPECT_FALSE(ResultOfStep(4, powers, answers, {.scale = 0, .zero = 202}));
  EXPECT_FALSE(ResultOfStep(1, {NAN}, answers, {.scale = 2, .zero = 2}));
}

}  // namespace
