#include <cmath>

#include "kw_radiokit_impl/feature_txselftuning/txselftuning_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using IGsm = ITxSelfTuningGsmParameters;
using IWcdma = ITxSelfTuningWcdmaParameters;

constexpr char kNoResults[] = "EC 1E: 00 00 0000 0000";

class TxSelfTuningTest : public FeatureTest {
 protected:
  com::Ptr<ITxSelfTuningParameters> AddBand(long system) {
    const auto parameters = Get(feature, &ITxSelfTuning::CreateParameters, system);
    EXPECT_OK(bands->Add(parameters.Get()));
    return parameters;
  }

  template <class IControls>
  auto AddControl(const com::Ptr<IControls>& controls) {
    const auto control = Get(controls, &IControls::CreateControlData);
    EXPECT_OK(controls->Add(control.Get()));
    return control;
  }

  HRESULT Tune() { return feature->RunSelfTuning(bands.Get(), results.Put()); }
  long ResultCount() { return Get(results, &ITxSelfTuningResultsCollection::get_Count); }
  long Status() { return Get(results, &ITxSelfTuningResultsCollection::get_Status); }

  com::Ptr<ITxSelfTuning2> feature = Create<ITxSelfTuning2, TxSelfTuning>();
  com::Ptr<ITxSelfTuningParametersCollection> bands =
      Get(feature, &ITxSelfTuning::CreateParametersCollection);
  com::Ptr<ITxSelfTuningResultsCollection> results;
};

TEST_F(TxSelfTuningTest, SendsGsmParameters) {
  const auto gsm = As<IGsm>(AddBand(2));
  gsm->put_Band(3);
  gsm->put_Property1(0x1234);
  gsm->put_Flag(VARIANT_TRUE);
  for (const VARIANT_BOOL flag : {VARIANT_TRUE, VARIANT_BOOL{1}}) {
    const auto control = AddControl(Get(gsm, &IGsm::get_ControlCollection));
    control->put_Property1(255);
    control->put_Value1(flag == 1 ? 1024 : -1.0);
    control->put_Flag(flag);
    control->put_Value2(2.04);
    control->put_Value3(1.0);
  }
  phone
      .Expect(
          "EC 1D: 00000000 0001  0033 0028 00000004 1234 0001 0001 0002"
          " 00FF FFC1 0000 0001 0014 0010  00FF 0000 00*8")
      .Reply(kNoResults);
  EXPECT_OK(Tune());
  EXPECT_EQ(ResultCount(), 0);
}

TEST_F(TxSelfTuningTest, SendsWcdmaParametersAndDefaults) {
  const auto wcdma = As<IWcdma>(AddBand(1));
  wcdma->put_Property2(10);
  wcdma->put_Band(22);
  wcdma->put_Property1(0x0102);
  wcdma->put_Value1(8100);
  wcdma->put_Property3(0x0304);
  wcdma->put_Property4(0x0506);
  wcdma->put_Property5(-5);
  wcdma->put_Property6(6);
  wcdma->put_Property7(15);
  const auto control = AddControl(Get(wcdma, &IWcdma::get_ControlCollection));
  control->put_Value1(10.9);
  control->put_Value2(65535);
  EXPECT_EQ(Get(AddBand(-1), &ITxSelfTuningParameters::get_System), 1);
  phone
      .Expect(
          "EC 1D: 00000000 0002  0031 0020 000A 0003 00000100 0102 FD20 0304 0506 FFFB 0006 000F 0001 000A "
          "FFFF"
          " 0031 001C 0000 0003 00000002 00*16")
      .Reply(kNoResults);
  EXPECT_OK(Tune());
}

TEST_F(TxSelfTuningTest, DecodesResults) {
  AddBand(2);
  phone.Expect("EC 1D: ...")
      .Reply(
          "EC 1E: 00 01 0000 0002  0032 0018 EE F7 0001 00000008 FFC0 0002 0060 FFFE FFE0 0007"
          " 0032 0010 00 00 0002 00000001 0000 8000");
  ASSERT_OK(Tune());
  EXPECT_EQ(Status(), 1);
  const auto items = ItemsOf(results);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(Get(items[0], &ITxSelfTuningResults::get_Band), 4);
  EXPECT_EQ(Get(items[0], &ITxSelfTuningResults::get_Property1), 0xF7);
  EXPECT_EQ(Get(items[0], &ITxSelfTuningResults::get_Value1), -1.0);
  std::vector<std::pair<double, long>> entries;
  for (const auto& entry : Enumerate<ITxSelfTuningResult>(items[0])) {
    entries.emplace_back(Get(entry, &ITxSelfTuningResult::get_Value1),
                         Get(entry, &ITxSelfTuningResult::get_Property1));
  }
  EXPECT_THAT(entries, ElementsAre(std::pair(1.5, -2L), std::pair(-0.5, 7L)));
  EXPECT_EQ(Get(items[1], &ITxSelfTuningResults::get_Band), 14);
  EXPECT_EQ(Get(items[1], &ITxSelfTuningResults::get_Count), 0);
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit),
              testing::IsSupersetOf({"CTxSelfTuningResults::Add", "CTxSelfTuningResultsCollection::Add"}));
}

TEST_F(TxSelfTuningTest, JudgesTheReplyAndKeepsWhatCameBeforeAFault) {
  const std::string kOneOfTwo = "EC 1E: 00 00 0000 0002  0032 0010 00*12 ";
  const struct {
    std::string reply;
    unsigned long code;
    long status, count;
  } kCases[] = {
      {"EC 1E: 00 00 0000 8000", S_OK, 0, 0},
      {"EC 1E: 00 02 0000 0000", 0x84051502, 2, 0},
      {"EC 1E: 00 03 0000 0000", 0x84051501, 3, 0},
      {"EC 20: 00 01 0000 0000", 0x84051501, 0, 0},
      {"EC F0: 17 00", 0x84051501, 0, 0},
      {"EC 1E: 00", 0x84051505, 0, 0},
      {kOneOfTwo, 0x84051505, 0, 1},
      {kOneOfTwo + "0033 0010 00*12", 0x84051505, 0, 1},
      {kOneOfTwo + "0032 000C 00*12", 0x84051505, 0, 1},
      {kOneOfTwo + "0032 01A4 00*416", 0x84051505, 0, 1},
      {kOneOfTwo + "0032 01A0 00*10 0064 00*400", S_OK, 0, 2},
      {kOneOfTwo + "0032 0014 00*10 0001 0000", 0x84051505, 0, 1},
  };
  AddBand(2);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.reply);
    phone.Expect("EC 1D: ...").Reply(c.reply);
    EXPECT_HR(Tune(), c.code);
    EXPECT_EQ(Status(), c.status);
    EXPECT_EQ(ResultCount(), c.count);
  }
  phone.Expect("EC 1D: ...").Reply(kNoResults).CutTo(9);
  EXPECT_OK(Tune());
}

TEST_F(TxSelfTuningTest, ReportsFailuresUnderItsOwnCodes) {
  AddBand(2);
  phone.Expect("EC 1D: ...");
  EXPECT_HR(Tune(), 0x84051501);
  EXPECT_THAT(host.LoggedErrors(), Contains(0x84051501));
  phone.Expect("EC 1D: ...").Reply("EC 1E: AB 02");
  EXPECT_HR(Tune(), 0x84051502);
  EXPECT_THAT(ErrorDescription(), HasSubstr("1e,ab,02"));
}

TEST_F(TxSelfTuningTest, BadInputSendsNothing) {
  EXPECT_HR(Tune(), 0x84051503);
  EXPECT_FALSE(results);
  EXPECT_HR(feature->RunSelfTuning(nullptr, results.Put()), 0x84051503);

  const auto gsm = As<IGsm>(AddBand(2));
  EXPECT_HR(feature->RunSelfTuning(bands.Get(), nullptr), 0x84051503);
  Get(gsm, &IGsm::get_ControlCollection)->Add(nullptr);
  EXPECT_HR(Tune(), 0x84051503);

  bands = Get(feature, &ITxSelfTuning::CreateParametersCollection);
  bands->Add(Foreign<ITxSelfTuningParameters>(S_OK).Get());
  EXPECT_HR(Tune(), 0x84051503);

  bands = Get(feature, &ITxSelfTuning::CreateParametersCollection);
  AddBand(3);
  EXPECT_HR(Tune(), 0x84051504);
  EXPECT_EQ(ResultCount(), 0);
}

TEST_F(TxSelfTuningTest, SettersKeepToTheirRanges) {
  const auto wcdma = As<IWcdma>(AddBand(1));
  const auto gsmControl = AddControl(Get(wcdma, &IGsm::get_ControlCollection));
  const auto wcdmaControl = AddControl(Get(wcdma, &IWcdma::get_ControlCollection));
  const struct {
    IDispatch* object;
    const wchar_t* name;
    double last, beyond;
  } kCases[] = {
      {wcdma.Get(), L"Band", 0, -1},
      {wcdma.Get(), L"Property1", 65535, 65536},
      {wcdma.Get(), L"Property2", 10, 9},
      {wcdma.Get(), L"Property2", 255, 256},
      {wcdma.Get(), L"Property3", 0, -1},
      {wcdma.Get(), L"Property4", 65535, 65536},
      {wcdma.Get(), L"Property5", 65535, 65536},
      {wcdma.Get(), L"Property6", 15, 16},
      {wcdma.Get(), L"Property7", 15, 16},
      {wcdma.Get(), L"Value1", 8100, 8100.5},
      {wcdma.Get(), L"Value1", 1, NAN},
      {gsmControl.Get(), L"Property1", 255, 256},
      {gsmControl.Get(), L"Value1", -1024, 1024.5},
      {gsmControl.Get(), L"Value1", 1024, NAN},
      {wcdmaControl.Get(), L"Value1", 0, -0.5},
      {wcdmaControl.Get(), L"Value2", 65535, NAN},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToText(c.name) + " " + std::to_string(c.beyond));
    EXPECT_OK(PutByName(c.object, c.name, {c.last}).result);
    EXPECT_HR(PutByName(c.object, c.name, {c.beyond}).result, 0x84051504);
    const auto kept = CallByName(c.object, c.name).value;
    EXPECT_EQ(kept.vt == VT_R8 ? kept.dblVal : kept.lVal, c.last);
  }
  EXPECT_HR(wcdma->get_ControlCollection(nullptr), 0x84051503);
}

TEST_F(TxSelfTuningTest, ScriptsReachBothGenerationsOfMethods) {
  const auto dispatch = feature.As<ITxSelfTuning>().As<IDispatch>();
  EXPECT_OK(CallByName(dispatch, L"CreateParameters", {2L}).result);
  EXPECT_OK(CallByName(dispatch, L"CreateGsmPowerReductionValues").result);
}

TEST_F(TxSelfTuningTest, RunsGsmPowerReduction) {
  using IResult = ITxSelfTuningGsmPowerReductionResult;
  const auto values = Get(feature, &ITxSelfTuning2::CreateGsmPowerReductionValues);
  const auto value = Get(feature, &ITxSelfTuning2::CreateGsmPowerReductionValue);
  EXPECT_FALSE(value.As<IDispatch>());
  EXPECT_HR(value->put_Band(-1), 0x84051504);
  value->put_Band(14);  // still a GSM sub-block
  value->put_Value12(1.0);
  values->Add(value.Get());

  const std::string kRequest = "EC 19: 0001 004D 0024 00000001 0000 00*22 0040 0000";
  const std::string kResult = " 004E 0038 00 09 0002 00000004 00*16 0080 00*6 00*16 0020 0000 ";
  com::Ptr<ITxSelfTuningGsmPowerReductionResults> reduced;
  phone.Expect(kRequest).Reply("EC 1A: 000000 00 0001" + kResult);
  ASSERT_OK(feature->RunGsmPowerReduction(values.Get(), reduced.Put()));
  const auto result = ItemsOf(reduced).at(0);
  EXPECT_EQ(Get(result, &IResult::get_Band), 3);
  EXPECT_EQ(Get(result, &IResult::get_Flag), VARIANT_FALSE);
  EXPECT_EQ(Get(result, &IResult::get_Value9), 0.5);
  EXPECT_EQ(
      Get(Get(result, &IResult::get_ResultData3), &ITxSelfTuningGsmPowerReductionResultData::get_Value1),
      2.0);

  phone.Expect(kRequest).Reply("EC 1A: 000000 00 0002" + kResult + "006F 0020 00*28");
  EXPECT_HR(feature->RunGsmPowerReduction(values.Get(), reduced.Put()), 0x84051505);
  EXPECT_EQ(ItemsOf(reduced).size(), 1u);
}

}  // namespace
