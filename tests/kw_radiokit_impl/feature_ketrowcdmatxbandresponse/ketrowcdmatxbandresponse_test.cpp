#include "kw_radiokit_impl/feature_ketrowcdmatxbandresponse/ketrowcdmatxbandresponse_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using sim::Be16;

using IFeature = IKetroWcdmaTxBandResponse;
using IParameters = IKetroWcdmaTxBandResponseBurstParameters;
using IMeasurements = IKetroWcdmaTxBandResponseMeasurements;
using IResults = IKetroWcdmaTxBandResponseResults;

// Offset 2, slope 0.5; the lookup table is 1950, 1940, 0 ... and the packed entry of 1940 is 677.
const std::string kBandData = " 003D 00CC 1111 0020 0008 EEEE  3CF0 3CA0 00*60  EE*64  0001 02A5 00*60 ";
// Scale 2, zero point -1.
const std::string kDetector = " 003E 0008 0010 FFF8 ";

class BandResponseTest : public FeatureTest {
 protected:
  HRESULT Read() { return feature->ReadBurstParameters(parameters.Get()); }
  HRESULT RunStep(long step) {
    return feature->RunTuningStep(step, parameters.Get(), measurements.Get(), results.Get());
  }
  HRESULT Calculate(long step) {
    return feature->CalculateStep(step, measurements.Get(), parameters.Get(), results.Get());
  }

  void ReadBand() {
    parameters->put_Band(7);
    phone.Expect("EC 21: 0002 00000010 00000002 003D 003E")
        .Reply("EC 22: 00 00 0000 0002" + kBandData + kDetector);
    ASSERT_OK(Read());
  }

  com::Ptr<IFeature> feature = Create<IFeature, KetroWcdmaTxBandResponse>();
  com::Ptr<IParameters> parameters = Get(feature, &IFeature::CreateBurstParameters);
  com::Ptr<IMeasurements> measurements = Get(feature, &IFeature::CreateMeasurements);
  com::Ptr<IResults> results = Get(feature, &IFeature::CreateResults);
};

TEST_F(BandResponseTest, CalibratesABand) {
  ReadBand();
  EXPECT_EQ(Get(parameters, &IParameters::get_Value2), 2.0);
  EXPECT_EQ(Get(parameters, &IParameters::get_Value3), -1.0);
  parameters->put_Property1(10);
  parameters->put_Property2(20);
  parameters->put_Property3(30);
  parameters->put_Value1(1941);

  const struct {
    int stepValue, target, answer;
    double power;
  } kSteps[] = {{10, 11, 9, -10}, {20, 16, 1, -12.5}, {20, 26, -6, 3}, {30, 21, 1, -9}, {30, 17, 199, 20}};
  long step = 0;
  for (const auto& s : kSteps) {
    phone
        .Expect("EC 1D: 00000000 0001 0039 001C 0003 0096" + Be16(s.stepValue) + Be16(16 * s.target) +
                "00*6 0F08 00000001 02A0 0050")
        .Reply("EC 1E: 00 00 0000 0001 003A 000C 0000 EEEE" + Be16(s.answer) + "0000");
    ASSERT_OK(RunStep(step));
    EXPECT_EQ(Get(measurements, &IMeasurements::get_Value2, step), s.answer);
    measurements->put_Value1(step, s.power);
    ASSERT_OK(Calculate(step++));
  }
  EXPECT_EQ(Get(results, &IResults::get_Value1, 1), 2.5);
  EXPECT_NEAR(Get(results, &IResults::get_Value2, 0), -36.9897, 1e-4);

  phone.Expect("EC 1F: 0002 80000000 00000002  0043 000C 0014 0000 FFF8 0000  0044 000C FF70 FED8 FEF8 0000")
      .Reply("EC 20: 00 00");
  EXPECT_OK(feature->WriteResults(results.Get(), 45));
}

TEST_F(BandResponseTest, AReadFailsOnAnyUnusableReply) {
  const std::string kReplies[] = {
      "EC 22: 00",
      "EC 1E: 00 00 0000 0001" + kDetector,
      "EC 22: 00 01 0000 0001" + kDetector,
      "EC 22: 00 00 0000 0001 003F 0008 0010 FFF8",
      "EC 22: 00 00 0000 0001 003E 0006 0010 FFF8",
      "EC 22: 00 00 0000 0001 003E 0000 0010 FFF8",
      "EC 22: 00 00 0000 0001 003D 00CC 00*199",
  };
  for (const auto& reply : kReplies) {
    phone.Expect("EC 21: 0002 00000001 ...").Reply(reply);
    EXPECT_HR(Read(), E_FAIL) << reply;
    EXPECT_FALSE(HasErrorInfo());
  }
  EXPECT_EQ(Get(parameters, &IParameters::get_Value2), 0.0);
  EXPECT_HR(RunStep(0), E_FAIL) << "there are no tables yet";
  phone.Expect("EC 21: ...");
  EXPECT_HR(Read(), sim::kTimedOut);
}

TEST_F(BandResponseTest, AStepTakesOnlyAWholeAnswer) {
  ReadBand();
  for (const char* reply :
       {"EC 1E: 00", "EC 22: 00 00 0000 0000", "EC 1E: 00 01 0000 0000",
        "EC 1E: 00 00 0000 0001 003B 000C 00*8", "EC 1E: 00 00 0000 0001 003A 000C 0001 0000 0005 0000",
        "EC 1E: 00 00 0000 0001 003A 0008 00*8"}) {
    phone.Expect("EC 1D: ...").Reply(reply);
    EXPECT_HR(RunStep(1), E_FAIL) << reply;
  }
  EXPECT_EQ(Get(measurements, &IMeasurements::get_Value2, 1), 0);

  phone.Expect("EC 1D: ...")
      .Reply("EC 1E: 00 00 0000 0002 003A 0010 00*4 0005 00*6 003A 000C 00*4 0006 0000");
  EXPECT_OK(RunStep(1));
  EXPECT_EQ(Get(measurements, &IMeasurements::get_Value2, 1), 6);
}

TEST_F(BandResponseTest, AWriteMayBeAcknowledgedWithoutAStatus) {
  const std::pair<const char*, HRESULT> kCases[] = {
      {"EC 20: 00", S_OK}, {"EC 20: 00 01", E_FAIL}, {"EC 22: 00 00", E_FAIL}, {"EC F0: 17", E_FAIL}};
  for (const auto& [reply, code] : kCases) {
    phone.Expect("EC 1F: 0002 00000001 00000002 0043 000C 00*8 0044 000C 00*8").Reply(reply);
    EXPECT_HR(feature->WriteResults(results.Get(), 14), code) << reply;
  }
}

TEST_F(BandResponseTest, AResultThatIsNoNumberChangesNothing) {
  EXPECT_HR(Calculate(0), E_FAIL) << "the scale is still 0";
  ReadBand();
  measurements->put_Value2(2, 9);
  ASSERT_OK(Calculate(2));
  measurements->put_Value2(2, -1);
  EXPECT_HR(Calculate(2), E_FAIL);
  EXPECT_NEAR(Get(results, &IResults::get_Value2, 1), -26.9897, 1e-4);
}

TEST_F(BandResponseTest, RefusesBadArguments) {
  ReadBand();
  EXPECT_HR(RunStep(5), E_FAIL);
  EXPECT_HR(Calculate(-1), E_FAIL);
  double value = 0;
  EXPECT_HR(measurements->put_Value1(5, 0), E_INVALIDARG);
  EXPECT_HR(results->get_Value2(3, &value), E_INVALIDARG);
  EXPECT_HR(results->get_Value1(0, nullptr), 0x84051200);
  EXPECT_HR(feature->CreateResults(nullptr), E_POINTER);

  EXPECT_HR(feature->ReadBurstParameters(Foreign<IParameters>(S_OK).Get()), 0x84051200);
  EXPECT_HR(feature->WriteResults(Foreign<IResults>(S_OK).Get(), 14), 0x84051200);
  measurements = Foreign<IMeasurements>(S_OK);
  EXPECT_HR(RunStep(0), 0x84051200);
  measurements = nullptr;
  EXPECT_HR(Calculate(5), 0x84051200);
  EXPECT_FALSE(HasErrorInfo());
}

}  // namespace
