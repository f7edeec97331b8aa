#include "kw_radiokit_impl/feature_eutrantxiqselftuning/eutrantxiqselftuning_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::ElementsAre;

using IResult = IEutranTxIqSelfTuningResult;

// Property1, Property2 ... for as long as the object has them.
std::vector<long> Properties(const auto& object) {
  std::vector<long> values;
  for (;;) {
    const Invoked got = CallByName(object, L"Property" + std::to_wstring(values.size() + 1));
    if (FAILED(got.result)) return values;
    values.push_back(got.value.lVal);
  }
}

class EutranTxIqTest : public FeatureTest {
 protected:
  HRESULT Tune() { return feature->Tune(param.Get(), results.Put()); }

  com::Ptr<IEutranTxIqSelfTuning> feature = Create<IEutranTxIqSelfTuning, EutranTxIqSelfTuning>();
  com::Ptr<IEutranTxIqSelfTuningParam> param = Get(feature, &IEutranTxIqSelfTuning::CreateParam);
  com::Ptr<IEutranTxIqSelfTuningResults> results;
};

TEST_F(EutranTxIqTest, SendsTheSettings) {
  phone.Expect("EC 03: 0000 0000 0001 00B7 0014 00000001 0000 01 00 00*8").Reply("EC 04: 00 00");
  EXPECT_OK(Tune());

  param->put_Property1(-3);
  param->put_Band(77);
  param->put_Property2(0x10203);
  param->put_Property3(3);
  param->put_Value1(-0.5);
  param->put_Property4(0x0405);
  param->put_Property5(0x0607);
  param->put_Property6(0x0809);
  phone.Expect("EC 03: FFFD 0000 0001 00B7 0014 80000000 0203 03 00 FF80 0405 0607 0809")
      .Reply("EC 04: 00 00");
  EXPECT_OK(Tune());
}

TEST_F(EutranTxIqTest, SortsCorrectionsIntoTwoResultsAndPassesOverTheRest) {
  phone.Expect("EC 03: ...")
      .Reply(
          "EC 04: FF 07  0004 0010 02 05 FFFF 0001 8000 7FFF 0000"
          " 0009 0004  0004 000C 01 00*7  0006 000C 03 00*7  0006 000C 00 00*7"
          " 0005 000C 01 F0 0001 0002 FFFD  0006 000C 02 07 0004 0005 0006");
  host.ClearLog();
  ASSERT_OK(Tune());
  // Each correction is fetched as soon as it is made.
  auto trail = host.LogTrail({sim::LogRecord::kEntry, sim::LogRecord::kExit});
  std::erase_if(trail, [](const std::string& line) { return line.ends_with("::InitDefaultStream"); });
  EXPECT_THAT(trail, ElementsAre("> Xev::Communication::CStream::Send", "< Xev::Communication::CStream::Send",
                                 "> Xev::Communication::CStream::Wait", "< Xev::Communication::CStream::Wait",
                                 "> CEutranTxIqSelfTuningResult::get_DcResult",
                                 "< CEutranTxIqSelfTuningResult::get_DcResult",
                                 "> CEutranTxIqSelfTuningResult::get_AmplitudeResult",
                                 "< CEutranTxIqSelfTuningResult::get_AmplitudeResult",
                                 "> CEutranTxIqSelfTuningResult::get_PhaseResult",
                                 "< CEutranTxIqSelfTuningResult::get_PhaseResult"));
  const auto items = ItemsOf(results);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_THAT(Properties(items[0]), ElementsAre(1));
  EXPECT_THAT(Properties(items[1]), ElementsAre(2));
  EXPECT_THAT(Properties(Get(items[1], &IResult::get_DcResult)), ElementsAre(2, -1, 1, -32768, 32767, 5));
  EXPECT_THAT(Properties(Get(items[0], &IResult::get_AmplitudeResult)), ElementsAre(1, 1, 2, -3, 0xF0));
  EXPECT_THAT(Properties(Get(items[1], &IResult::get_PhaseResult)), ElementsAre(2, 4, 5, 6, 7));
  EXPECT_FALSE(Get(items[0], &IResult::get_DcResult));
  EXPECT_FALSE(Get(items[1], &IResult::get_AmplitudeResult));

  auto* stale = reinterpret_cast<ITxIqSelfTuningResult*>(this);
  EXPECT_OK(items[0]->get_PhaseResult(&stale));
  EXPECT_EQ(stale, nullptr);
}

TEST_F(EutranTxIqTest, AnUnusableReplyLeavesAnEmptyCollection) {
  for (const char* reply : {"EC 05: 00 00", "EC 04: 00", "EC 04: 00 01", "EC 04: 00 01 0005 000C 01 00*6",
                            "EC 04: 00 01 0009 0003 00*8", "00 10 00 EC 0003 ?? ?? ??"}) {
    phone.Expect("EC 03: ...").Reply(reply);
    EXPECT_HR(Tune(), 0x84051662) << reply;
    EXPECT_TRUE(ItemsOf(results).empty());
  }
}

TEST_F(EutranTxIqTest, AFailedExchangeKeepsItsCodeAndHandsNothingOut) {
  phone.Expect("EC 03: ...");
  EXPECT_HR(Tune(), sim::kTimedOut);
  EXPECT_FALSE(results);
  phone.Expect("EC 03: ...").Reply("EC F0: 17 00");
  EXPECT_HR(Tune(), 0x8403002E);
  EXPECT_FALSE(results);
}

TEST_F(EutranTxIqTest, RefusesBadInput) {
  for (const long value : {0, 8}) EXPECT_HR(param->put_Property1(value), 0x84051661);
  for (const long band : {45, 78}) EXPECT_HR(param->put_Band(band), 0x84051653);
  for (const long value : {0, 4}) EXPECT_HR(param->put_Property3(value), 0x84051654);
  EXPECT_OK(param->put_Property1(7));
  EXPECT_HR(feature->Tune(param.Get(), nullptr), 0x84051652);
  EXPECT_HR(feature->Tune(nullptr, results.Put()), 0x84051652);
  param = Foreign<IEutranTxIqSelfTuningParam>(E_ACCESSDENIED);
  EXPECT_HR(Tune(), E_ACCESSDENIED);
}

}  // namespace
