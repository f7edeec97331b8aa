#include "kw_radiokit_impl/feature_ketrowcdmarxdiversitydelay/wcdmarxdiversitydelay_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::ElementsAre;
using Parameters = IWcdmaRxDiversityDelayParameters;
using Result = IWcdmaRxDiversityDelayResult;
using Results = IWcdmaRxDiversityDelayResults;

class DiversityDelayTest : public FeatureTest {
 protected:
  void AddBands(int count) {
    auto values = ArrayOf<long>({});
    for (int i = 0; i < count; ++i) ASSERT_OK(parameters->AddDiversityData(14, values.Address()));
  }

  com::Ptr<IWcdmaRxDiversityDelay> feature = Create<IWcdmaRxDiversityDelay, WcdmaRxDiversityDelay>();
  com::Ptr<Parameters> parameters = Get(feature, &IWcdmaRxDiversityDelay::CreateParameters);
  com::Ptr<Results> results;
};

TEST_F(DiversityDelayTest, SendsAndLaterCollectsTheResults) {
  parameters->put_Property1(1);
  parameters->put_Property2(-2);
  parameters->put_Property3(0x10003);
  EXPECT_OK(parameters->AddDiversityData(14, ArrayOf<long>({1, 2, -3}, 1).Address()));
  EXPECT_OK(parameters->AddDiversityData(45, ArrayOf<long>({1, 2, 3, 4, 5, 6, 7}).Address()));
  phone
      .Expect(
          "EC 1D: 00000000 0001  0045 0030 0001 FFFE 0003 00000000 0002"
          " 00000001 0001 0002 FFFD 0000 0000 0000  80000000 0001 0002 0003 0004 0005 0000")
      .Reply(
          "EC 1E: 00 00 0000 0002  0046 0000 0009 EE*4 0001  00000010 FFFF 0001 0002 0003 0004 FFFB EE*4"
          " 0046 0020 FFF9 EE*4 0001  00000003 0007 00*14");
  EXPECT_OK(feature->Send(parameters.Get()));
  EXPECT_THAT(phone.ReceiveTimeouts(), ElementsAre());

  results = Get(feature, &IWcdmaRxDiversityDelay::WaitForResults);
  const auto bands = Enumerate<Result>(results);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(Get(results, &Results::get_Property1), -7);
  EXPECT_EQ(Get(bands[0], &Result::get_Band), 18);
  EXPECT_EQ(Get(bands[0], &Result::get_Property1), -1);
  EXPECT_THAT(ValuesOf<long>(Get(bands[0], &Result::get_Values)), ElementsAre(1, 2, 3, 4, -5));
  EXPECT_EQ(Get(bands[1], &Result::get_Band), 14);
  EXPECT_THAT(phone.ReceiveTimeouts(), ElementsAre(5000));
  EXPECT_THAT(
      host.LogTexts(sim::LogRecord::kExit),
      testing::IsSupersetOf({"CWcdmaRxDiversityDelay::Send", "CWcdmaRxDiversityDelay::WaitForResults"}));
}

TEST_F(DiversityDelayTest, SendDropsAnUncollectedReply) {
  phone.Expect("EC 1D: 00000000 0001  0045 0010 00*12").Reply("EC 1E: 00 00 0000 0000");
  EXPECT_OK(feature->Send(parameters.Get()));
  AddBands(20);
  phone.Expect("EC 1D: 00000000 0001  0045 0150 00*10 0014 ...");
  EXPECT_OK(feature->Send(parameters.Get()));
  EXPECT_HR(feature->WaitForResults(results.Put()), sim::kTimedOut);
}

TEST_F(DiversityDelayTest, JudgesTheReply) {
  for (const char* reply :
       {"EC 1E:", "EC 1E: 00", "EC 1E: 00 01 0000 0000", "EC 20: 00 00 0000 0000",
        "EC 1E: 00 00 0000 0001 0047 000C 00*8", "EC 1E: 00 00 0000 0001 0046 0034 00*6 0002 00*20"}) {
    phone.Expect("EC 1D: ...").Reply(reply);
    EXPECT_OK(feature->Send(parameters.Get()));
    EXPECT_HR(feature->WaitForResults(results.Put()), E_FAIL) << reply;
    EXPECT_TRUE(HasErrorInfo());
    EXPECT_FALSE(results);
  }
  phone.Expect("EC 1D: ...").Reply("EC 1E:").CutTo(9);
  EXPECT_OK(feature->Send(parameters.Get()));
  EXPECT_HR(feature->WaitForResults(nullptr), E_POINTER);  // and leaves the reply waiting
  EXPECT_EQ(Get(Get(feature, &IWcdmaRxDiversityDelay::WaitForResults), &Results::get_Count), 0);
}

TEST_F(DiversityDelayTest, BadArgumentsAddAndSendNothing) {
  EXPECT_HR(parameters->AddDiversityData(14, nullptr), 0x84051200);
  EXPECT_HR(parameters->AddDiversityData(14, ArrayOf<double>({1}).Address()), E_INVALIDARG);
  EXPECT_HR(parameters->AddDiversityData(14, ArrayOfShape(VT_I4, {{2, 0}, {2, 0}}).Address()), E_INVALIDARG);
  phone.Expect("EC 1D: 00000000 0001  0045 0010 00*12");
  EXPECT_OK(feature->Send(parameters.Get()));

  EXPECT_HR(feature->Send(nullptr), 0x84051200);
  EXPECT_HR(feature->Send(Foreign<Parameters>().Get()), E_INVALIDARG);
  AddBands(4095);
  EXPECT_HR(feature->Send(parameters.Get()), E_INVALIDARG);
}

}  // namespace
