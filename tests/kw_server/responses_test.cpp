#include "helpers/decoder.h"
#include "kw_server/all_classes.h"
#include "kw_server/fixture.h"

namespace Xev::ServerApi {
namespace {

using Responses = ServerTest;
using Values = std::vector<int64_t>;

Values Of(auto... values) { return {static_cast<int64_t>(values)...}; }

TEST_F(Responses, NetworkAndPacketData) {
  const auto version = Decoded<Net::CCommIsiVersionGetResp>("F0 13 0F 01 00 00 00");
  EXPECT_EQ(Of(version.GetIsiVersionZzz(), version.GetIsiVersionYyy()), Of(15, 1));
  EXPECT_EQ(Decoded<NetModem::CNetTestCarrierResp_000_000>("12 02").GetStatus(), 2);
  EXPECT_EQ(Decoded<Net_frozen::CTestCarrierResp_000_000>("12 01").GetStatus(), 1);
  EXPECT_EQ(Decoded<NetModem::CNetCsControlResp>("0E 01 02 03").GetStatus(), 2);

  const auto state = Decoded<NetModem::CNetCsStateResp_007_000>("3B 01 02 03");
  EXPECT_EQ(Of(state.GetStatus(), state.GetCsState(), state.GetOperationMode()), Of(1, 2, 3));
  const auto attach = Decoded<Gpds::CAttachResp>("14 03 05 07");
  EXPECT_EQ(Of(attach.GetStatus(), attach.GetCause(), attach.GetResult()), Of(3, 5, 7));
  const auto detach = Decoded<Gpds::CDetachResp>("17 03 02 FF FF");  // with trailing bytes
  EXPECT_EQ(Of(detach.GetStatus(), detach.GetResult()), Of(3, 2));
}

TEST_F(Responses, CallReplies) {
  using namespace Call;
  const auto created = Decoded<CCreateResp>("02 05 03 08 04 01 10 3A 04 00 01 08 04 01 11");
  EXPECT_EQ(Of(created.GetCallId(), created.GetCauseCount()), Of(5, 2));
  EXPECT_EQ(Of(created.GetCause(0).GetCause(), created.GetCause(1).GetCause()), Of(16, 17));
  EXPECT_EQ(ErrorOf([&] { created.GetCause(2); }), "84030002 Call::CCreateResp::GetCause() 2 1");

  EXPECT_EQ(Outcome<CAnswerResp>("08 01 01 08 04 01 10"), "1 CCause{0|1 16}");
  EXPECT_EQ(ErrorOf([] { Decoded<CReleaseResp>("0A 01 00").GetCause(0); }),
            "84030001 Call::CReleaseResp::GetCause() 0");
}

TEST_F(Responses, CallIndications) {
  using namespace Call;
  const auto coming = Decoded<CComingInd>("03 09 02 07 04 02 00 08 04 01 10");
  EXPECT_EQ(Of(coming.GetCallId(), coming.GetMode().GetMode(), coming.GetCause(0).GetCause()), Of(9, 2, 16));
  const auto release = Decoded<CReleaseInd>("0B 02 01 08 04 01 10");
  EXPECT_EQ(Of(release.GetCallId(), release.GetCause().GetCause()), Of(2, 16));
  const auto ended = Decoded<CTerminatedInd_000_000>("0C 03 02 08 04 01 11 07 04 02 00");
  EXPECT_EQ(Of(ended.GetCallId(), ended.GetCause().GetCause(), ended.GetMode().GetMode()), Of(3, 17, 2));

  const auto status = Decoded<CStatusInd_000_000>("0F 04 03 0A 04 08 00 07 04 02 00 08 04 01 12");
  EXPECT_EQ(Of(status.GetCallId(), status.GetStatus().GetStatus(), status.GetMode().GetMode()), Of(4, 8, 2));
  EXPECT_EQ(status.GetCause(0).GetCause(), 18);
  EXPECT_EQ(Decoded<CStatusInd_000_000>("0F 04 02 0A 04 08 00 07 04 02 00 08 04 01 12").GetCauseCount(), 0u);
}

// The ids that may follow `start`, whose count leaves room for one more sub-block.
template <class T>
std::string AcceptedIds(const std::string& start) {
  Bytes accepted;
  for (unsigned id = 0; id <= UINT8_MAX; ++id) {
    if (!Outcome<T>(start + sim::U8(id) + "08 00*6").starts_with("8403000F")) accepted.push_back(id);
  }
  return ToHex(accepted);
}

TEST_F(Responses, EachTakesOnlyItsOwnSubBlocks) {
  using namespace Call;
  EXPECT_EQ(AcceptedIds<CCreateResp>("02 01 01"), "08 3A");
  EXPECT_EQ(AcceptedIds<CAnswerResp>("08 01 01"), "08");
  EXPECT_EQ(AcceptedIds<CReleaseResp>("0A 01 01"), "08");
  EXPECT_EQ(AcceptedIds<CComingInd>("03 01 02 07 04 01 00"),
            "01 02 03 04 08 0E 22 24 25 27 2A 33 35 3A A4 A5 BC E6");
  EXPECT_EQ(AcceptedIds<CReleaseInd>("0B 01 02 08 04 01 10"), "0D 17 22 27 29 33 35 3A A9 AA AB");
  EXPECT_EQ(AcceptedIds<CTerminatedInd_000_000>("0C 01 03 08 04 01 10 07 04 01 00"), "17 A9 AA AB BD");
  EXPECT_EQ(AcceptedIds<CStatusInd_000_000>("0F 01 03 0A 04 08 00 07 04 01 00"),
            "01 02 03 04 05 06 08 0E 19 1B A4 A5 BE BF");

  using namespace CommonDspTest;
  EXPECT_EQ(AcceptedIds<CCTestPaInfoResp>("02 00 00 00 00 00 01 00"), "00 01");
  EXPECT_EQ(AcceptedIds<CCTestIqFiltAlignResp>("06 00 00 00 00 00 01 00"), "07");
  EXPECT_EQ(AcceptedIds<CCTestCdspInfoQueryResp>("10 00 00 00 00 00 01 00"), "0A 0B 0C 0D 16");
  EXPECT_EQ(AcceptedIds<CCTestAntennaControlResp>("16 00 00 00 00 00 01 00"), "11");
  EXPECT_EQ(AcceptedIds<Perm::CPmRecordWriteResp>("03 00 01"), "05");
  EXPECT_EQ(AcceptedIds<Perm::CPmRecordReadResp>("05 00 01"), "00");
}

TEST_F(Responses, PowerAmplifierInfo) {
  const auto reply = Decoded<CommonDspTest::CCTestPaInfoResp>(
      "02 00 00 00 09 00 02 "
      "00 01 00 10 00 04 00 08 00 0A 00 0B 00 0C 00 0D 00 00 00 10 00 03 00 02 01 05 41 42 00 00 00 00");
  EXPECT_EQ(reply.GetStatus(), 9);
  EXPECT_EQ(Of(reply.GetCTestSbPaInfo_000_001Count(), reply.GetCTestSbPaBiasInfo_000_001Count()), Of(1, 1));

  const auto& chip = reply.GetCTestSbPaInfo_000_001(0);
  EXPECT_EQ(Of(chip.GetStatus(), chip.GetSystem(), chip.GetVersion()), Of(3, 2, 261));
  EXPECT_EQ(chip.GetVendorStr(), u"AB");
  const auto& bias = reply.GetCTestSbPaBiasInfo_000_001(0);
  EXPECT_EQ(Of(bias.GetStatus(), bias.GetSystem(), bias.GetBias1Const(), bias.GetBias1Current(),
               bias.GetBias2DefaultDac(), bias.GetTargetValue()),
            Of(4, 8, 10, 11, 12, 13));
  EXPECT_EQ(ErrorOf([&] { reply.GetCTestSbPaInfo_000_001(1); }),
            "84030002 CommonDspTest::CCTestPaInfoResp::GetCTestSbPaInfo_000_001() 1 0");
}

TEST_F(Responses, OtherDspTests) {
  using namespace CommonDspTest;
  const auto aligned =
      Decoded<CCTestIqFiltAlignResp>("06 FF FF FF 02 FF 01 00 07 00 0C 01 02 03 04 05 06 00 00");
  const auto& filter = aligned.GetCTestSbTevlaIqFilterResult_000_010(0);
  EXPECT_EQ(Of(aligned.GetStatus(), filter.GetRxMixerValue(), filter.GetRxFilterValue(),
               filter.GetTxCutOffFreqValue()),
            Of(2, 0x0102, 0x0304, 0x0506));

  const auto queried = Decoded<CCTestCdspInfoQueryResp>(
      "10 00 00 00 03 FF 02 00 16 00 08 00 00 00 01 00 0D 00 08 00 18 00 54");
  const auto& record = queried.GetCTestSbTevlaCommonRecordInfo_000_017(0);
  EXPECT_EQ(Of(queried.GetStatus(), record.GetRfic(), record.GetRficLen()), Of(3, 24, 84));

  const auto antennas = Decoded<CCTestAntennaControlResp>("16 00 00 00 04 00 01 00 11 00 08 00 02 FF C0");
  const auto& result = antennas.GetCTestSbAntennaMeasResult_000_019(0);
  EXPECT_EQ(Of(antennas.GetStatus(), result.GetAntennaState(), result.GetRssiLevel()), Of(4, 2, -64));

  const auto measured = Decoded<CCTestMeasurementResp>("08 FF 01 01 72");
  EXPECT_EQ(Of(measured.GetStatus(), measured.GetAdcValue()), Of(1, 370));
  EXPECT_EQ(Decoded<CCTestMuxCtrlResp>("0A FF 05").GetStatus(), 5);
}

TEST_F(Responses, PermanentMemory) {
  const auto read =
      Decoded<Perm::CPmRecordReadResp>("05 03 01 00 00 00 00 00 00 00 10 00 00 00 02 AB CD 00 00");
  const Perm::CSbPmData data = read.GetSbPmData(0);
  EXPECT_EQ(Of(read.GetStatus(), read.GetSbPmDataCount()), Of(3, 1));
  EXPECT_EQ(Of(data.GetDataCount(), data.GetData(0), data.GetData(1)), Of(2, 0xAB, 0xCD));
  EXPECT_EQ(ErrorOf([&] { data.GetData(2); }), "84030002 Perm::CSbPmData::GetData() 2 1");
  EXPECT_EQ(Outcome<Perm::CPmRecordWriteResp>("03 02 01 05 04 07 00"), "2 CSbPmRequestId{7}");
}

TEST_F(Responses, GsmRepliesCarryTheIdOfTheirRequest) {
  using namespace GsmDspTest;
  EXPECT_EQ(Decoded<CTestRssiReadResp>("0A FF C0").GetRssi_000_001().GetRssiLevel(), -64);
  EXPECT_EQ(Outcome<CTestRfControlStopResp>("0F"), "");
  EXPECT_EQ(Outcome<CTestRfRxControlResp>("11"), "");
}

TEST_F(Responses, Malformed) {
  using namespace Call;
  const std::pair<std::string, const char*> cases[] = {
      {Outcome<Gpds::CDetachResp>("14 00 05"), "84030013 Gpds::CDetachResp::SetData() 23 20"},
      {Outcome<Gpds::CAttachResp>("14 00 05"), "84030016 Gpds::CAttachResp::SetData()"},
      {Outcome<GsmDspTest::CTestRssiReadResp>("0A"),
       "84030016 GsmDspTest::CTestDspRssiPar_000_001::Decode()"},
      {Outcome<CCreateResp>("02 01 02 08 04 01 10"), "84030010 Call::CCreateResp::SetData()"},
      {Outcome<CCreateResp>("02 01 01 08 08 01 10"), "84030015 Call::CCause::Decode() 8 4"},
      {Outcome<CCreateResp>("02 01 FF 08 00 01 10"), "84030012 Call::CCause::Decode()"},
      {Outcome<CComingInd>("03 01 01 08 04 01 10"), "8403000F Call::CMode::Decode() 8"},
      {Outcome<CComingInd>("03 01 00 07 04 01 00"), "84030008 -1 65535"},
      {Outcome<CStatusInd_000_000>("0F 01 01 0A 04 08 00 07 04 01 00"), "84030008 -1 65535"},
      {Outcome<CommonDspTest::CCTestPaInfoResp>("02 00 00 00 00 01 00"),
       "84030010 CommonDspTest::CCTestPaInfoResp::SetData()"},
      {Outcome<CommonDspTest::CCTestAntennaControlResp>("16 00 00 00 00 01 00"),
       "84030010 CommonDspTest::CCTestAntennaControlResp::SetData()"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(Responses, EveryOneSurfacesItsServersRefusals) {
  for (const IsiClass& isiClass : kAllClasses) {
    const std::unique_ptr<CIsiObject> object = isiClass.create();
    const std::string_view name = isiClass.name;
    const bool isRefusal = name.find("::CCommS") != name.npos || name.find("::CCommIsa") != name.npos;
    if (isRefusal || !dynamic_cast<CResponseBase*>(object.get())) continue;

    SCOPED_TRACE(isiClass.name);
    const uint8_t resource = object->GetInfo().server.resource;
    const auto error = [&](const char* body) {
      return ErrorOf([&] { object->SetData(Reply(resource, body)); });
    };
    EXPECT_EQ(error("F0 01 11 02 00 00 00"), "8403002C " + std::to_string(resource) + " 17 2");
    EXPECT_EQ(error("F0 14 16 00 00 00 00"), "8403002D " + std::to_string(resource) + " 22");
    EXPECT_EQ(error("F0 17 00"), "8403002E");
  }
}

TEST_F(Responses, OtherCommonMessagesFailOnTheirIds) {
  for (const char* body : {"F0", "F0 12 00", "F0 01 11 00", "F0 14 16", "F0 17"}) {
    EXPECT_EQ(Outcome<Gpds::CDetachResp>(body), "84030013 Gpds::CDetachResp::SetData() 23 240") << body;
  }
  EXPECT_EQ(Outcome<Gpds::CCommIsiVersionGetResp>("F0 12 00"),
            "84030014 Gpds::CCommIsiVersionGetResp::SetData() 19 18");
  EXPECT_EQ(ErrorOf([] { Gpds::CDetachResp().SetData(Reply(0x0A, "F0 17 00")); }),
            "8403000C Gpds::CDetachResp::SetData() 49 10");
}

TEST_F(Responses, TrySetDataIsFalseOnlyForAnotherMessage) {
  const std::pair<Bytes, bool> cases[] = {
      {Reply(0x31, "F0 13 10 01"), true},  {Hex("00 10 00 31 00 01 00"), false},
      {Reply(0x0A, "F0 13 10 01"), false}, {Reply(0x31, "14 00 00 00"), false},
      {Reply(0x31, "F0 12 00"), false},    {Reply(0x31, "F0 13 10"), true},
      {Reply(0x31, "F0 17 00"), true},     {Hex("00 10 00 31 00 09 00 00 07 14"), true},
  };
  for (const auto& [frame, isIt] : cases) {
    Gpds::CCommIsiVersionGetResp reply;
    EXPECT_EQ(reply.TrySetData(frame), isIt) << ToHex(frame);
    EXPECT_EQ(*reply.GetData(), frame);
  }
}

TEST_F(Responses, AHalfDecodedOneGivesOnlyWhatWasWhole) {
  auto version = Decoded<Net::CCommIsiVersionGetResp>("F0 13 0F 01");
  ASSERT_TRUE(version.TrySetData(Reply(0x0A, "F0 13 10")));
  EXPECT_EQ(ErrorOf([&] { version.GetIsiVersionZzz(); }),
            "84030003 Net::CCommIsiVersionGetResp::GetIsiVersionZzz");

  auto coming = Decoded<Call::CComingInd>("03 01 02 07 04 01 00 08 04 01 10");
  ASSERT_TRUE(coming.TrySetData(Reply(0x01, "03 05 03 07 04 02 00 08 04 01 11 08 04 01")));
  EXPECT_EQ(Describe(coming), "5 CMode{2 0} CCause{0|1 17}");

  Call::CTerminatedInd_000_000 ended;
  ASSERT_TRUE(ended.TrySetData(Reply(0x01, "0C 03 02 08 04 01 11 07 04 02")));
  EXPECT_EQ(ended.GetCause().GetCause(), 17);
  EXPECT_EQ(ErrorOf([&] { ended.GetMode(); }), "84030003 Call::CTerminatedInd_000_000::GetMode");
}

TEST_F(Responses, ADerivedClassCanBringItsOwnDecoder) {
  struct CWithoutCount : Call::CStatusInd_000_000 {
    void SetData(ByteView bytes) override {
      CDecoder decoder(FullName("SetData()"), GetVersion(), CodingMode::kMessage, bytes,
                       kInfo.server.resource);
      Reset(decoder.GetVersion());
      decoder.ReadU8();
      decoder.ExpectMessageId(ByteOrder::kBigEndian, 8, kInfo.id);
      callId_ = decoder.ReadU8();
      ReadEmbedded(status_, decoder);
      ReadEmbedded(mode_, decoder);
      while (decoder.GetRemaining() > 0) lists_.ReadSubBlock(decoder.Peek(8), decoder);
    }
  };
  EXPECT_EQ(Outcome<CWithoutCount>("0F 04 0A 04 08 00 07 04 02 00 08 04 01 12"),
            "4 CStatus{8} CMode{2 0} CCause{0|1 18}");
}

}  // namespace
}  // namespace Xev::ServerApi
