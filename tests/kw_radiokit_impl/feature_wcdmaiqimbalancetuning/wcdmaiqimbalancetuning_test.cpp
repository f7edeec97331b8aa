#include "kw_radiokit_impl/feature_wcdmaiqimbalancetuning/wcdmaiqimbalancetuning_idl.h"
#include "support/support.h"

namespace {

using namespace support;

using IFeature = IWcdmaIqImbalanceTuning;
using IResult = IWcdmaIqImbalanceTuningResult;

constexpr char kNoBands[] = "EC 1D: 00000000 0001 0063 0008 0000 0000";

class IqImbalanceTest : public FeatureTest {
 protected:
  HRESULT Tune() { return feature->Tune(params.Get(), results.Put()); }

  com::Ptr<IFeature> feature = Create<IFeature, WcdmaIqImbalanceTuning>();
  com::Ptr<IWcdmaIqImbalanceTuningParams> params = Get(feature, &IFeature::CreateParams);
  com::Ptr<IWcdmaIqImbalanceTuningResults> results;
};

TEST_F(IqImbalanceTest, TunesTwoBands) {
  const auto first = Get(feature, &IFeature::CreateParam), second = Get(feature, &IFeature::CreateParam);
  first->put_Property1(300);
  second->put_Band(16);
  params->Add(first.Get());
  params->Add(second.Get());
  params->put_Property1(-1000);
  phone.Expect("EC 1D: 00000000 0001 0063 0018 FC18 0002 00000001 012C 0000 00000004 0000 0000")
      .Reply(
          "EC 1E: 00 07 0000 0002  0064 0018 EEEE 0001 00000004 FFC0 0040 7FFF 0020 0080 EE F1"
          " 0064 0018 0000 0001 80000000 00*12");
  ASSERT_OK(Tune());
  EXPECT_EQ(Get(results, &IWcdmaIqImbalanceTuningResults::get_Status), 7);
  const auto items = ItemsOf(results);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(Get(items[0], &IResult::get_Band), 16);
  EXPECT_EQ(Get(items[0], &IResult::get_Property1), 0xF1);
  std::vector<double> values;
  for (const auto getter : {&IResult::get_Value1, &IResult::get_Value2, &IResult::get_Value3,
                            &IResult::get_Value4, &IResult::get_Value5}) {
    values.push_back(Get(items[0], getter));
  }
  EXPECT_THAT(values, testing::ElementsAre(-1, 1, 511.984375, 0.5, 2));
  EXPECT_EQ(Get(items[1], &IResult::get_Band), 45);
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit), testing::Contains("CWcdmaIqImbalanceTuning::Tune"));
}

TEST_F(IqImbalanceTest, DecodesAnswersOfAnyNumberOfBands) {
  const std::pair<const char*, size_t> kCases[] = {
      {"EC 1E: 00 01 0000 0000", 0},
      {"EC 1E: 00 00 0000 0001 0064 0068 0000 0006 00*96", 6},
      {"EC 1E: 00 00 0000 0002 0064 0004 0064 0018 0000 0001 00*16", 1},
      {"EC 1E: 00 00 0000 0002 0064 0008 0000 0002 00*32 0064 0018 0000 0001 00*16", 3},
  };
  for (const auto& [reply, count] : kCases) {
    phone.Expect(kNoBands).Reply(reply);
    ASSERT_OK(Tune()) << reply;
    EXPECT_EQ(ItemsOf(results).size(), count) << reply;
  }
  phone.Expect(kNoBands).Reply("EC 1E:").CutTo(9);
  ASSERT_OK(Tune());
  EXPECT_TRUE(ItemsOf(results).empty());
}

TEST_F(IqImbalanceTest, AFailedRunHandsNothingOut) {
  const std::pair<const char*, HRESULT> kCases[] = {
      {"EC 1E: 00 02 0000 0000", 0x84051202},
      {"EC F0: 17 00", 0x84051201},
      {"EC 20: 00 00 0000 0000", 0x84051205},
      {"EC 1E: 00", 0x84051205},
      {"EC 1E: 00 00 0000 0001 0065 0008 0000 0000", 0x84051205},
      {"EC 1E: 00 00 0000 0001 0064 0000 0000 0000", 0x84051205},
      {"EC 1E: 00 00 0000 0001 0064 0068 0000 0007 00*112", 0x84051205},
      {"EC 1E: 00 00 0000 0001 0064 0018 0000 0001 00*15", 0x84051205},
  };
  for (const auto& [reply, code] : kCases) {
    phone.Expect(kNoBands).Reply(reply);
    EXPECT_HR(Tune(), code) << reply;
    EXPECT_FALSE(results);
  }
  phone.Expect(kNoBands);
  EXPECT_HR(Tune(), 0x84051201);
}

TEST_F(IqImbalanceTest, RefusesBadInput) {
  const auto param = Get(feature, &IFeature::CreateParam);
  EXPECT_OK(param->put_Property1(65535));
  EXPECT_HR(param->put_Property1(65536), 0x84051204);
  EXPECT_HR(param->put_Property1(-1), 0x84051204);
  EXPECT_HR(params->put_Property1(1001), 0x84051204);
  EXPECT_HR(param->get_Property1(nullptr), E_FAIL);
  EXPECT_HR(params->get_Property1(nullptr), 0x84051203);

  EXPECT_HR(feature->Tune(nullptr, results.Put()), 0x84051203);
  EXPECT_HR(feature->Tune(params.Get(), nullptr), 0x84051203);
  for (const auto& item : {Foreign<IWcdmaIqImbalanceTuningParam>(S_OK), {}}) {
    params = Get(feature, &IFeature::CreateParams);
    params->Add(item.Get());
    EXPECT_HR(Tune(), 0x84051203);
  }
}

}  // namespace
