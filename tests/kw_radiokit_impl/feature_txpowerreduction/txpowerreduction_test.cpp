#include "kw_radiokit_impl/feature_txpowerreduction/txpowerreduction_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::DoubleEq;
using testing::ElementsAre;

using IGsmResult = IGsmTxPowerReductionResult;
using IData = IGsmTxPowerReductionResultData;
using IHspaResult = ITxHspaMaxPowerReductionResult;

// Value1, Value2 ... read by name.
std::vector<double> NumberedValues(IDispatch* object, int count) {
  std::vector<double> values;
  for (int i = 1; i <= count; ++i)
    values.push_back(CallByName(object, L"Value" + std::to_wstring(i)).value.dblVal);
  return values;
}

class TxPowerReductionTest : public FeatureTest {
 protected:
  com::Ptr<ITxPowerReductionValue> AddBand(long band) {
    const auto value = Get(feature, &ITxPowerReduction::CreateValue, band);
    EXPECT_OK(values->Add(value.Get()));
    return value;
  }

  HRESULT Reduce() { return feature->RunPowerReduction(values.Get(), results.Put()); }

  com::Ptr<ITxPowerReduction2> feature = Create<ITxPowerReduction2, TxPowerReduction>();
  com::Ptr<ITxPowerReductionValues> values = Get(feature, &ITxPowerReduction::CreateValues);
  com::Ptr<ITxPowerReductionResults> results;
};

TEST_F(TxPowerReductionTest, TheBandSelectsTheSubBlock) {
  for (const long band : {3, 16}) {
    const auto value = As<IGsmTxPowerReductionValue>(AddBand(band));
    value->put_Flag(VARIANT_TRUE);
    As<IWcdmaTxPowerReductionValue>(value)->put_Property1(77);
    int number = 0;
    for (const double v : {1.0, 0.6, -0.05, -1.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 1025.0}) {
      EXPECT_OK(PutByName(value, L"Value" + std::to_wstring(++number), {v}).result);
    }
  }
  As<IGsmTxPowerReductionValue>(AddBand(-1))->put_Flag(1);
  phone
      .Expect(
          "EC 19: 0003  004D 0024 00000004 0001 0040 0026 FFFE FFC1 0140 0180 01C0 0200 0240 0280 02C0 0040 "
          "0000"
          " 006F 0020 00000005 00000004 FFC1 0140 0180 01C0 0200 0240 0280 02C0 0040 0000"
          " 004D 0024 00000002 00*28")
      .Reply("EC 1A: 000000 00 0000");
  EXPECT_OK(Reduce());
}

TEST_F(TxPowerReductionTest, DecodesGsmAndWcdmaResults) {
  AddBand(1);
  phone.Expect("EC 19: ...")
      .Reply(
          "EC 1A: 00 02 00 01 0002  004E 0038 EE 81 0001 00000008"
          " 0060 0007 0019 001F  FFFF FFFF FFFF FFFF  7FFF 0001 0002 0003"
          " 0040 0080 00C0 0100 0140 0180 01C0 0200 FFC0 EEEE"
          " 006F 0020 EEEEEE 05 00000010 FFC0 0080 00C0 0100 0140 0180 01C0 0200 0020 EEEE");
  ASSERT_OK(Reduce());
  EXPECT_EQ(Get(results, &ITxPowerReductionResults::get_Status), 1);
  const auto items = ItemsOf(results);
  ASSERT_EQ(items.size(), 2u);

  const auto gsm = As<IGsmResult>(items[0]);
  EXPECT_EQ(Get(gsm, &IGsmResult::get_Property1), 0x81);
  EXPECT_EQ(Get(gsm, &IGsmResult::get_Band), 4);
  EXPECT_EQ(Get(gsm, &IGsmResult::get_Flag), VARIANT_TRUE);
  EXPECT_THAT(NumberedValues(gsm.Get(), 9), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, -1));
  const auto first = Get(gsm, &IGsmResult::get_ResultData1);
  EXPECT_THAT(NumberedValues(first.Get(), 3), ElementsAre(1.5, DoubleEq(1.9999991), DoubleEq(2.5)));
  EXPECT_EQ(Get(first, &IData::get_Property1), 7);
  const auto outOfRange = Get(gsm, &IGsmResult::get_ResultData2);
  EXPECT_THAT(NumberedValues(outOfRange.Get(), 3), ElementsAre(0, 0, 0));
  EXPECT_EQ(Get(outOfRange, &IData::get_Property1), 0);
  EXPECT_EQ(Get(Get(gsm, &IGsmResult::get_ResultData3), &IData::get_Value1), 511.984375);
  EXPECT_FALSE(first.As<IDispatch>());
  EXPECT_HR(gsm->get_ResultData1(nullptr), E_POINTER);
  EXPECT_HR(gsm->get_Band(nullptr), 0x84051553);

  EXPECT_EQ(Get(items[1], &ITxPowerReductionResult::get_Band), 18);
  EXPECT_EQ(Get(items[1], &ITxPowerReductionResult::get_Property1), 5);
  EXPECT_THAT(NumberedValues(As<IWcdmaTxPowerReductionResult>(items[1]).Get(), 9),
              ElementsAre(-1, 2, 3, 4, 5, 6, 7, 8, 0.5));
}

TEST_F(TxPowerReductionTest, JudgesTheReply) {
  const std::pair<const char*, HRESULT> kCases[] = {
      {"EC 1A: 000000 02 0000", 0x84051552},
      {"EC 1A: 000000 FF 0000", 0x84051551},
      {"EC 1E: 000000 00 0000", 0x84051551},
      {"EC F0: 17 00", 0x84051551},
      {"EC 1A: 000000", 0x84051555},
      {"EC 1A: 000000 00 0001 0075 0010 00*12", 0x84051555},
      {"EC 1A: 000000 00 0001 004E 003C 00*56", 0x84051555},
      {"EC 1A: 000000 00 0001 006F 0020 00*27", 0x84051555},
  };
  AddBand(1);
  for (const auto& [reply, code] : kCases) {
    phone.Expect("EC 19: ...").Reply(reply);
    EXPECT_HR(Reduce(), code) << reply;
    EXPECT_THAT(ErrorDescription(), testing::HasSubstr("TX power reduction: "));
    EXPECT_TRUE(ItemsOf(results).empty());
  }
  phone.Expect("EC 19: ...").FailSend(sim::kTimedOut);
  EXPECT_HR(Reduce(), 0x84051551);
}

TEST_F(TxPowerReductionTest, BadInputSendsNothing) {
  EXPECT_HR(Reduce(), 0x84051553);
  const auto value = AddBand(14);
  EXPECT_FALSE(value.As<IDispatch>());
  EXPECT_HR(value->put_Band(-1), 0x84051554);
  EXPECT_HR(As<IWcdmaTxPowerReductionValue>(value)->put_Property1(-1), 0x84051554);
  for (int i = 0; i < 2048; ++i) values->Add(value.Get());
  EXPECT_HR(Reduce(), E_INVALIDARG) << "too many for one frame";
  values->Add(nullptr);
  EXPECT_HR(Reduce(), 0x84051553);
  EXPECT_HR(feature->CreateValue(1, nullptr), E_POINTER);
}

TEST_F(TxPowerReductionTest, RunsHspa) {
  const auto hspaValues = Get(feature, &ITxPowerReduction2::CreateHspaValues);
  const auto value = Get(feature, &ITxPowerReduction2::CreateHspaValue);
  EXPECT_HR(value->put_Band(1), 0x84051556);
  EXPECT_HR(value->put_Band(4), 0x84051556);
  EXPECT_HR(value->put_Band(-1), 0x84051554);
  value->put_Value1(2.5);
  value->put_Value2(-1.0);
  hspaValues->Add(value.Get());
  phone.Expect("EC 19: 0001 0075 0010 00000005 00000200 0014 FFF9")
      .Reply("EC 1A: 000000 00 0001 0075 0010 EEEEEE 03 00000002 FFF8 0004");
  const auto result = ItemsOf(Get(feature, &ITxPowerReduction2::RunHspaPowerReduction, hspaValues)).at(0);
  EXPECT_EQ(Get(result, &IHspaResult::get_Property1), 3);
  EXPECT_EQ(Get(result, &IHspaResult::get_Band), 15);
  EXPECT_THAT(NumberedValues(result.Get(), 2), ElementsAre(-1, 0.5));
}

}  // namespace
