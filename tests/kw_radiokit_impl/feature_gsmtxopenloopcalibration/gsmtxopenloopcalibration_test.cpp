#include <cmath>

#include "kw_radiokit_impl/feature_gsmtxopenloopcalibration/gsmtxopenloopcalibration_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::ElementsAre;
using Feature = IGsmTxOpenLoopCalibration2;
using Parameters = IGsmTxOpenLoopCalibrationParameters2;
using Response = IGsmTxOpenLoopCalibrationResponse;
using Table = IGsmTxOpenLoopCalibrationResults;
using Tables = IGsmTxOpenLoopCalibrationResultsCollection;
using Values1 = IGsmTxOpenLoopMultiSlotReductionValues;
using Values2 = IGsmTxOpenLoopMultiSlotReductionValues2;
using Longs = std::vector<long>;
using Doubles = std::vector<double>;

const Doubles kPowers{20, 10, 0, -20};
const Longs kAsked{400, 300, 200, 100};
const Longs kApplied{410, 305, 200, 90};
const Doubles kReducedPowers{21, 15, 5, 15, 5, 5};

// Level1 to Level6, or the like.
Doubles Six(const auto& values, const std::wstring& name) {
  Doubles six;
  for (int i = 1; i <= 6; ++i) {
    const com::Variant value = CallByName(values, name + std::to_wstring(i)).value;
    six.push_back(value.vt == VT_R8 ? value.dblVal : value.lVal);
  }
  return six;
}

void PutSix(const auto& values, const std::wstring& name, const Doubles& six) {
  for (int i = 1; i <= 6; ++i) EXPECT_OK(PutByName(values, name + std::to_wstring(i), {six[i - 1]}).result);
}

class OpenLoopTest : public FeatureTest {
 protected:
  OpenLoopTest() {
    phone.Expect("EC 1D: 00000000 0001  0056 0014 00000002 00*6 0001 0000 0000")
        .Reply("EC 1E: 00 00 0000 0000");
    response = Get(feature, &Feature::Measure, parameters);
    SetSweep(kAsked, kApplied);
  }

  void SetSweep(const Longs& asked, const Longs& applied) {
    parameters->put_ControlValues(ArrayOf(asked).Address());
    response->put_ControlValues(ArrayOf(applied).Address());
  }

  HRESULT Calculate(const Doubles& powers, const Doubles& targets = {}, std::optional<Doubles> offsets = {}) {
    return feature->Calculate(parameters.Get(), response.Get(), ArrayOf(powers, 1).Address(),
                              ArrayOf(targets).Address(),
                              ArrayOf(offsets.value_or(Doubles(targets.size()))).Address(), table.Put());
  }

  // Appends a table to `tables`.
  void AddTable(long band, const Longs& controlValues, const Longs& offsetControlValues) {
    ASSERT_OK(Calculate(kPowers));
    table->put_Band(band);
    table->put_ControlValues(ArrayOf(controlValues).Address());
    table->put_OffsetControlValues(ArrayOf(offsetControlValues).Address());
    ASSERT_OK(tables->AddResult(table.Get()));
  }

  HRESULT Reduce(const Doubles& powers = kPowers, const Doubles& offsets = {-1, -2, -2}) {
    return feature->CalculateMultiSlotReduction(parameters.Get(), tables.Get(), response.Get(),
                                                ArrayOf(powers).Address(), ArrayOf(offsets).Address(),
                                                values2.Get());
  }

  com::Ptr<Feature> feature = Create<Feature, GsmTxOpenLoopCalibration>();
  com::Ptr<IGsmTxOpenLoopCalibration> firstGeneration = As<IGsmTxOpenLoopCalibration>(feature);
  com::Ptr<Parameters> parameters = As<Parameters>(Get(feature, &Feature::CreateParameters));
  com::Ptr<Tables> tables = Get(feature, &Feature::CreateResultsCollection);
  com::Ptr<Values1> values1 = Get(feature, &Feature::CreateMultiSlotReductionValues);
  com::Ptr<Values2> values2 = As<Values2>(values1);
  com::Ptr<Response> response;
  com::Ptr<Table> table;
};

TEST_F(OpenLoopTest, MeasuresASweep) {
  parameters->put_Band(3);
  parameters->put_RequestField1(1);
  parameters->put_RequestField2(-2);
  parameters->put_RequestField3(0x10003);
  SetSweep({0x10400, 300, -1}, {});
  phone.Expect("EC 1D: 00000000 0001  0056 0018 00000004 0001 FFFE 0003 0003  0400 012C FFFF 0000")
      .Reply(
          "EC 1E: 00 00 0000 0002  0057 0000 00000001 00*12 0002 0009 0009"
          " 0057 001C 00000004 0001 FFFE 0003 0004 0005 0006 0003  0401 012D FFFE");
  response = Get(feature, &Feature::Measure, parameters);
  EXPECT_EQ(Get(response, &Response::get_Band), 3);
  EXPECT_THAT(Six(response, L"ReplyField"), ElementsAre(1, -2, 3, 4, 5, 6));
  EXPECT_THAT(ValuesOf<long>(Get(response, &Response::get_ControlValues)), ElementsAre(1025, 301, -2));

  phone.Expect("EC 1D: ...").Reply("EC 1E: 00 00 0000 0001  0057 0018 00000010 00*12 8001");
  EXPECT_EQ(Get(Get(feature, &Feature::Measure, parameters), &Response::get_Band), 1);
}

TEST_F(OpenLoopTest, RejectsBadSweepReplies) {
  for (const char* reply : {"EC 1E: 00", "EC 1E: 00 01 0000 0000", "EC 1E: 00 00 0000 0001 0058 0018 00*20",
                            "EC 1E: 00 00 0000 0001 0057 001C 00*16 0003 0001 0002"}) {
    phone.Expect("EC 1D: ...").Reply(reply);
    EXPECT_HR(feature->Measure(parameters.Get(), response.Put()), E_FAIL) << reply;
    EXPECT_TRUE(HasErrorInfo());
    EXPECT_FALSE(response);
  }
}

TEST_F(OpenLoopTest, CalculatesATable) {
  response->put_Band(4);
  response->put_ReplyField2(77);
  ASSERT_OK(Calculate(kPowers, {15, 10.5, -25}, Doubles{-2, -3, 1}));
  EXPECT_THAT(ValuesOf<long>(Get(table, &Table::get_ControlValues)), ElementsAre(343, 308, 88));
  EXPECT_THAT(ValuesOf<long>(Get(table, &Table::get_OffsetControlValues)), ElementsAre(325, 293, 88));
  EXPECT_EQ(Get(table, &Table::get_LowLimitControlValue), 125);
  EXPECT_EQ(Get(table, &Table::get_Band), 4);
  EXPECT_EQ(Get(table, &Table::get_ReplyField2), 77);
}

TEST_F(OpenLoopTest, ChoosesSegmentAndExponent) {
  const std::tuple<Doubles, Longs, double, long> kCases[] = {
      {{20, 10, 0}, {300, 200, 100}, 20, 300},
      {{20, 10, 0}, {300, 200, 100}, 10, 200},
      {{20, 10, 0}, {300, 200, 100}, 5, 180},   // by the segment above
      {{20, 10, 0}, {300, 200, 100}, -10, 82},  // by the last segment
      {{20, 10, 0}, {300, 200, 100}, 25, 414},
      {{20, 10, 0}, {-100, -200, -300}, 10, -199},
      {{10, 5, 0}, {300, 200, 100}, 2, 171},
      {{20, 0}, {300, 100}, 20, 300},
      {{20, 19.8, 19, 10, 0}, {400, 390, 380, 300, 200}, 21, 422},  // 19.8 is too near the top
      {{20, 19.9, 19.8, 0}, {400, 390, 380, 300}, 21, 507},
  };
  for (const auto& [powers, controlValues, target, expected] : kCases) {
    SetSweep(controlValues, controlValues);
    ASSERT_OK(Calculate(powers, {target}));
    EXPECT_THAT(ValuesOf<long>(Get(table, &Table::get_ControlValues)), ElementsAre(expected)) << target;
  }
}

TEST_F(OpenLoopTest, HeedsTheHostsConstants) {
  const auto controlValue = [&](const Doubles& powers, double target) {
    Require(Calculate(powers, {target}), "the calculation");
    return ValuesOf<long>(Get(table, &Table::get_ControlValues)).at(0);
  };
  parameters->put_LowPowerExponent(2);
  EXPECT_EQ(controlValue(kPowers, 5), 225);
  parameters->put_ExponentThresholdPower(0);
  EXPECT_EQ(controlValue(kPowers, 5), 238);
  parameters->put_ExtrapolationStep(0.1);
  SetSweep(kAsked, {400, 390, 380, 300});
  EXPECT_EQ(controlValue({20, 19.8, 19, 0}, 21), 454);
}

TEST_F(OpenLoopTest, ExtrapolatesTheLowLimitFromASteepEnoughSegment) {
  const std::tuple<Doubles, double, double, long> kCases[] = {
      {{25, 5, -10, -12}, -16, 0.15, 160},  // 0.02 is too flat, 0.15 will do
      {{25, 5, -10, -12}, -16, 0.5, 195},   // none will, so the top segment is taken
      {{25, 5, -15, -60}, -11, 0.15, 220},  // the sweep goes on below the limit
  };
  for (const auto& [powers, limit, slope, expected] : kCases) {
    parameters->put_LowLimitPower(limit);
    parameters->put_MinimumSlope(slope);
    ASSERT_OK(Calculate(powers));
    EXPECT_EQ(Get(table, &Table::get_LowLimitControlValue), expected);
  }
  // The lowest step leaves the control value as it is: that segment has no slope, and the walk goes on.
  SetSweep({400, 300, 100, 100}, kApplied);
  parameters->put_LowLimitPower(-15);
  parameters->put_MinimumSlope(0.15);
  ASSERT_OK(Calculate(kPowers));
  EXPECT_EQ(Get(table, &Table::get_LowLimitControlValue), 50);
}

TEST_F(OpenLoopTest, FailsWhereNoTableCanBeCalculated) {
  const struct {
    const char* why;
    Doubles powers = kPowers;
    Longs asked = kAsked, applied = kApplied;
    double target = 15, slope = 0.15;
  } kCases[] = {
      {.why = "no power", .powers = {}},
      {.why = "one power", .powers = {0}},
      {.why = "too few values asked", .asked = {400, 300, 200}},
      {.why = "too few values applied", .applied = {400, 300, 200}},
      {.why = "the sweep ends high", .powers = {20, 10, 8}},
      {.why = "it starts below the limit", .powers = {-15, -20}},
      {.why = "no least slope", .slope = 0},
      {.why = "equal powers", .powers = {20, 20, 0}},
      {.why = "no slope at the top", .powers = {20, 20, -20}, .asked = {400, 400, 100}, .target = -25},
      {.why = "beyond 32 bits", .target = 200},
      {.why = "not a number", .target = NAN},
  };
  for (const auto& each : kCases) {
    SetSweep(each.asked, each.applied);
    parameters->put_MinimumSlope(each.slope);
    EXPECT_HR(Calculate(each.powers, {each.target}), E_FAIL) << each.why;
    EXPECT_FALSE(table);
    EXPECT_FALSE(HasErrorInfo());
  }
  EXPECT_HR(Calculate(kPowers, {1, 2}, Doubles{0}), E_FAIL);
  EXPECT_TRUE(HasErrorInfo());
}

TEST_F(OpenLoopTest, CalculatesAndWritesReductions) {
  AddTable(3, {500, 450, 400, 343, 300, 200, 100}, {0, 0, 400, 300, 214, 213});
  parameters->put_LowPowerExponent(2);  // for the sixth case alone
  PutSix(values2, L"Power", kReducedPowers);
  ASSERT_OK(Reduce());
  EXPECT_THAT(Six(values2, L"ControlValue"), ElementsAre(429, 343, 231, 333, 215, 212));
  EXPECT_THAT(Six(values2, L"Level"), ElementsAre(2, 4, 5, 3, 4, 5));
  EXPECT_EQ(Six(values1, L"Power"), kReducedPowers);
  phone
      .Expect(
          "EC 1F: 0001 00000004 00000001  005D 001C 0002 01AD 0004 0157 0005 00E7 0003 014D 0004 00D7 0005 "
          "00D4")
      .Reply("EC 20: 00 00");
  EXPECT_OK(feature->WriteMultiSlotReduction(values2.Get()));
}

TEST_F(OpenLoopTest, FirstGenerationKeepsControlValuesInThePowers) {
  AddTable(1, {0, 0, 0, 400, 300, 200}, {0, 0, 0, 0, 0, 0, 300, 200});
  PutSix(values1, L"Power", kReducedPowers);
  ASSERT_OK(firstGeneration->CalculateMultiSlotReduction(
      parameters.Get(), tables.Get(), response.Get(), ArrayOf(kPowers).Address(),
      ArrayOf<double>({-1, -2, -2}).Address(), values1.Get()));
  EXPECT_THAT(Six(values1, L"Power"), ElementsAre(429, 343, 231, 333, 215, 215));
  EXPECT_EQ(Six(values2, L"ControlValue"), Doubles(6));

  PutSix(values1, L"Power", {12.9, -12.9, 3, 4, 5, 65542});
  phone
      .Expect(
          "EC 1F: 0001 00000001 00000001  005D 001C 0005 000C 0006 FFF4 0007 0003 0008 0004 0009 0005 0009 "
          "0006")
      .Reply("EC 20: 00 00");
  EXPECT_OK(firstGeneration->WriteMultiSlotReduction(values1.Get()));
}

TEST_F(OpenLoopTest, FailedReductionsStoreOnlyTheBand) {
  EXPECT_HR(Reduce(), E_FAIL);  // no table
  AddTable(2, Longs(4), Longs(6));
  EXPECT_HR(Reduce(), E_FAIL);  // the search of the fourth case starts beyond its list
  table->put_OffsetControlValues(ArrayOf(Longs(7)).Address());
  EXPECT_HR(Reduce(kPowers, {0, 0}), E_FAIL);
  EXPECT_HR(Reduce(kPowers, {0, 0, 500}), E_FAIL);
  EXPECT_HR(Reduce({20}), E_FAIL);
  EXPECT_HR(Reduce({20, 10, 0, -10, -20}), E_FAIL);
  EXPECT_EQ(Get(values2, &Values2::get_Band), 2);
  EXPECT_EQ(Six(values2, L"Level"), Doubles(6));
  EXPECT_EQ(Six(values2, L"ControlValue"), Doubles(6));
  EXPECT_OK(Reduce());
}

TEST_F(OpenLoopTest, MultiSlotValuesMayBeTheHostsOwn) {
  AddTable(3, Longs(3), Longs(3));
  values2 = Foreign<Values2>(S_OK);
  EXPECT_OK(Reduce());
  phone.Expect("EC 1F: 0001 00000000 00000001  005D 001C 00*24").Reply("EC 20: 00 00");
  EXPECT_OK(feature->WriteMultiSlotReduction(values2.Get()));

  values2 = Foreign<Values2>(E_ACCESSDENIED);
  EXPECT_HR(Reduce(), E_ACCESSDENIED);
  EXPECT_HR(feature->WriteMultiSlotReduction(values2.Get()), E_ACCESSDENIED);
}

TEST_F(OpenLoopTest, WritesTheFirstTableWithEighteenLevels) {
  AddTable(4, {1, 0x10002, -3}, Longs(19, 0x0102));
  table->put_ReplyField2(9);
  tables->AddResult(nullptr);
  phone
      .Expect("EC 1F: 0001 00000008 00000001  0058 0054 00000008 007D  0001 0002 FFFD 0000*15  0102*18  0009")
      .Reply("EC 20: 00 00");
  EXPECT_OK(feature->WriteCalibration(tables.Get()));
}

TEST_F(OpenLoopTest, RefusedWritesFail) {
  AddTable(1, {}, {});
  const std::pair<const char*, HRESULT> kCases[] = {
      {"EC 20: 00", S_OK}, {"EC 20: 00 02", E_FAIL}, {"EC F0: 17", E_FAIL}};
  for (const auto& [reply, code] : kCases) {
    phone.Expect("EC 1F: ...").Times(3).Reply(reply);
    EXPECT_HR(feature->WriteCalibration(tables.Get()), code) << reply;
    EXPECT_HR(feature->WriteMultiSlotReduction(values2.Get()), code) << reply;
    EXPECT_HR(firstGeneration->WriteMultiSlotReduction(values1.Get()), code) << reply;
  }
}

TEST_F(OpenLoopTest, ReadsTablesAndReductionsPastOtherSubBlocks) {
  phone.Expect("EC 21: 0001 00000002 00000001 0058")
      .Reply("EC 22: 00 00 0000 0002  0077 0008 0058 0054  0058 0054 00000008 FFFF 0001*18 FFFE*18 0009");
  const auto read = ItemsOf(Get(feature, &Feature::ReadCalibration, 2));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(Get(read[0], &Table::get_Band), 4);
  EXPECT_EQ(Get(read[0], &Table::get_LowLimitControlValue), -1);
  EXPECT_EQ(ValuesOf<long>(Get(read[0], &Table::get_ControlValues)), Longs(18, 1));
  EXPECT_EQ(ValuesOf<long>(Get(read[0], &Table::get_OffsetControlValues)), Longs(18, -2));
  EXPECT_EQ(Get(read[0], &Table::get_ReplyField2), 9);

  phone.Expect("EC 21: 0001 00000004 00000001 005D")
      .Reply(
          "EC 22: 00 00 0000 0002  0077 0008 005D 001C"
          " 005D 001C 0001 000B 0002 000C 0003 000D 0004 000E 0005 000F FFFA FFF0");
  values2 = Get(feature, &Feature::ReadMultiSlotReduction, 3);
  EXPECT_EQ(Get(values2, &Values2::get_Band), 3);
  EXPECT_THAT(Six(values2, L"Level"), ElementsAre(1, 2, 3, 4, 5, -6));
  EXPECT_THAT(Six(values2, L"ControlValue"), ElementsAre(11, 12, 13, 14, 15, -16));
}

TEST_F(OpenLoopTest, JudgesReadReplies) {
  const std::pair<const char*, HRESULT> kCases[] = {{"EC 22: 00", S_OK},
                                                    {"EC 22: 00 01", E_FAIL},
                                                    {"EC F0: 17", E_FAIL},
                                                    {"EC 22: 00 00 0000 0002 0077 0000", E_FAIL},
                                                    {"EC 22: 00 00 0000 0001 0058 0054 00*78", E_FAIL},
                                                    {"EC 22: 00 00 0000 0001 005D 001C 00*22", E_FAIL}};
  for (const auto& [reply, code] : kCases) {
    phone.Expect("EC 21: ...").Times(2).Reply(reply);
    EXPECT_HR(feature->ReadCalibration(1, tables.Put()), code) << reply;
    EXPECT_HR(feature->ReadMultiSlotReduction(1, values2.Put()), code) << reply;
    EXPECT_EQ(tables || values2, code == S_OK);
  }
}

TEST_F(OpenLoopTest, BadArgumentsSendNothing) {
  auto powers = ArrayOf(kPowers);
  const auto calculate = [&](Response* from, SAFEARRAY** targets) {
    return feature->Calculate(parameters.Get(), from, powers.Address(), targets, powers.Address(),
                              table.Put());
  };
  EXPECT_HR(calculate(nullptr, powers.Address()), 0x84051500);
  EXPECT_HR(calculate(response.Get(), nullptr), 0x84051500);
  EXPECT_HR(feature->WriteMultiSlotReduction(nullptr), 0x84051500);
  EXPECT_HR(feature->WriteCalibration(tables.Get()), E_FAIL);
  tables->AddResult(nullptr);
  EXPECT_HR(feature->WriteCalibration(tables.Get()), 0x84051500);
  EXPECT_HR(feature->ReadCalibration(1, nullptr), E_POINTER);
  EXPECT_FALSE(HasErrorInfo());

  EXPECT_HR(calculate(Foreign<Response>().Get(), powers.Address()), E_INVALIDARG);
  EXPECT_HR(calculate(response.Get(), ArrayOf(kAsked).Address()), E_INVALIDARG);
  EXPECT_HR(parameters->put_ControlValues(powers.Address()), E_INVALIDARG);
  EXPECT_HR(feature->WriteCalibration(Foreign<Tables>().Get()), E_INVALIDARG);
  SetSweep(Longs(32768), {});
  EXPECT_HR(feature->Measure(parameters.Get(), response.Put()), E_INVALIDARG);
}

}  // namespace
