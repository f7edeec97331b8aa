#include "kw_server/all_classes.h"
#include "kw_server/fixture.h"

namespace Xev::ServerApi {
namespace {

using SubBlocks = ServerTest;

struct Layout {
  std::unique_ptr<CIsiObject> (*create)();
  std::string bytes;
  std::string values;
  std::string defaults;
};

// The bytes decode to the values, even with another sub-block behind them, and encode back.
void Check(std::initializer_list<Layout> layouts) {
  for (const Layout& layout : layouts) {
    const std::unique_ptr<CIsiObject> object = layout.create();
    auto& element = dynamic_cast<CElementBase&>(*object);
    SCOPED_TRACE(element.GetInfo().name);
    EXPECT_EQ(Describe(element), layout.defaults);
    EXPECT_EQ(element.Decode(Hex(layout.bytes + " FF 04 FF FF")), Hex(layout.bytes).size());
    EXPECT_EQ(Describe(element), layout.values);
    EXPECT_EQ(Encoded(element), layout.bytes);
  }
}

template <class T>
std::string DecodeError(const std::string& bytes) {
  return ErrorOf([&] { T().SetData(Hex(bytes)); });
}

TEST_F(SubBlocks, Call) {
  using namespace Call;
  Check({
      {Create<COriginAddress>, "01 08 11 02 00 01 00 31", "17 2 '1'", "0 0 ?''"},
      {Create<COriginSubaddress>, "02 04 01 50", "[80]", "[]"},
      {Create<CDestinationAddress>, "03 0C 11 00 00 03 00 31 00 32 00 33", "17 0 '123'", "0 0 ?''"},
      {Create<CDestinationSubaddress>, "04 08 02 50 41 00 00 00", "[80 65]", "[]"},
      {Create<CDestinationPreAddress>, "05 08 02 01 00 31 00 00", "2 '1'", "1 ?''"},
      {Create<CDestinationPostAddress>, "06 04 02 00", "2 ''", "1 ?''"},
      {Create<CMode>, "07 04 01 00", "1 0", "0 1"},
      {Create<CCause>, "08 04 32 11", "3|2 17", "?0|0 0"},
      {Create<CStatus>, "0A 04 08 00", "8", "0"},
      {Create<CReleaseInfo>, "0D 04 02 03", "2 3", "1 128"},
      {Create<COriginInfo>, "0E 0C 01 02 03 04 05 01 00 41 00 00", "1 2 3 4 5 'A'", "0 1 0 0 ?0 ?''"},
      {Create<CTimer>, "17 08 02 00 00 01 00 02", "2 65538", "0 ?0"},
      {Create<CDtmfBcdString>, "19 0C 02 00 00 06 21 43 F5 00 00 00", "2 '12345F'", "1 ?''"},
      {Create<CEmergencyNumberInfo>, "1B 0C 01 02 00 02 00 31 00 32 00 00", "1 2 '12'", "?0 0 ?''"},
      {Create<CKodiakPoc_005_004>, "22 04 01 02", "1 2", "?0 ?0"},
      {Create<CDestinationUri_006_000>, "24 08 03 02 00 61 00 62", "3 'ab'", "0 ?''"},
      {Create<COriginUri_006_000>, "25 08 03 01 00 61 00 00", "3 'a'", "0 ?''"},
      {Create<CSystemInfo_006_000>, "27 04 01 02", "1 2", "0 0"},
      {Create<CVoipTimer_006_000>, "29 08 01 00 00 00 00 09", "1 9", "0 ?0"},
      {Create<CRedirectingUri_007_000>, "2A 08 03 01 00 61 00 00", "3 'a'", "0 ?''"},
      {Create<CSecurityInfo_007_008>, "33 04 A5 00", "10|5", "?0|1"},
      {Create<CMediaInfo_007_012>, "35 04 02 00", "2", "1"},
      {Create<CSimId_007_029>, "3A 04 01 02", "258", "?0"},
      {Create<CGsmRedirectingAddress>, "A4 08 01 02 00 00 00 00", "1 2 ''", "0 0 ?''"},
      {Create<CGsmRedirectingSubaddress>, "A5 04 00 00", "[]", "[]"},
      {Create<CGsmDiagnostics>, "A9 04 05 00", "5", "0"},
      {Create<CGsmSsDiagnostics>, "AA 04 05 00", "5", "1"},
      {Create<CGsmNewDestination>, "AB 08 01 02 00 01 00 39", "1 2 '9'", "0 0 ?''"},
      {Create<CGsmCauseOfNoCli>, "BC 04 05 00", "5", "1"},
      {Create<CGsmMmCause>, "BD 04 05 00", "5", "2"},
      {Create<CGsmEventInfo>, "BE 04 01 02", "1 2", "?0 0"},
      {Create<CGsmDetailedCause>, "BF 04 01 07", "[7]", "[]"},
      {Create<CallShared::CSharedUserToUser_007_000>, "E6 08 02 03 02 09 08 00", "2 3 [9 8]", "1 1 []"},
  });
}

TEST_F(SubBlocks, CommonDspTest) {
  using namespace CommonDspTest;
  Check({
      {Create<CCTestSbPaInfo_000_001>, "00 00 00 10 00 03 00 02 00 05 41 42 00 00 00 00", "3 2 5 'AB'",
       "0 1 ?0 ?''"},
      {Create<CCTestSbPaBiasInfo_000_001>, "00 01 00 10 00 03 00 02 01 00 00 05 00 06 00 07", "3 2 256 5 6 7",
       "0 1 ?0 ?0 ?0 ?0"},
      {Create<CCTestSbTevlaIqFilterResult_000_010>, "00 07 00 0C 01 02 00 04 00 06 00 00", "258 4 6",
       "?0 ?0 ?0"},
      {Create<CCTestSbGsmBandRecordInfo_000_014>,
       "00 0A 00 1C 00 01 00 02 00 03 00 04 00 05 00 06 00 07 00 08 00 09 00 0A 00 0B 00 00",
       "1 2 3 4 5 6 7 8 9 10 11", "0 ?0 ?0 ?0 ?0 ?0 ?0 ?0 ?0 ?0 ?0"},
      {Create<CCTestSbGsmCommRecordInfo_000_014>, "00 0B 00 10 00 01 00 02 00 03 00 04 00 05 00 06",
       "1 2 3 4 5 6", "?0 ?0 ?0 ?0 ?0 ?0"},
      {Create<CCTestSbWcdmaBandRecordInfo_000_017>,
       "00 0C 00 14 00 01 00 02 00 03 00 04 00 05 00 06 00 07 00 00", "1 2 3 4 5 6 7", "0 ?0 ?0 ?0 ?0 ?0 ?0"},
      {Create<CCTestSbTevlaCommonRecordInfo_000_017>, "00 0D 00 08 00 18 00 54", "24 84", "?0 ?0"},
      {Create<CCTestSbAntennaMeasGsmSetup_000_019>, "00 10 00 08 00 3E 00 02", "62 2", "?0 1"},
      {Create<CCTestSbAntennaMeasResult_000_019>, "00 11 00 08 00 02 FF C0", "2 -64", "1 ?0"},
      {Create<CCTestSbAntennaForceSetup_000_020>, "00 12 00 08 00 02 00 00", "2", "1"},
      {Create<CCTestSbAntennaMeasWcdmaSetup_000_019>, "00 13 00 08 29 CC 00 02", "10700 2", "?0 1"},
      {Create<CCTestSbGsmFeatureInfo_000_025>, "00 16 00 08 00 01 00 02", "65538", "1"},
  });
}

TEST_F(SubBlocks, OtherServers) {
  Check({
      {Create<NetModem::CNetTestCarrierParam>, "05 08 00 64 01 02 07 00", "100 1 2 7", "?0 ?0 0 0"},
      {Create<NetModem::CNetTestWcdmaParams>, "2D 08 00 64 01 02 03 04", "100 258 3 4", "?0 ?0 ?0 0"},
      {Create<Net_frozen::CTestCarrierParam>, "05 08 00 64 01 02 00 00", "100 1 2", "?0 0 0"},
      {Create<Net_frozen::CTestWcdmaParams>, "2D 08 00 64 01 02 03 00", "100 258 3", "?0 ?0 0"},
      {Create<Perm::CSbPmRequestId>, "05 04 07 00", "7", "?0"},
      {Create<GsmDspTest::CTestDspRssiPar_000_001>, "FF C0", "-64", "?0"},
  });
}

TEST_F(SubBlocks, EverythingAfterTheLastFieldMustBeZero) {
  using namespace CommonDspTest;
  const struct {
    std::string (*decode)(const std::string&);
    std::string bytes;
    std::string outcome;
  } cases[] = {
      {DecodeError<Call::CStatus>, "0A 04 08 FF", "84030012 Call::CStatus::Decode()"},
      {DecodeError<Call::COriginSubaddress>, "02 04 00 FF", "84030012 Call::COriginSubaddress::Decode()"},
      {DecodeError<Call::CMode>, "07 08 01 00 00 00 00 01", "84030012 Call::CMode::Decode()"},
      {DecodeError<CCTestSbTevlaIqFilterResult_000_010>, "00 07 00 0C 01 02 00 04 00 06 00 01",
       "84030012 CommonDspTest::CCTestSbTevlaIqFilterResult_000_010::Decode()"},
      {DecodeError<CCTestSbPaInfo_000_001>, "00 00 00 10 00 03 00 02 00 05 41 42 00 00 00 FF",
       "84030012 CommonDspTest::CCTestSbPaInfo_000_001::Decode()"},
      {DecodeError<Perm::CSbPmData>, "00 00 00 00 00 00 00 10 00 00 00 01 07 00 01 00",
       "84030012 Perm::CSbPmData::Decode()"},
      // Fill between two fields is not looked at.
      {DecodeError<Perm::CSbPmData>, "00 FF FF FF 00 00 00 10 00 00 00 01 07 00 00 00", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.decode(c.bytes), c.outcome) << c.bytes;
}

TEST_F(SubBlocks, AVendorNameNeverRunsIntoTheNextSubBlock) {
  CommonDspTest::CCTestSbPaInfo_000_001 info;
  EXPECT_EQ(info.Decode(Hex("00 00 00 0C 00 00 00 01 00 05 41 42 43 44")), 12u);
  EXPECT_EQ(info.GetVendorStr(), u"AB");
  EXPECT_EQ(ErrorOf([&] { info.Decode(Hex("00 00 00 04 00 00 00 01 00 05 41 42 43 44")); }),
            "84030012 CommonDspTest::CCTestSbPaInfo_000_001::Decode()");
}

TEST_F(SubBlocks, AnAddressHasAtMost123Characters) {
  const auto address = [](size_t size) {
    return Call::CDestinationAddress(0, 0, std::u16string(size, u'1'));
  };
  EXPECT_EQ(address(123).Encode()->size(), 252u);
  EXPECT_EQ(Encoded(address(124)), "84030021 Call::CDestinationAddress::Encode()");
  EXPECT_EQ(Encoded(address(256)), "8403001E Call::CDestinationAddress::Encode()");
}

TEST_F(SubBlocks, AnOddNumberOfDtmfDigitsIsRoundedUp) {
  EXPECT_EQ(Encoded(Call::CDtmfBcdString(1, u"123")), "19 08 01 00 00 04 21 F3");
  Call::CDtmfBcdString digits;
  digits.Decode(Hex("19 08 01 00 00 03 21 F3"));
  EXPECT_EQ(Describe(digits), "1 '123F'");
}

TEST_F(SubBlocks, RecordDataHasItsOwnHeaderAndCannotBeEncoded) {
  using Perm::CSbPmData;
  EXPECT_EQ(DecodeError<CSbPmData>("00 00 00 00 00 00 00 0C 00 01 00 00"), "84030008 65536 65535");
  EXPECT_EQ(DecodeError<CSbPmData>("00 00 00 00 00 01 00 0C 00 00 00 00"),
            "84030015 Perm::CSbPmData::Decode() 65548 12");
  EXPECT_EQ(DecodeError<CSbPmData>("00 00 00 00 00 00 00 10 00 00 00 00 00 00 00 01"),
            "84030012 Perm::CSbPmData::Decode()");
  EXPECT_EQ(Encoded(CSbPmData()), "8403001C Perm::CSbPmData::Encode() 32-bit sub block IDs");
}

}  // namespace
}  // namespace Xev::ServerApi
