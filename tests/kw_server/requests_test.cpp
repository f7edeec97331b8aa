#include "kw_server/all_classes.h"
#include "kw_server/fixture.h"

namespace Xev::ServerApi {
namespace {

using Requests = ServerTest;

TEST_F(Requests, AsTheyAreConstructed) {
  const std::pair<std::string, const char*> cases[] = {
      {Encoded(Net::CCommIsiVersionGetReq()), "00 00 10 0A 00 06 00 00 00 F0 12 00"},
      {Encoded(Gpds::CCommIsiVersionGetReq()), "00 00 10 31 00 06 00 00 00 F0 12 00"},
      {Encoded(CommonDspTest::CCommIsiVersionGetReq()), "00 00 10 EC 00 06 00 00 00 F0 12 00"},
      {Encoded(NetModem::CNetTestCarrierReq(1)), "00 00 10 C8 00 06 00 00 00 11 01 00"},
      {Encoded(NetModem::CNetCsControlReq()), "00 00 10 C8 00 06 00 00 00 0D 02 00"},
      {Encoded(NetModem::CNetCsStateReq()), "00 00 10 C8 00 04 00 00 00 3A"},
      {Encoded(Net_frozen::CTestCarrierReq(1)), "00 00 10 0A 00 06 00 00 00 11 01 00"},
      {Encoded(Gpds::CAttachReq(1)), "00 00 10 31 00 05 00 00 00 13 01"},
      {Encoded(Gpds::CAttachReq(256)), "84030024 Gpds::CAttachReq::GetData() 256 8"},
      {Encoded(Gpds::CDetachReq_000_000()), "00 00 10 31 00 04 00 00 00 16"},
      {Encoded(Gpds::CDetachReq_016_001()), "00 00 10 31 00 06 00 00 00 16 00 00"},
      {Encoded(Call::CCreateReq()), "84030003 Call::CCreateReq::GetData()"},
      {Encoded(Call::CReleaseReq()), "84030003 Call::CReleaseReq::GetData()"},
      {Encoded(Call::CReleaseReq(1, {})), "84030003 Call::CCause::Encode()"},
      {Encoded(CommonDspTest::CCTestPaInfoReq()), "84030003 CommonDspTest::CCTestPaInfoReq::GetData()"},
      {Encoded(CommonDspTest::CCTestIqFiltAlignReq()), "00 00 10 EC 00 06 00 00 00 05 00 00"},
      {Encoded(CommonDspTest::CCTestMeasurementReq()), "00 00 10 EC 00 06 00 00 00 07 00 00"},
      {Encoded(CommonDspTest::CCTestMuxCtrlReq()), "00 00 10 EC 00 06 00 00 00 09 00 01"},
      {Encoded(CommonDspTest::CCTestCdspInfoQueryReq()), "00 00 10 EC 00 0A 00 00 00 0F 00 00 00 00 00 01"},
      {Encoded(CommonDspTest::CCTestAntennaControlReq()), "00 00 10 EC 00 0A 00 00 00 15 00 00 00 01 00 00"},
      {Encoded(Perm::CPmRecordReadReq(1, 24, 0x10002, 84)),
       "00 00 10 23 00 12 00 00 00 04 00 01 00 18 00 00 00 01 00 02 00 00 00 54"},
      {Encoded(Perm::CPmRecordReadReq()), "84030003 Perm::CPmRecordReadReq::GetData()"},
      {Encoded(Perm::CPmRecordWriteReq(1, 12)),
       "00 00 10 23 00 0E 00 00 00 02 00 01 00 0C 00 00 00 00 00 00"},
      {Encoded(GsmDspTest::CTestRssiRead()), "00 00 10 F1 00 06 00 00 00 0A 00 00"},
      {Encoded(GsmDspTest::CTestRfControlStop()), "00 00 10 F1 00 04 00 00 00 0F"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(Requests, NetworkServers) {
  NetModem::CNetTestCarrierReq carrier(0);
  carrier.AddCarrierParam({0x64, 1, 2, 7});
  EXPECT_EQ(Encoded(carrier), "00 00 10 C8 00 0E 00 00 00 11 00 01 05 08 00 64 01 02 07 00");

  Net_frozen::CTestCarrierReq frozen(0);
  frozen.AddWcdmaParams({0x1234, 0x5678, 9});
  frozen.AddCarrierParam({0x164, 1, 2});
  EXPECT_EQ(Encoded(frozen),
            "00 00 10 0A 00 16 00 00 00 11 00 02 05 08 01 64 01 02 00 00 2D 08 12 34 56 78 09 00");

  NetModem::CNetCsControlReq control;
  control.SetOperation(1);
  EXPECT_EQ(Encoded(control), "00 00 10 C8 00 06 00 00 00 0D 01 00");
}

TEST_F(Requests, DiallingWritesTheListsInTheirOwnOrder) {
  Call::COriginSubaddress origin;
  origin.AddSubaddressByte(0x39);
  Call::CDestinationSubaddress destination;
  destination.AddSubaddressByte(0x50);
  destination.AddSubaddressByte(0x41);

  Call::CCreateReq request(0, Call::CMode(1, 0));
  request.AddOriginSubaddress(origin);
  request.AddDestinationSubaddress(destination);
  request.AddDestinationAddress({0x11, 0, u"12"});
  EXPECT_EQ(Encoded(request),
            "00 00 10 01 00 22 00 00 00 01 00 04 07 04 01 00 03 0C 11 00 00 02 00 31 00 32 00 00 "
            "04 08 02 50 41 00 00 00 02 04 01 39");
}

TEST_F(Requests, AnsweringAndReleasing) {
  Call::CAnswerReq answer;
  answer.SetCallId(1);
  EXPECT_EQ(Encoded(answer), "00 00 10 01 00 06 00 00 00 07 01 00");

  Call::CCause cause;
  cause.SetCauseType(1);
  cause.SetCause(0x10);
  EXPECT_EQ(Encoded(Call::CReleaseReq(2, cause)), "00 00 10 01 00 0A 00 00 00 09 02 01 08 04 01 10");
  cause.SetFirstField(0x13);
  cause.SetCauseType(0x42);
  EXPECT_EQ(Encoded(cause), "08 04 32 10");
}

TEST_F(Requests, CommonDspTest) {
  using namespace CommonDspTest;
  CCTestPaInfoReq paInfo;
  paInfo.SetUpdatePm(0);
  EXPECT_EQ(Encoded(paInfo), "00 00 10 EC 00 0A 00 00 00 01 00 01 00 00 00 00");
  paInfo.SetFirstField(3);
  paInfo.SetUpdatePm(1);
  paInfo.AddSubBlockId(0);
  paInfo.AddSubBlockId(1);
  EXPECT_EQ(Encoded(paInfo), "00 00 10 EC 00 0E 00 00 00 01 00 03 00 01 00 02 00 00 00 01");

  CCTestMeasurementReq measurement;
  measurement.SetMeasurementType(2);
  EXPECT_EQ(Encoded(measurement), "00 00 10 EC 00 06 00 00 00 07 00 02");

  CCTestMuxCtrlReq mux;
  mux.SetRoute(0x103);
  EXPECT_EQ(Encoded(mux), "00 00 10 EC 00 06 00 00 00 09 01 03");

  CCTestCdspInfoQueryReq query;
  query.SetQueryType(8);
  EXPECT_EQ(Encoded(query), "00 00 10 EC 00 0A 00 00 00 0F 00 00 00 00 00 08");
}

TEST_F(Requests, AntennaControl) {
  using namespace CommonDspTest;
  CCTestSbAntennaForceSetup_000_020 force;
  force.SetAntennaState(2);
  CCTestSbAntennaMeasWcdmaSetup_000_019 wcdma;
  wcdma.SetChannel(10700);
  wcdma.SetBand(4);
  CCTestSbAntennaMeasGsmSetup_000_019 gsm;
  gsm.SetChannel(62);

  CCTestAntennaControlReq request;
  request.SetOperation(4);
  request.AddSetup(force);
  request.AddSetup(wcdma);
  request.AddSetup(gsm);
  EXPECT_EQ(Encoded(request),
            "00 00 10 EC 00 22 00 00 00 15 00 00 00 04 00 03 "
            "00 10 00 08 00 3E 00 01 00 13 00 08 29 CC 00 04 00 12 00 08 00 02 00 00");

  gsm.SetChannel(65536);
  EXPECT_EQ(Encoded(gsm), "84030024 CommonDspTest::CCTestSbAntennaMeasGsmSetup_000_019::Encode() 65536 16");
}

TEST_F(Requests, ARecordIsWrittenWithoutPadding) {
  Perm::CPmRecordWriteReq request(1, 12);
  request.AddData(0x12);
  request.AddData(0x34);
  EXPECT_EQ(Encoded(request), "00 00 10 23 00 10 00 00 00 02 00 01 00 0C 00 00 00 00 00 02 12 34");
  request.AddData(256);
  EXPECT_EQ(Encoded(request), "84030024 Perm::CPmRecordWriteReq::GetData() 256 8");
}

TEST_F(Requests, GsmReceptionReportsAMissingFieldBeforeABadValue) {
  GsmDspTest::CTestRfRxControl request;
  request.SetFirstField(1);
  request.SetSecondField(62);
  request.SetThirdField(63);
  request.SetFourthField(32768);
  EXPECT_EQ(Encoded(request), "84030003 GsmDspTest::CTestRfRxControl::GetData()");
  request.SetFifthField(5);
  EXPECT_EQ(Encoded(request), "84030023 GsmDspTest::CTestRfRxControl::GetData() 32768 16");
  request.SetFourthField(-2);
  EXPECT_EQ(Encoded(request), "00 00 10 F1 00 10 00 00 00 11 00 01 00 3E 00 3F FF FE 00 05 00 00");
}

TEST_F(Requests, CannotBeDecoded) {
  Gpds::CAttachReq request(1);
  const Bytes frame = *request.GetData();
  EXPECT_EQ(ErrorOf([&] { request.SetData(frame); }), "84030005");
  EXPECT_EQ(OriginOf([&] { request.SetData(frame); }), "helpers\\vka_impl(371) : Error: ");
  EXPECT_FALSE(request.TrySetData(frame));
  EXPECT_EQ(request.GetMessageType(), 5);
}

}  // namespace
}  // namespace Xev::ServerApi
