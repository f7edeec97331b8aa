#include <cmath>

#include "kw_common/rf/bands.h"
#include "kw_common/rf/fixed_point.h"
#include "support/support.h"

namespace {

TEST(FixedPointTest, RoundsHalfAwayFromZeroAndOverflowsToOneValue) {
  const std::tuple<double, int, int32_t> kCases[] = {
      {1.25, 3, 10},
      {0.0625, 3, 1},
      {-0.0625, 3, -1},
      {-2.5, 0, -3},
      {-0.3, 0, 0},
      {-0.0, 6, 0},
      {std::nextafter(0.5, 0.0), 0, 1},
      {2147483647.4, 0, INT32_MAX},
      {2147483647.5, 0, INT32_MIN},
      {-1e10, 0, INT32_MIN},
      {NAN, 0, INT32_MIN},
      {INFINITY, 4, INT32_MIN},
      {1.0, 30, 1 << 30},
  };
  for (const auto& [value, bits, result] : kCases) EXPECT_EQ(ToFixedPoint(value, bits), result) << value;
  EXPECT_EQ(AddHalfAndTruncate(-64.0), -63);
}

TEST(BandsTest, NumbersBecomeMasks) {
  // band, GSM, WCDMA, E-UTRAN
  const std::tuple<int32_t, uint8_t, uint32_t, uint32_t> kCases[] = {
      {INT32_MIN, 0, 0, 0}, {0, 0, 0, 0},           {1, 1, 0, 0},  {4, 8, 0, 0},  {5, 0, 1, 0},
      {6, 0, 2, 0},         {7, 0, 0x10, 0},        {13, 0, 0, 0}, {14, 0, 1, 0}, {45, 0, 0x80000000, 0},
      {46, 0, 0, 1},        {77, 0, 0, 0x80000000}, {78, 0, 0, 0},
  };
  for (const auto& [band, gsm, wcdma, eutran] : kCases) {
    EXPECT_THAT(
        (std::tuple{GsmBandNumberToMask(band), WcdmaBandNumberToMask(band), EutranBandNumberToMask(band)}),
        testing::FieldsAre(gsm, wcdma, eutran))
        << band;
    EXPECT_EQ(BandNumberToMask(band), gsm | wcdma) << band;
  }
}

TEST(BandsTest, MasksBecomeNumbersOrFallBack) {
  // mask, GSM, GSM by system code, WCDMA, E-UTRAN
  const std::tuple<uint32_t, int, int, int, int> kCases[] = {
      {0, -1, 2, 14, 46}, {1, 1, 1, 14, 46},   {3, -1, 2, 14, 46},
      {8, 4, 4, 17, 49},  {16, -1, 2, 18, 50}, {0x80000000, -1, 2, 45, 77},
  };
  for (const auto& [mask, gsm, gsmBySystem, wcdma, eutran] : kCases) {
    EXPECT_THAT((std::tuple{GsmBandMaskToNumber(mask), BandFromIsiMask(1, mask), BandFromIsiMask(2, mask),
                            EutranBandMaskToNumber(mask), BandFromIsiMask(3, mask)}),
                testing::FieldsAre(gsm, gsmBySystem, wcdma, eutran, 2))
        << mask;
  }
}

}  // namespace
