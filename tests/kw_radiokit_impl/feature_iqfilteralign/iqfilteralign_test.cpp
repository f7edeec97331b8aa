#include "kw_radiokit_impl/feature_iqfilteralign/iqfilteralign_idl.h"
#include "support/perm_frames.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::ElementsAre;
using ITuning = IRadiokitChannelFilterTuning;
using IResult = IRadiokitChannelFilterTuningResult;

std::vector<long> ValuesIn(const com::Ptr<IResult>& result) {
  return {Get(result, &IResult::get_RxMixerValue), Get(result, &IResult::get_RxFilterValue),
          Get(result, &IResult::get_TxCutOffFreqValue)};
}

std::string RecordInfo(int index, int size) {
  return "EC 10: 000000 00 00 01  000D 0008" + sim::Be16(index) + sim::Be16(size);
}

class ChannelFilterTuningTest : public FeatureTest {
 protected:
  sim::Exchange& ExpectQuery() { return phone.Expect("EC 0F: 0000 00000008"); }
  sim::Exchange& ExpectRun() { return phone.Expect("EC 05: 0000"); }
  void ExpectZerosWritten(int index, int size) {
    phone.Expect(perm::WriteRequest(index, "00*" + std::to_string(size))).Reply(perm::kWritten);
    EXPECT_OK(feature->WriteIqFilterAlignResult(nullptr));
  }

  com::Ptr<ITuning> feature = Create<ITuning, RadiokitChannelFilterTuning>();
  com::Ptr<IResult> result;
};

TEST_F(ChannelFilterTuningTest, ARunGivesUnsignedValues) {
  ExpectRun().Reply("EC 06: 000000 00 00 02  0007 000C FFFE 0304 8000 0000  0007 000C 00*8");
  EXPECT_THAT(ValuesIn(Get(feature, &ITuning::RunIqFilterAlign)), ElementsAre(0xFFFE, 0x0304, 0x8000));

  const std::pair<int, HRESULT> kCases[] = {{0, 0x84050502}, {1, 0x84050504},   {2, 0x84050505},
                                            {3, 0x84050506}, {255, 0x84050507}, {4, 0x84050501}};
  for (const auto& [status, code] : kCases) {
    ExpectRun().Reply("EC 06: 000000" + sim::U8(status) + "00 00");
    EXPECT_HR(feature->RunIqFilterAlign(result.Put()), code);
  }
}

TEST_F(ChannelFilterTuningTest, ReadsAndWritesTheDefaultRecordOfAPhoneThatNamesNone) {
  ExpectQuery();
  phone.Expect(perm::ReadRequest(25, 4)).Reply(perm::ReadReply("FFE3 FF00"));
  result = Get(feature, &ITuning::ReadIqFilterAlignResult);
  EXPECT_THAT(ValuesIn(result), ElementsAre(-1, 3, -256));

  result->put_RxMixerValue(5);
  result->put_RxFilterValue(0x43);  // bit 6 must not reach the mixer value
  result->put_TxCutOffFreqValue(-2);
  phone.Expect(perm::WriteRequest(25, "00A3 FFFE 00*12")).Reply(perm::kWritten);
  EXPECT_OK(feature->WriteIqFilterAlignResult(result.Get()));
}

TEST_F(ChannelFilterTuningTest, AsksForTheRecordAgainOnlyAfterADetection) {
  ExpectQuery().Reply(RecordInfo(40, 32));
  phone.Expect(perm::ReadRequest(40, 32)).Reply(perm::ReadReply("00A3 0100 EE*28"));
  EXPECT_THAT(ValuesIn(Get(feature, &ITuning::ReadIqFilterAlignResult)), ElementsAre(5, 3, 256));
  host.RaiseDetectionEvent2({.flag1 = true});
  ExpectZerosWritten(40, 32);

  host.RaiseDetectionEvent2();
  ExpectQuery().Reply(RecordInfo(41, 8));
  ExpectZerosWritten(41, 8);

  host.RaiseDetectionEvent2({.flag1 = true, .flag3 = true});
  ExpectQuery().Reply("EC 10: 000000 01 00 01  000D 0008 0029 0008");
  ExpectZerosWritten(25, 16);
}

TEST_F(ChannelFilterTuningTest, AnUnauthenticatedQueryFailsAndStaysPending) {
  ExpectQuery().Reply("EC F0: 17 00");
  EXPECT_HR(feature->WriteIqFilterAlignResult(nullptr), 0x8403002E);
  ExpectQuery().Reply(RecordInfo(40, 4));
  ExpectZerosWritten(40, 4);
}

TEST_F(ChannelFilterTuningTest, AMissingRecordStillGivesAResultOfZeros) {
  ExpectQuery();
  phone.Expect(perm::ReadRequest(25, 4)).Reply(perm::kNotFound);
  EXPECT_HR(feature->ReadIqFilterAlignResult(result.Put()), 0x84050303);
  EXPECT_THAT(ValuesIn(result), ElementsAre(0, 0, 0));
}

TEST_F(ChannelFilterTuningTest, RefusesRecordsThatCannotHoldTheValues) {
  ExpectQuery().Reply(RecordInfo(40, 3));
  EXPECT_HR(feature->ReadIqFilterAlignResult(result.Put()), 0x84050300);
  EXPECT_HR(feature->WriteIqFilterAlignResult(nullptr), 0x84050301);

  host.RaiseDetectionEvent2();
  ExpectQuery().Reply(RecordInfo(40, 0xFFFF));
  phone.Expect(perm::ReadRequest(40, 0xFFFF)).Reply(perm::ReadReply("010203"));
  EXPECT_HR(feature->ReadIqFilterAlignResult(result.Put()), 0x84050300);
  EXPECT_TRUE(FAILED(feature->WriteIqFilterAlignResult(nullptr))) << "no frame is that long";
}

TEST_F(ChannelFilterTuningTest, AnUnreadableResultWritesNothing) {
  EXPECT_HR(feature->WriteIqFilterAlignResult(Foreign<IResult>(E_ACCESSDENIED).Get()), E_ACCESSDENIED);
}

}  // namespace
