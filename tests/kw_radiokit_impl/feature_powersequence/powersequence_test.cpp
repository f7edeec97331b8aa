#include "kw_radiokit_impl/feature_powersequence/powersequence_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using Feature = IPowerSequence5;
using Measurement = IPowerSequenceMeasurement;
using Measurements = IPowerSequenceMeasurements;
using Numbers = std::vector<double>;

const std::string kGood = "EC 1E: 00 00 0000 ";
const std::string kGsmBurst = " 0028 0014 01 00 0001 00000001 FFFE FFC0 0020 0100 ";
const std::string kWcdmaBurst = " 0028 0014 02 00 0002 00000001 0007 FFE0 0080 0000 ";
const std::string kPoint = " FFFF 0040 FFE0 EEEE ";

// Properties by name, as a script reads them.
Numbers Read(const auto& object, std::initializer_list<const wchar_t*> names) {
  Numbers numbers;
  for (const wchar_t* name : names) {
    const Invoked got = CallByName(object, name);
    EXPECT_OK(got.result) << ToText(name);
    numbers.push_back(got.value.vt == VT_R8 ? got.value.dblVal : got.value.lVal);
  }
  return numbers;
}

Numbers ReadBurst(const auto& burst) {
  return Read(burst, {L"Band", L"Property1", L"Value1", L"Value2", L"Flag1", L"Flag2"});
}

class PowerSequenceTest : public FeatureTest {
 protected:
  // What a run gave: its code, and the size of its collection or -1 for none.
  using Outcome = std::pair<uint32_t, long>;
  using Cases = std::vector<std::pair<std::string, Outcome>>;

  PowerSequenceTest() {
    bursts->Add(burst.Get());
    steps->Add(step.Get());
  }

  com::Ptr<Measurements> Measured(const std::string& blocks = "0001" + kGsmBurst) {
    phone.Expect("EC 1D: ...").Reply(kGood + blocks);
    return Get(feature, &Feature::MeasureBursts, bursts);
  }

  template <class I, class Input, class Results>
  Outcome Run(HRESULT (STDMETHODCALLTYPE I::*method)(Input*, Results**), const com::Ptr<Input>& input) {
    com::Ptr<Results> results;
    const HRESULT code = (feature.Get()->*method)(input.Get(), results.Put());
    return {code, results ? Get(results, &Results::get_Count) : -1};
  }

  void ExpectOutcomes(auto method, const auto& input, const Cases& cases, Outcome withoutMessageId) {
    for (const auto& [reply, outcome] : cases) {
      phone.Expect("EC 1D: ...").Reply(reply);
      EXPECT_EQ(Run(method, input), outcome) << reply;
    }
    TakeErrorInfo();
    phone.Expect("EC 1D: ...").Reply("EC 1E:").CutTo(9);
    EXPECT_EQ(Run(method, input), withoutMessageId);
    EXPECT_FALSE(HasErrorInfo());
  }

  com::Ptr<Feature> feature = Create<Feature, PowerSequence>();
  com::Ptr<IPowerSequenceBurstParam> burst = Get(feature, &Feature::CreateBurstParam);
  com::Ptr<IPowerSequenceBurstParams> bursts = Get(feature, &Feature::CreateBurstParams);
  com::Ptr<IPowerSequencePaCompressionParam> step = Get(feature, &Feature::CreatePaCompressionParam);
  com::Ptr<IPowerSequencePaCompressionParams> steps = Get(feature, &Feature::CreatePaCompressionParams);
};

TEST_F(PowerSequenceTest, MeasuresBursts) {
  burst->put_Band(1);
  burst->put_Property1(100);
  burst->put_Property2(2);
  burst->put_Property3(3);
  burst->put_Value1(1.3);
  burst->put_Property4(4);
  burst->put_Value2(-1.125);
  burst->put_Flag(1);
  burst->put_Property5(0x105);
  const auto wcdma = Get(feature, &Feature::CreateBurstParam);
  wcdma->put_Band(22);
  wcdma->put_Property1(100);
  wcdma->put_Flag(-1);
  bursts->Add(wcdma.Get());
  phone
      .Expect(
          "EC 1D: 00000000 0002  0026 001C 00 01 01 00 00000001 0064 0000 0002 0003 0005 0004 FFFB 00 05"
          " 0026 001C 00 02 00 00 00000100 00*16")
      .Reply(kGood + "0003" + kGsmBurst + kWcdmaBurst + "0028 0014 00 00 0001 00000010 00*8");
  const auto measured = ItemsOf(Get(feature, &Feature::MeasureBursts, bursts));
  ASSERT_EQ(measured.size(), 3u);
  EXPECT_THAT(ReadBurst(measured[0]), ElementsAre(1, -2, -1.0, 0.5, 1, 1));
  EXPECT_THAT(ReadBurst(measured[1]), ElementsAre(14, 7, -0.5, 2.0, 0, 0));
  EXPECT_THAT(ReadBurst(measured[2]), ElementsAre(2, 0, 0, 0, 0, 0));
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit),
              testing::IsSupersetOf({"CPowerSequenceBurstParams::Add", "CPowerSequenceMeasurements::Add"}));
}

TEST_F(PowerSequenceTest, MeasureBurstAppendsAndSucceedsWithSFalse) {
  const auto measurements = Get(feature, &Feature::CreateMeasurements);
  phone.Expect("EC 1D: 00000000 0001  0026 001C 00 01 00 00 00000002 00*16")
      .Reply(kGood + "0001" + kGsmBurst);
  EXPECT_HR(feature->MeasureBurst(burst.Get(), measurements.Get()), S_FALSE);
  phone.Expect("EC 1D: ...").Reply(kGood + "0002" + kWcdmaBurst + "0028 0014 00 03 00*14");
  EXPECT_HR(feature->MeasureBurst(burst.Get(), measurements.Get()), 0x84050F05);
  EXPECT_THAT(ErrorDescription(), testing::ContainsRegex("the \\w+.* status 3. Reply: 00,10,00,ec,"));
  EXPECT_EQ(Get(measurements, &Measurements::get_Count), 2);
}

TEST_F(PowerSequenceTest, JudgesMeasurementReplies) {
  ExpectOutcomes(&Feature::MeasureBursts, bursts,
                 {{"EC 1E: 00 01", {0x84050F03, -1}},
                  {"EC 1E: 00 02", {0x84050F04, -1}},
                  {"EC 1E: 00 03", {0x84050F05, -1}},
                  {"EC 1E: 00 04", {0x84050F06, -1}},
                  {"EC 1E: 00 05", {0x84050F02, -1}},
                  {"EC 1E: 00 06", {0x84050F03, -1}},
                  {"EC 1E: 00 FF", {0x84050F07, -1}},
                  {"EC 1E: 00", {0x84050F03, -1}},
                  {"EC 20: 00 00 0000 0000", {0x84050F03, -1}},
                  {"EC F0: 17 00", {0x8403002E, -1}},
                  {kGood + "8001", {S_OK, 0}},
                  {kGood + "0002" + kGsmBurst, {0x84050F03, -1}},
                  {kGood + "0001 002A 0014 00*16", {0x84050F08, -1}},
                  {kGood + "0001 0028 0018 00*20", {0x84050F08, -1}}},
                 {S_OK, 0});
}

TEST_F(PowerSequenceTest, CalibratesAgainstTheHostsReadings) {
  const auto measurements = Measured("0002" + kGsmBurst + kWcdmaBurst);
  ItemsOf(measurements)[0]->put_Value3(10.5);
  phone
      .Expect(
          "EC 1D: 00000000 0002  0029 0018 00 01 01 00 00000001 FFFE 02A0 FFC0 0020 0001 0000"
          " 0029 0018 00 02 00 00 00000001 0007 0000 FFE0 0080 0000 0000")
      .Reply(kGood + "0002  0077 0008 FF*16  002A 0014 01 00 0001 00000008 0009 0060 FF00 0000");
  const auto results = ItemsOf(Get(feature, &Feature::Calibrate, measurements));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_THAT(ReadBurst(results[0]), ElementsAre(4, 9, 1.5, -4.0, 0, 1));

  ExpectOutcomes(&Feature::Calibrate, measurements,
                 {{kGood + "0001 002A 0014 00 02 00*14", {0x84050F04, -1}},
                  {kGood + "0001 002A 0010 00*16", {0x84050F08, -1}},
                  {kGood + "0002 0077 0014 00*16", {0x84050F03, -1}},
                  {kGood + "0001 0077 0008 FF*4", {0x84050F03, -1}}},
                 {S_OK, 0});
}

TEST_F(PowerSequenceTest, CalibratesTheResponseOfEachBand) {
  const auto measurements = Measured("0003" + kWcdmaBurst + kGsmBurst + kWcdmaBurst);
  ItemsOf(measurements)[2]->put_Value3(20.0);
  phone
      .Expect(
          "EC 1D: 00000000 0002  003B 0020 00 02 0000 00000001 0000 0002  0007 0000 FFE0 0000  0007 0500 "
          "FFE0 0000"
          " 003B 0018 00 01 0000 00000001 0000 0001  FFFE 0000 FFC0 0000")
      .Reply(kGood +
             "0002  003C 0010 EE 00 0002 00000002 EEEE 0000  003C 0020 EE 00 0001 00000004 EEEE 0002 00*8" +
             kPoint);
  const auto bands = ItemsOf(Get(feature, &Feature::CalibrateBandResponse, measurements));
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_THAT(Read(bands[0], {L"Band", L"Count"}), ElementsAre(15, 0));
  ASSERT_THAT(Read(bands[1], {L"Band", L"Count"}), ElementsAre(3, 2));
  EXPECT_THAT(Read(ItemsOf(bands[1])[1], {L"Property1", L"Value1", L"Value2"}), ElementsAre(-1, 1.0, -0.5));
}

TEST_F(PowerSequenceTest, Ketro2BandsHaveValuesOfTheirOwn) {
  const auto measurements = Measured();
  phone.Expect("EC 1D: 00000000 0001  003B 0018 00 01 0000 00000001 0000 0001  FFFE 0000 FFC0 0000")
      .Reply(kGood + "0001  0080 001C EE 00 0001 00000008 000C FFFE 0080 0001" + kPoint);
  const auto bands = ItemsOf(Get(feature, &Feature::CalibrateKetro2BandResponse, measurements));
  ASSERT_EQ(bands.size(), 1u);
  ASSERT_THAT(Read(bands[0], {L"Band", L"Value1", L"Value2", L"Value3", L"Count"}),
              ElementsAre(4, 1.5, -2.0, 2.0, 1));
  EXPECT_THAT(Read(ItemsOf(bands[0])[0], {L"Property1", L"Value1", L"Value2"}), ElementsAre(-1, 1.0, -0.5));
}

TEST_F(PowerSequenceTest, FailedBandResponsesHandOutWhatWasRead) {
  const auto measurements = Measured();
  ExpectOutcomes(&Feature::CalibrateBandResponse, measurements,
                 {{"EC F0: 17 00", {0x8403002E, -1}},
                  {"EC 20: 00 00", {0x84050F03, 0}},
                  {"EC 1E: 00 05", {0x84050F02, 0}},
                  {kGood + "0002  003C 0010 00*12  003C 0010 00 04 00*10", {0x84050F06, 1}},
                  {kGood + "0001  003C 000C 00*12", {0x84050F08, 0}},
                  {kGood + "0001  0080 0014 00*16", {0x84050F08, 0}},
                  {kGood + "0001  003C 0020 00*10 0002" + kPoint, {0x84050F03, 0}}},
                 {S_OK, 0});
  ExpectOutcomes(&Feature::CalibrateKetro2BandResponse, measurements,
                 {{kGood + "0002  0080 0014 00*16  0080 0014 00 FF 00*14", {0x84050F07, 1}},
                  {kGood + "0001  0080 0010 00*16", {0x84050F08, 0}}},
                 {S_OK, 0});
  phone.Expect("EC 1D: ...");
  EXPECT_EQ(Run(&Feature::CalibrateBandResponse, measurements), Outcome(sim::kTimedOut, -1));
}

TEST_F(PowerSequenceTest, MeasuresPaCompression) {
  EXPECT_HR(step->put_Band(5), 0x84050F09);
  EXPECT_THAT(ErrorDescription(), HasSubstr("1 to 4"));
  phone.Expect("EC 1D: 00000000 0001  00B3 0010 00000002 0025 0001 0280 00C0")
      .Reply(kGood + "0002  00B4 0014 EE 00 0002 00000004 0060 FFC0 FFFD EEEE  00B4 0014 00*16");
  const auto results = ItemsOf(Get(feature, &Feature::MeasurePaCompression, steps));
  ASSERT_EQ(results.size(), 2u);
  EXPECT_THAT(Read(results[0], {L"Band", L"Value1", L"Value2", L"Property1"}), ElementsAre(3, 1.5, -1.0, -3));
  EXPECT_THAT(Read(results[1], {L"Band"}), ElementsAre(2));

  ExpectOutcomes(&Feature::MeasurePaCompression, steps,
                 {{kGood + "0002  00B4 0014 00*16  00B4 0014 00 02 00*14", {0x84050F04, 1}},
                  {kGood + "0001  00B4 0018 00*20", {0x84050F08, 0}},
                  {kGood + "0001  00B5 0004", {0x84050F08, 0}}},
                 {0x84050F03, 0});
}

TEST_F(PowerSequenceTest, BadInputSendsNothing) {
  const Outcome kNull{0x84050F01, -1}, kEmpty{0x84050F08, -1};
  const auto none = Get(feature, &Feature::CreateMeasurements);
  EXPECT_EQ(Run(&Feature::MeasureBursts, Get(feature, &Feature::CreateBurstParams)), kEmpty);
  EXPECT_EQ(Run(&Feature::MeasurePaCompression, Get(feature, &Feature::CreatePaCompressionParams)), kEmpty);
  EXPECT_EQ(Run(&Feature::Calibrate, none), kEmpty);
  EXPECT_EQ(Run(&Feature::CalibrateBandResponse, none), kEmpty);
  EXPECT_EQ(Run(&Feature::CalibrateKetro2BandResponse, com::Ptr<Measurements>()), kNull);
  EXPECT_OK(steps->Add(nullptr));
  EXPECT_EQ(Run(&Feature::MeasurePaCompression, steps), kNull);
  EXPECT_HR(feature->MeasureBurst(burst.Get(), nullptr), 0x84050F01);
  EXPECT_HR(feature->MeasureBurst(burst.Get(), Foreign<Measurements>().Get()), E_INVALIDARG);
  EXPECT_HR(feature->MeasureBursts(bursts.Get(), nullptr), E_POINTER);
  for (int i = 0; i < 2340; ++i) bursts->Add(burst.Get());
  EXPECT_EQ(Run(&Feature::MeasureBursts, bursts), Outcome(E_INVALIDARG, -1));
}

TEST_F(PowerSequenceTest, GettersDifferInTheirAnswerToANullPointer) {
  const auto measurement = ItemsOf(Measured())[0];
  EXPECT_HR(measurement->get_Band(nullptr), S_FALSE);
  EXPECT_HR(measurement->get_Value3(nullptr), S_FALSE);
  EXPECT_HR(measurement->get_Flag1(nullptr), 0x84050F01);
  EXPECT_HR(burst->get_Band(nullptr), 0x84050F01);
  EXPECT_FALSE(HasErrorInfo());
  EXPECT_HR(step->get_Band(nullptr), 0x84050F01);
  EXPECT_TRUE(HasErrorInfo());
}

TEST_F(PowerSequenceTest, EachGenerationAnswersItsOwnAndEarlierNames) {
  EXPECT_OK(CallByName(feature, L"CreateBurstParam").result);
  EXPECT_OK(CallByName(feature, L"CreatePaCompressionParam").result);
  const auto third = feature.As<IPowerSequence3>();
  EXPECT_OK(CallByName(third, L"CreateMeasurements").result);
  EXPECT_HR(CallByName(third, L"CreatePaCompressionParam").result, DISP_E_UNKNOWNNAME);
  EXPECT_EQ(feature.As<IDispatch>().Get(), feature.As<IPowerSequence>().Get());
}

}  // namespace
