#include <algorithm>
#include <array>
#include <cmath>

#include "kw_radiokit_impl/feature_commonafctuning/commonafctuning_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using Constants = ICommonAfcCalculationParameters;
using Results = ICommonAfcTuningResults;
using Values = ICommonAfcTuningValues;

// Phases of -1024, -500, 0, 520 and 1024 in 2048ths, with the ordinates 100, 4200, 8192, 12500 and 16000.
const std::string kResult =
    " 0020 0028 0000  0003 FFFE 0007 0064  0010 0050  FC00 FE0C 0000 0208 0400  0064 1068 2000 30D4 3E80  "
    "0000";

class CommonAfcTuningTest : public FeatureTest {
 protected:
  com::Ptr<Results> Measured(const std::string& blocks = "0001" + kResult) {
    phone.Expect("EC 1D: ...").Reply("EC 1E: 00 00 0000 " + blocks);
    return Get(feature, &ICommonAfcTuning::RunTuning, parameters);
  }
  com::Ptr<Values> Calculated(const com::Ptr<Results>& results) {
    return Get(feature, &ICommonAfcTuning::Calculate, constants, results);
  }
  static void ExpectFit(const com::Ptr<Values>& values, const std::array<double, 3>& expected) {
    for (long i = 0; i < 3; ++i) {
      EXPECT_NEAR(Get(values, &Values::get_FitCoefficient, i), expected[i],
                  std::max(std::abs(expected[i]) * 1e-7, 1e-9));
    }
  }

  com::Ptr<ICommonAfcTuning> feature = Create<ICommonAfcTuning, CommonAfcTuning>();
  com::Ptr<ICommonAfcTuningParameters> parameters = Get(feature, &ICommonAfcTuning::CreateTuningParameters);
  com::Ptr<Constants> constants = Get(feature, &ICommonAfcTuning::CreateCalculationParameters);
};

TEST_F(CommonAfcTuningTest, SendsASettingOnlyWhenItsFlagIsOne) {
  const auto expectRequest = [&](const std::string& radio, const std::string& job) {
    phone
        .Expect("EC 1D: 00000000 0003  0021 0018 0001 0000" + radio + "00000000 0001 0000  001F 0008" + job +
                "0021 0018 00*20")
        .Reply("EC 1E: 00 00 0000 0000");
    Get(feature, &ICommonAfcTuning::RunTuning, parameters);
  };
  expectRequest(" 00000001 0000 0000 ", " 7FFF 7FFF ");
  parameters->put_Band(3);
  parameters->put_Property1(-2);
  parameters->put_Property2(127);
  parameters->put_Property3(0x10203);
  parameters->put_Flag1(1);
  parameters->put_Flag2(-1);
  expectRequest(" 00000004 0203 0203 ", " FFFE 7FFF ");
  parameters->put_Band(14);
  parameters->put_Flag1(2);
  parameters->put_Flag2(1);
  expectRequest(" 00000000 0203 0203 ", " 7FFF 007F ");
  EXPECT_THAT(phone.ReceiveTimeouts(), testing::Each(5000));
}

TEST_F(CommonAfcTuningTest, DecodesTheLastResult) {
  const auto results =
      Measured("0003  0022 000C FF*8" + kResult +
               " 0020 0028 0000 0001 FFFE 0003 0004 FFF4 0001 F800 00*6 0400 FFFF 00*6 0009 EEEE");
  EXPECT_EQ(Get(results, &Results::get_Property1), 1);
  EXPECT_EQ(Get(results, &Results::get_Property2), -2);
  EXPECT_EQ(Get(results, &Results::get_Property4), 3);
  EXPECT_EQ(Get(results, &Results::get_Property3), 4);
  EXPECT_EQ(Get(results, &Results::get_Value1), -1.5);
  EXPECT_EQ(Get(results, &Results::get_Value2), 0.125);
  EXPECT_EQ(Get(results, &Results::get_Data2, 0), -1.0);
  EXPECT_EQ(Get(results, &Results::get_Data2, 4), 0.5);
  EXPECT_EQ(Get(results, &Results::get_Data1, 0), 65535.0);
  EXPECT_EQ(Get(results, &Results::get_Data1, 4), 9.0);
}

TEST_F(CommonAfcTuningTest, RejectsBadTuningReplies) {
  for (const char* reply :
       {"EC 1E: 00", "EC 1E: 00 01 0000 0000", "EC 1E: 00 00 0000", "EC F0: 17 00 0000 0000",
        "EC 1E: 00 00 0000 0001 0020 0028 0100 00*34", "EC 1E: 00 00 0000 0001 0020 0028 00*30",
        "EC 1E: 00 00 0000 0001 0023 0028 00*36", "EC 1E: 00 00 0000 0002 0022 0000"}) {
    phone.Expect("EC 1D: ...").Reply(reply);
    com::Ptr<Results> results;
    EXPECT_HR(feature->RunTuning(parameters.Get(), results.Put()), 0x84050D02) << reply;
    EXPECT_THAT(ErrorDescription(), HasSubstr("AFC tuning: "));
    EXPECT_FALSE(results);
  }
}

TEST_F(CommonAfcTuningTest, CalculatesTheValues) {
  constants->put_Value3(0.5);
  constants->put_Value5(1.0);
  constants->put_Value6(0.5);
  constants->put_Property1(3);
  constants->put_Coefficient(0, 1.0);
  constants->put_Coefficient(3, 1.0);
  constants->put_Value7(26.0);
  constants->put_Band(4);
  const auto results = Measured();
  const auto values = Calculated(results);
  EXPECT_EQ(Get(values, &Values::get_Property1), 11);
  EXPECT_EQ(Get(values, &Values::get_Property2), -2);
  EXPECT_EQ(Get(values, &Values::get_Property4), 1);
  EXPECT_EQ(Get(values, &Values::get_Value1), 0.5);
  EXPECT_EQ(Get(values, &Values::get_Value2), 2.0);
  EXPECT_EQ(Get(values, &Values::get_Value3), 10.0);
  EXPECT_EQ(Get(values, &Values::get_Band), 4);
  EXPECT_EQ(Get(values, &Values::get_Coefficient, 3), 0.0);
  EXPECT_THAT(ValuesOf<double>(Get(values, &Values::get_Table)), ElementsAre(2.0, 4.375, 9.0));
  // Worked out apart from the library. The iteration stops within 2e-7 of the least-squares solution.
  ExpectFit(values, {8269.072346806148, 0.031522128718785375, -3.151341959807102e-09});

  constants->put_Value3(-0.42);  // the correction is -3.72
  constants->put_Property1(-1);
  const auto others = Calculated(results);
  EXPECT_EQ(Get(others, &Values::get_Property1), -3);
  EXPECT_THAT(ValuesOf<double>(Get(others, &Values::get_Table)), ElementsAre());
}

TEST_F(CommonAfcTuningTest, FitsPointsThatLieOnAParabola) {
  const auto results = Measured();
  constants->put_Value7(38.4 * 2166720);  // a full turn is then x = 1
  for (const std::array<double, 3> parabola : {std::array{2.0, 3.0, 0.0}, {2.0, 3.0, -0.5}}) {
    for (long x = 0; x < 5; ++x) {
      results->put_Data2(x, x * 6.283185308);
      results->put_Data1(x, parabola[0] + parabola[1] * x + parabola[2] * x * x);
    }
    ExpectFit(Calculated(results), parabola);
  }
}

TEST_F(CommonAfcTuningTest, ZeroDivisorsGiveValuesThatAreNotFinite) {
  constants->put_Value5(HUGE_VAL);
  const auto values = Calculated(Measured("0000"));
  EXPECT_EQ(Get(values, &Values::get_Property1), INT32_MIN);
  EXPECT_EQ(Get(values, &Values::get_Property4), INT32_MIN);
  EXPECT_TRUE(std::isnan(Get(values, &Values::get_FitCoefficient, 0)));
}

TEST_F(CommonAfcTuningTest, WritesTheValues) {
  const auto values = Calculated(Measured());
  values->put_Property1(0x10001);
  values->put_Property2(2);
  values->put_Property3(-3);
  values->put_Property4(4);
  for (const auto& [i, value] : {std::pair{0, -2.7}, {1, 0.5}, {2, 1.0 / 4096}})
    values->put_FitCoefficient(i, value);
  for (const auto& [i, value] : {std::pair{0, -2.7}, {1, 0.25}, {2, 1.0 / 1024}, {3, 1.0 / 65536}}) {
    values->put_Coefficient(i, value);
  }
  values->put_Value1(0.5);
  values->put_Value3(-1);
  values->put_Band(2);
  EXPECT_OK(values->put_Table(ArrayOf<double>({1, -1, 8193}, 5).Address()));
  phone
      .Expect(
          "EC 1F: 0001 00000002 00000002  0024 0028 0002 0001 FFFD  0800 2000 FFFE  4000 0400 0100 FFEA"
          " 0003 0004 0004 0000  0008 FFF8 0008 0000  0025 0008 0010 FFF8")
      .Reply("EC 20: 00 00");
  EXPECT_OK(feature->WriteTuningValues(values.Get()));

  const std::pair<const char*, HRESULT> kCases[] = {{"EC 20: 00", S_OK},
                                                    {"EC 20: 00 01", 0x84050D03},
                                                    {"EC F0: 17", 0x84050D03},
                                                    {"EC F0: 17 00", 0x84050D03}};
  for (const auto& [reply, code] : kCases) {
    phone.Expect("EC 1F: ...").Reply(reply);
    EXPECT_HR(feature->WriteTuningValues(values.Get()), code) << reply;
  }
}

TEST_F(CommonAfcTuningTest, PropertiesRefuseBadValues) {
  EXPECT_OK(parameters->put_Property1(32766));
  EXPECT_HR(parameters->put_Property1(0x17FFF), 0x84050D01);
  EXPECT_HR(parameters->put_Property2(128), 0x84050D01);
  EXPECT_HR(parameters->put_Property2(-1), 0x84050D01);
  EXPECT_TRUE(HasErrorInfo());
  EXPECT_EQ(Get(parameters, &ICommonAfcTuningParameters::get_Property1), 32766);

  const auto results = Measured();
  const auto values = Calculated(results);
  double unused;
  EXPECT_HR(results->put_Data1(5, 0), 0x84050D01);
  EXPECT_HR(results->get_Data2(-1, &unused), 0x84050D01);
  EXPECT_HR(values->put_FitCoefficient(3, 0), 0x84050D01);
  EXPECT_HR(constants->put_Coefficient(4, 0), 0x84050D01);
  EXPECT_HR(values->put_Table(com::SafeArray().Address()), 0x84050D00);
  EXPECT_HR(values->put_Table(ArrayOf<long>({1}).Address()), E_INVALIDARG);
  EXPECT_FALSE(HasErrorInfo());
}

TEST_F(CommonAfcTuningTest, BadArgumentsSendNothing) {
  const auto values = Calculated(Measured());
  values->put_Table(ArrayOf(std::vector<double>(32750)).Address());
  EXPECT_HR(feature->WriteTuningValues(values.Get()), E_INVALIDARG);
  EXPECT_HR(feature->WriteTuningValues(Foreign<Values>().Get()), E_INVALIDARG);
  EXPECT_HR(feature->Calculate(constants.Get(), nullptr, com::Ptr<Values>().Put()), 0x84050D00);
  EXPECT_TRUE(HasErrorInfo());
  EXPECT_HR(feature->WriteTuningValues(nullptr), 0x84050D00);
  EXPECT_HR(feature->RunTuning(nullptr, com::Ptr<Results>().Put()), 0x84050D00);
  EXPECT_HR(feature->RunTuning(parameters.Get(), nullptr), E_POINTER);
  EXPECT_FALSE(HasErrorInfo());
}

}  // namespace
