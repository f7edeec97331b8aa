#include "fixture.h"

namespace chipset_test {
namespace {

const IID kVersion1 = __uuidof(IRfChipsetApiMessaging);
const IID kVersion2 = __uuidof(IRfChipsetApiMessaging2);
const IID kVersion3 = __uuidof(IRfChipsetApiMessaging3);

// One value too many for any request, and not from index 0.
const Longs kValues = {0x11223344, 300, -1, 4, 5, 6, 7, 8, 9};
const std::string kSevenWords = " 3344 012C FFFF 0004 0005 0006 0007";
const std::string kSevenLongs = " 11223344 0000012C FFFFFFFF 00000004 00000005 00000006 00000007";

struct DirectCase {
  std::string method;
  long integers;  // the arguments start with 0x701A1, 0x702A2 and so on
  std::vector<com::Variant> rest;
  std::string request;
  std::string reply;
  std::string result;
};

class DirectRequestTest : public ChipsetTest {
 protected:
  sim::Exchange& Expect(const std::string& request) { return phone.Expect("91 " + request).To(0x60); }

  void Check(REFIID version, const DirectCase& row) {
    SCOPED_TRACE(row.method);
    std::vector<com::Variant> arguments;
    for (long i = 1; i <= row.integers; ++i) arguments.emplace_back(0x700A0 + 0x101 * i);
    arguments.insert(arguments.end(), row.rest.begin(), row.rest.end());
    Expect(row.request).Reply("91 " + row.reply);
    host.ClearLog();

    const Invoked got =
        CallByName(Face(server.Get(), version), {row.method.begin(), row.method.end()}, arguments);
    ASSERT_OK(got.result);
    if (got.value.vt == VT_DISPATCH) {
      ExpectProperties(got.value.pdispVal, row.result);
    } else {
      EXPECT_EQ(Show(got.value), row.result);
    }
    EXPECT_EQ(host.LogTexts(sim::LogRecord::kExit).back(), "CRfChipsetApiMessaging::" + row.method);
    EXPECT_EQ(phone.ReceiveTimeouts().back(), 5000u);
  }

  com::Ptr<IRfChipsetApiMessaging> v1 = As<IRfChipsetApiMessaging>(server);
  com::Ptr<IRfChipsetApiMessaging3> v3 = As<IRfChipsetApiMessaging3>(server);
  const com::Variant values = List(kValues, 3);
  long status = 0;
};

// clang-format off
TEST_F(DirectRequestTest, Version1) {
  const DirectCase kCases[] = {
      {"SendGsmRxWaitReq", 4, {}, "24: 0800 A101 A202 A303 A404", "25: EEEE FEFF 0201",
       "Status=-2 DetectedSignal=258"},
      {"SendGsmRssiReq", 5, {}, "22: 0800 A101 A202 A5 A4 A303",
       "23: EEEE 0100 FE 03 9CFF 0200 0300 0400 0500 0600 0700 0001 0900",
       "Status=1 ActivityMask=254 IQSelect=3 RssiData=<-100,2,3,4,5,6,7,256>"},
      {"SendGsmTxPclReq", 6, {values}, "28: 1000 A101 A202 A3 A4 A5 A6 44 2C FF 04 05 06 07 08",
       "29: EEEE FFFF", "-1"},
      {"SendGsmTxDacReq", 5, {1L, values}, "2A: 1000 A101 A202 A3 A4 A5 01 44 2C FF 04 05 06 07 08",
       "2B: EEEE 0000", "0"},
      {"SendGsmTxDacReq", 5, {2L, values},
       "2A: 1800 A101 A202 A3 A4 A5 02 4433 2C01 FFFF 0400 0500 0600 0700 0800", "2B: EEEE 0200", "2"},
      {"SendGsmTxDacReq", 5, {4L, values},
       "2A: 2800 A101 A202 A3 A4 A5 04 44332211 2C010000 FFFFFFFF 04000000 05000000 06000000 07000000"
       " 08000000", "2B: EEEE 0001", "256"},
      {"SendGsmRfStopReq", 0, {}, "50: 0000", "51: EEEE 0300", "3"},
      {"SendRfCalibValuesStoreReq", 2, {}, "5A: 0400 A101 A202", "5B: EEEE 0000 FDFF",
       "Status=0 AdditionalStatus=-3"},
      {"SendRficReadReq", 3, {}, "5C: 0800 A101 A202 A303 0000", "5D: EEEE 0000 0200 FFFF 0001 0900",
       "Status=0 RficData=[-1,256]"},
      {"SendRficWriteReq", 2, {List({1, 0x10203, -1})}, "5E: 0E00 A101 A202 0300 0000 0100 0302 FFFF",
       "5F: EEEE 0400", "4"},
      {"SendRficWriteReq", 2, {List(Longs(200, 1))}, "5E: 9801 A101 A202 C800 0000 0100*200",
       "5F: EEEE 0000", "0"},
  };
  for (const auto& row : kCases) Check(kVersion1, row);
}

const std::string kHead = " 0102 FFFE 0003 8000";
const std::string kOutcome = "OperationId=258 Status=-2 ";
const std::string kHeadValues = kOutcome + "BandNumber=3 ChannelNumber=-32768 ";

TEST_F(DirectRequestTest, Version2AlsoThroughVersion3) {
  const std::string six = " 01A1 02A2 03A3 04A4 05A5 06A6";
  const DirectCase kCases[] = {
      {"SendGsmRxWaitReq", 5, {}, "24: 01A1 02A2 03A3 04A4 05A5", "25:" + kHead + " FF9C",
       kHeadValues + "DetectedSignal=-100"},
      {"SendGsmRssiReq", 6, {}, "22: 01A1 02A2 03A3 06A6 05A5 04A4",
       "23:" + kHead + kSevenWords + " 0008 0009", kHeadValues + "RssiData=<13124,300,-1,4,5,6,7,8>"},
      {"SendGsmTxPclReq", 6, {values}, "28:" + six + kSevenWords + " 0008", "29:" + kHead, kHeadValues},
      {"SendGsmTxDacReq", 6, {1L, values}, "2A:" + six + " 0001" + kSevenWords + " 0008", "2B:" + kHead,
       kHeadValues},
      {"SendGsmTxDacReq", 6, {0L, values}, "2A:" + six + " 0000" + kSevenLongs + " 00000008", "2B:" + kHead,
       kHeadValues},
      {"SendGsmRfStopReq", 1, {}, "50: 01A1", "51: 0102 FFFE", kOutcome},
      {"SendRfCalibValuesStoreReq", 2, {}, "5A: 01A1 02A2", "5B: 0102 FFFE", kOutcome},
      {"SendRficReadReq", 4, {}, "5C: 01A1 02A2 03A3 04A4", "5D: 0102 FFFE 0002" + kSevenWords,
       kOutcome + "RficData=[13124,300]"},
      {"SendRficReadReq", 4, {}, "5C: 01A1 02A2 03A3 04A4", "5D: 0000 0000 FFFF 0001", "RficData=[]"},
      {"SendRficWriteReq", 3, {values}, "5E: 01A1 02A2 03A3 0009" + kSevenWords + " 0008 0009",
       "5F: 0102 FFFE", kOutcome},
  };
  for (const IID& version : {kVersion2, kVersion3}) {
    for (const auto& row : kCases) Check(version, row);
  }
}

TEST_F(DirectRequestTest, Tdscdma) {
  const std::string seven = " 01A1 02A2 03A3 04A4 05A5 06A6 07A7";
  const DirectCase kCases[] = {
      {"SendTdscdmaRssiReq", 6, {}, "36: 01A1 02A2 03A3 06A6 05A5 04A4",
       "37:" + kHead + kSevenWords + " 0008", kHeadValues + "RssiData=<13124,300,-1,4,5,6,7>"},
      {"SendTdscdmRxWaitReq", 5, {}, "38: 01A1 02A2 03A3 04A4 05A5", "39:" + kHead + " FF9C",
       kHeadValues + "RssiValue=-100"},
      {"SendTdscdmaTxDbmReq", 7, {values}, "3C:" + seven + kSevenWords, "3D:" + kHead, kHeadValues},
      {"SendTdscdmaTxDacReq", 7, {1L, values}, "3E:" + seven + " 0001" + kSevenWords, "3F:" + kHead,
       kHeadValues},
      {"SendTdscdmaTxDacReq", 7, {2L, values}, "3E:" + seven + " 0002" + kSevenLongs, "3F:" + kHead,
       kHeadValues},
  };
  for (const auto& row : kCases) Check(kVersion3, row);
}

TEST_F(DirectRequestTest, AReplyOfAFailedOperationMayEndEarly) {
  Check(kVersion1, {"SendGsmRssiReq", 5, {}, "22: ...", "23: EEEE 0500 07",
                    "Status=5 ActivityMask=7 IQSelect=0 RssiData=<>"});
  Check(kVersion2, {"SendGsmRxWaitReq", 5, {}, "24: ...", "25: 0001 0005 03",
                    "Status=5 BandNumber=0 ChannelNumber=0 DetectedSignal=0"});
  Check(kVersion2, {"SendRficReadReq", 4, {}, "5C: ...", "5D: 0001 0005 7FFF 0001 00", "RficData=[1]"});
}
// clang-format on

TEST_F(DirectRequestTest, JudgesTheReply) {
  const std::pair<const char*, HRESULT> kCases[] = {
      {"91 77: 0001 0000 0001 0009", S_OK},
      {"91 F0: 17 00 0001 0000", 0x8403002E},
      {"91 F0: 01 00 0001 0000", E_FAIL},
      {"91 5D: 0001 0000 0002 0009", E_FAIL},
      {"91 5D: 0001 05", E_FAIL},
      {"91 5D:", E_FAIL},
      {"92 5D: 0001 0000 0000", 0x8400A00C},
  };
  for (const auto& [reply, code] : kCases) {
    Expect("5C: ...").Reply(reply);
    com::Ptr<IRficReadResp2> result;
    EXPECT_HR(v3->SendRficReadReq(1, 2, 3, 4, result.Put()), code) << reply;
    EXPECT_EQ(bool(result), code == S_OK) << reply;
    EXPECT_EQ(HasErrorInfo(), code != S_OK) << reply;
  }

  for (const char* reply : {"91 F0: 01 00 0000", "91 51: 0200 05", "91 51: 02"}) {
    Expect("50: 0000").Reply(reply);
    EXPECT_HR(v1->SendGsmRfStopReq(&status), E_FAIL) << reply;
  }
  Expect("50: 0000");
  EXPECT_HR(v1->SendGsmRfStopReq(&status), sim::kTimedOut);
}

TEST_F(DirectRequestTest, BadArgumentsSendNothing) {
  com::SafeArray bad[] = {
      {}, ArrayOf(Longs(7)), ArrayOfShape(VT_R8, {{8, 0}}), ArrayOfShape(VT_I4, {{8, 0}, {8, 0}})};
  for (auto& array : bad) {
    EXPECT_HR(v1->SendGsmTxPclReq(1, 2, 3, 4, 5, 6, array.Address(), &status), E_FAIL);
    EXPECT_TRUE(HasErrorInfo());
  }
  EXPECT_HR(v1->SendRficWriteReq(1, 2, nullptr, &status), E_FAIL);
  EXPECT_TRUE(HasErrorInfo());
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kEntry),
              testing::Contains("CRfChipsetApiMessaging::safeArrayLongToVector"));

  EXPECT_HR(v1->SendGsmTxDacReq(1, 2, 3, 4, 5, 3, ArrayOf(kValues).Address(), &status), E_FAIL);
  EXPECT_FALSE(HasErrorInfo());
  EXPECT_HR(v1->SendGsmRfStopReq(nullptr), E_POINTER);
}

TEST_F(DirectRequestTest, AnRficWriteMustFitTheFrame) {
  Expect("5E: F8FF 0100 0200 F87F 0000 0000*32760").Reply("91 5F: 0200 0000");
  EXPECT_OK(v1->SendRficWriteReq(1, 2, ArrayOf(Longs(32760)).Address(), &status));
  EXPECT_HR(v1->SendRficWriteReq(1, 2, ArrayOf(Longs(32761)).Address(), &status), E_INVALIDARG);

  com::Ptr<IRficWriteResp> result;
  EXPECT_HR(v3->SendRficWriteReq(1, 2, 3, ArrayOf(Longs(32762)).Address(), result.Put()), E_INVALIDARG);
}

TEST_F(DirectRequestTest, AResultHasTheInterfacesOfBothVersions) {
  Expect("24: ...").Reply("91 25: 0400 0100 0200");
  const auto result = Get(v1, &IRfChipsetApiMessaging::SendGsmRxWaitReq, 1, 2, 3, 4);
  host.ClearLog();
  ExpectProperties(As<IGsmRxWaitResp2>(result),
                   "Status=1 DetectedSignal=2 OperationId=0 BandNumber=0 ChannelNumber=0");

  EXPECT_HR(As<IGsmRxWaitResp2>(result)->get_BandNumber(nullptr), 0x84051701);
  EXPECT_THAT(ErrorDescription(), testing::HasSubstr("RF chipset messaging"));
  EXPECT_TRUE(host.Log().empty());

  Expect("22: ...").Reply("91 23: 0001 0002 0003 0004 0005 0006 0007 0008 0009 000A 000B 000C");
  ExpectProperties(As<IGsmRssiResponse>(Get(v3, &IRfChipsetApiMessaging3::SendGsmRssiReq, 1, 2, 3, 4, 5, 6)),
                   "Status=2 ActivityMask=0 IQSelect=0 RssiData=<5,6,7,8,9,10,11,12>");
  Expect("5A: ...").Reply("91 5B: 0001 0002 0003");
  ExpectProperties(
      As<IRfCalibValuesStoreResp>(Get(v3, &IRfChipsetApiMessaging3::SendRfCalibValuesStoreReq, 1, 2)),
      "Status=2 AdditionalStatus=0");
}

TEST_F(DirectRequestTest, ANullResultPointerFailsAfterTheExchange) {
  Expect("50: 0005").Reply("91 51: 0005 0000");
  EXPECT_HR(v3->SendGsmRfStopReq(5, nullptr), E_POINTER);
}

TEST_F(DirectRequestTest, ThePlainDispatchIsTheFirstInterface) {
  Expect("24: ...").Reply("91 25: 0400 0100 0200");
  const auto result = Get(v1, &IRfChipsetApiMessaging::SendGsmRxWaitReq, 1, 2, 3, 4);
  EXPECT_EQ(DispatchName(server.Get()), "IRfChipsetApiMessaging");
  EXPECT_EQ(DispatchName(result.Get()), "IGsmRxWaitResp");
  EXPECT_EQ(DispatchName(Get(server, &IRfTestServerMessaging::CreateSequenceStep, 3).Get()), "ISequenceStep");
  EXPECT_EQ(DispatchName(Get(server, &IRfTestServerMessaging::CreateControlSequence).Get()),
            "IControlSequence");
}

// Version 3 claims none, which hosts know.
TEST_F(DirectRequestTest, OnlyTheNamedInterfacesClaimErrorInformation) {
  Expect("24: ...").Reply("91 25: 0102 FFFE 0003 8000 0001");
  const auto result = Get(v3, &IRfChipsetApiMessaging3::SendGsmRxWaitReq, 1, 2, 3, 4, 5);
  const auto step = Get(server, &IRfTestServerMessaging::CreateSequenceStep, 0);
  const auto sequence = Get(server, &IRfTestServerMessaging::CreateControlSequence);
  const std::tuple<IUnknown*, IID, HRESULT> kCases[] = {
      {server.Get(), kVersion1, S_OK},
      {server.Get(), kVersion2, S_OK},
      {server.Get(), kVersion3, S_FALSE},
      {server.Get(), __uuidof(IRfTestServerMessaging), S_OK},
      {server.Get(), __uuidof(IDispatch), S_FALSE},
      {result.Get(), __uuidof(IGsmRxWaitResp), S_OK},
      {result.Get(), __uuidof(IGsmRxWaitResp2), S_OK},
      {result.Get(), __uuidof(IStopResp), S_FALSE},
      {step.Get(), __uuidof(ISequenceStep), S_OK},
      {step.Get(), __uuidof(ISeqStepGsmRxWait), S_FALSE},
      {sequence.Get(), __uuidof(IControlSequence), S_OK},
      {sequence.Get(), __uuidof(ISequenceStep), S_FALSE},
  };
  for (const auto& [object, iid, claim] : kCases) {
    EXPECT_HR(As<ISupportErrorInfo>(object)->InterfaceSupportsErrorInfo(iid), claim);
  }
}

}  // namespace
}  // namespace chipset_test
