#include "fixture.h"

namespace chipset_test {
namespace {

class ResponseTest : public ChipsetTest {
 protected:
  HRESULT Wait(const sim::Frame& frame) {
    phone.Enqueue(frame);
    return server->WaitForResults(100, responses.Put());
  }

  com::Ptr<IControlSeqResponse> Response(const std::string& id, const std::string& fields) {
    phone.Expect("58 82: ...")
        .Reply("58 83: 00 00 0000 0001 " + id + sim::Be16(4 + sim::Hex(fields).size()) + fields);
    return ResponseAt(Get(server, &IRfTestServerMessaging::SendTuneRequest, 0, sequence), 1);
  }

  // Item hands out a dispatch variant.
  static com::Ptr<IControlSeqResponse> ResponseAt(const com::Ptr<IControlResponses>& collection, long index) {
    return As<IControlSeqResponse>(Get(collection, &IControlResponses::get_Item, index).pdispVal);
  }

  com::Ptr<IControlSequence> sequence = Get(server, &IRfTestServerMessaging::CreateControlSequence);
  com::Ptr<IControlResponses> responses;
};

// The same bytes under every id: band code 2 or a count of 2, and so on.
const std::string kFields = "0105 FFFE 0002 FFF6 0001 0002 FFFD 0004 0005 0006 0007 0008 0009";
// With a mask, a selector and a count of their own: two captures of an I and a Q sample each.
const std::string kCaptureFields = "0105 FFFE 0002 FFF6 0003 0000 0001 FFFD 0004 0005 0006";

TEST_F(ResponseTest, DecodesEveryType) {
  const std::string head = "OperationId=261 Status=-2 ", channel = head + "ChannelNumber=-10 ";
  const std::string gsm = channel + "BandNumber=3 ", tdscdma = channel + "BandNumber=80 ",
                    wcdma = channel + "BandNumber=16 ";
  const std::string results = head + "ResultData=[-10,1]";
  const std::string snr = head + "ResultValue1=2 ResultValue2=-10 SnrData=[2]";
  const std::string captures = "CaptureMask=3 IQSelect=0 IData:0=[-3] QData:0=[4] IData:1=[5] QData:1=[6]";
  struct Case {
    std::string id;
    long type;
    IID iid;
    std::string expected;
    const std::string& fields = kFields;
  };
  const Case kCases[] = {
      {"1006", 0, __uuidof(ISeqStepGsmRxWaitResponse), gsm + "DetectedSignal=1"},
      {"1004", 1, __uuidof(ISeqStepGsmRxRssiResponse), gsm + "RssiData=[1,2,-3,4,5,6,7,8]"},
      {"100A", 2, __uuidof(ISeqStepGsmTxPclResponse), gsm},
      {"100C", 3, __uuidof(ISeqStepGsmTxDacResponse),
       "OperationId=5 Status=-2 BandNumber=3 ChannelNumber=-10"},
      {"1022", 4, __uuidof(ISeqStepRfStopResponse), head},
      {"101A", 5, __uuidof(ISeqStepRxTdscdmaWaitResponse), tdscdma + "RssiValue=1"},
      {"1018", 6, __uuidof(ISeqStepTdscdmaRxRssiResponse), tdscdma + "RssiData=[1,2,-3,4,5,6,7]"},
      {"101E", 7, __uuidof(ISeqStepTdscdmaTxDbmResponse), tdscdma},
      {"1020", 8, __uuidof(ISeqStepTdscdmaTxDacResponse), tdscdma},
      {"1087", 9, __uuidof(ISeqStepGsmRxGainCalibResponse), results},
      {"1089", 10, __uuidof(ISeqStepGsmRxFreqCompResponse), results},
      {"1099", 11, __uuidof(ISeqStepTdscdmaRxGainCalibResponse), results},
      {"109B", 12, __uuidof(ISeqStepTdscdmaRxFreqCompResponse), results},
      {"108B", 13, __uuidof(ISeqStepGsmRxSnrMeasResponse), snr},
      {"109D", 14, __uuidof(ISeqStepTdscdmaRxSnrMeasResponse), snr},
      {"1083", 15, __uuidof(ISeqStepGsmRxSyncResponse), results},
      {"1095", 16, __uuidof(ISeqStepTdscdmaRxSyncResponse), results},
      {"102A", 19, __uuidof(ISeqStepZolRficReadResponse), head + "RficData=[-10,1]"},
      {"102C", 20, __uuidof(ISeqStepZolRficWriteResponse), head},
      {"1028", 21, __uuidof(ISeqStepZolRfCalStoreResponse), head},
      {"1026", 22, __uuidof(ISeqStepZolRfCalLoadResponse), head},
      {"100E", 23, __uuidof(ISeqStepWcdmaRxRssiResponse), wcdma + "RssiValue=1"},
      {"1012", 24, __uuidof(ISeqStepWcdmaRxIqResponse), wcdma + "IQSelect=1 IData=[-3,4] QData=null"},
      {"1014", 25, __uuidof(ISeqStepWcdmaTxDbmResponse), wcdma},
      {"1016", 26, __uuidof(ISeqStepWcdmaTxDacResponse), wcdma},
      {"1010", 27, __uuidof(ISeqStepWcdmaRxWaitResponse), wcdma + "RssiValue=1"},
      {"10A1", 28, __uuidof(ISeqStepWcdmaRxSyncResponse), results},
      {"10A3", 29, __uuidof(ISeqStepWcdmaRxAfcResponse), results},
      {"10A5", 30, __uuidof(ISeqStepWcdmaRxGainCalibResponse), results},
      {"10A7", 31, __uuidof(ISeqStepWcdmaRxFreqCompCalibResponse), results},
      {"10A9", 32, __uuidof(ISeqStepWcdmaRxSnrMeasResponse), snr},
      {"1030", 33, __uuidof(ISeqStepRfAlignResponse), results},
      {"1008", 34, __uuidof(ISeqStepZolGsmRxIqResponse), gsm + captures, kCaptureFields},
      {"101C", 35, __uuidof(ISeqStepZolTdscdmaRxIqResponse), tdscdma + captures, kCaptureFields},
      {"1002", 36, __uuidof(ISeqStepRfInitResponse), head},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.id);
    ExpectProperties(Face(Response(row.id, row.fields).Get(), row.iid),
                     "Type=" + std::to_string(row.type) + " " + row.expected);
  }
}

TEST_F(ResponseTest, DecodesOddAndShortSubBlocksThroughAnyInterface) {
  const IID wait = __uuidof(ISeqStepGsmRxWaitResponse), align = __uuidof(ISeqStepRfAlignResponse);
  const IID wcdmaIq = __uuidof(ISeqStepWcdmaRxIqResponse), gsmIq = __uuidof(ISeqStepZolGsmRxIqResponse);
  const std::tuple<IID, std::string, std::string> kCases[] = {
      {wait, "0007", "BandNumber=7 ChannelNumber=0 DetectedSignal=0"},
      {wait, "FFFF", "BandNumber=65535"},
      {wcdmaIq, "00", "Status=0 BandNumber=0 IData=null QData=null"},
      {align, "FFFF 0001", "ResultData=null"},
      {align, "7FFF 0001 0002 00", "ResultData=[1,2]"},
      {__uuidof(ISeqStepZolRficReadResponse), "0000", "RficData=[]"},
      {wcdmaIq, "0000 0000 0000 0002 0001 0002 0003 0004", "IData=[1,2] QData=[3,4] QData=[3,4]"},
      {wcdmaIq, "0000 0000 0002 0002 0005 0006", "IData=null QData=[5,6]"},
      {gsmIq, "0000 0000 0005 0001 0001 0007 0008", "IData:0=[7] IData:1=[8]"},
      {gsmIq, "0000 0000 0003 0000 0001 0001 0002 0003 0004",
       "IData:0=[1] QData:0=[2] IData:1=[3] QData:1=[4]"},
      {gsmIq, "0000 0000 0007 FFFF 0002 0001 0002 0003", "QData:0=[1,2] QData:1=[3] QData:2=null"},
  };
  for (const auto& [iid, fields, expected] : kCases) {
    SCOPED_TRACE(fields);
    ExpectProperties(Face(Response("1022", "0001 0000 " + fields).Get(), iid), expected);
  }
}

TEST_F(ResponseTest, AnUnknownSubBlockKeepsItsBytes) {
  const auto response = Response("1234", "FF 01 80");
  ExpectProperties(response, "Type=-1 RawData=[18,52,0,7,255,1,128]");

  const auto stop = As<ISeqStepRfStopResponse>(response);
  long value = 0;
  EXPECT_HR(stop->get_Type(&value), E_FAIL);
  EXPECT_EQ(value, -1);
  EXPECT_HR(stop->get_Status(&value), E_FAIL);
}

TEST_F(ResponseTest, ACaptureIndexMustNameAStoredList) {
  const auto two = As<ISeqStepZolGsmRxIqResponse>(Response("1008", "00*8 0005 0001 0001 0007 0008"));
  const auto none = As<ISeqStepZolGsmRxIqResponse>(Response("1008", "00*8 8001 0001 0001 0007 0008"));
  com::SafeArray samples;
  EXPECT_HR(two->get_IData(2, samples.Put()), E_INVALIDARG);
  EXPECT_HR(two->get_IData(-1, samples.Put()), E_INVALIDARG);
  EXPECT_HR(two->get_QData(0, samples.Put()), E_INVALIDARG);
  EXPECT_HR(none->get_IData(0, samples.Put()), E_INVALIDARG);
}

TEST_F(ResponseTest, APutLastsOnlyAfterTheFirstGet) {
  const auto iq = As<ISeqStepZolTdscdmaRxIqResponse>(Response("101C", "00*8 0001 0001 0001 0007"));
  EXPECT_OK(iq->put_IQSelect(5));
  ExpectProperties(iq, "Status=0");
  EXPECT_OK(iq->put_CaptureMask(0));
  ExpectProperties(iq, "IQSelect=1 CaptureMask=0 IData:0=[7]");
}

TEST_F(ResponseTest, ACaptureMayOutgrowTheReceiveBuffer) {
  const auto response = Response("1012", "00*8 0000 03E8 0001*1000 FFFF*1000");
  EXPECT_EQ(ValuesOf<long>(Get(response, &ISeqStepWcdmaRxIqResponse::get_QData)), Longs(1000, -1));
}

TEST_F(ResponseTest, SplitsTheReplyInOrder) {
  ASSERT_OK(Wait("77 83: EE FF 81 EE 0002  1022 0006 0001  1002 0008 0002 0003  1028 0004"));
  ExpectProperties(responses, "Count=2 ReplyByte11=255 ReplyByte12=129");
  const auto items = Enumerate<IControlSeqResponse>(responses);
  ExpectProperties(items.at(0), "Type=4 RawData=[16,34,0,6,0,1]");
  ExpectProperties(items.at(1), "Type=36 RawData=[16,2,0,8,0,2,0,3]");
  EXPECT_HR(responses->Reserved(0), E_FAIL);
  EXPECT_EQ(DispatchName(responses.Get()), "IControlResponses");
  EXPECT_EQ(DispatchName(items.at(0).Get()), "IControlSeqResponse");
}

TEST_F(ResponseTest, ItemIsADispatchVariantWithAReferenceOfItsOwn) {
  ASSERT_OK(Wait("58 83: 00 00 0000 0002  1022 0004  1002 0004"));
  const auto second = Enumerate<IControlSeqResponse>(responses).at(1);
  const auto references = [](IUnknown* object) {
    object->AddRef();
    return object->Release();
  };
  const ULONG before = references(second.Get());
  for (const bool byName : {false, true}) {
    SCOPED_TRACE(byName ? "by name" : "through the slot");
    const com::Variant item =
        byName ? CallByName(responses, L"Item", {2L}).value : Get(responses, &IControlResponses::get_Item, 2);
    ASSERT_EQ(item.vt, VT_DISPATCH);
    EXPECT_EQ(item.pdispVal, static_cast<IDispatch*>(second.Get()));
    EXPECT_EQ(references(item.pdispVal), before + 1);
  }
  EXPECT_EQ(references(second.Get()), before);

  for (const auto& [index, code] : {std::pair{0L, E_INVALIDARG}, std::pair{3L, E_FAIL}}) {
    com::Variant none = 7L;
    EXPECT_HR(responses->get_Item(index, &none), code) << index;
    EXPECT_EQ(none.vt, VT_EMPTY) << index;
  }
}

TEST_F(ResponseTest, JudgesTheReply) {
  for (const char* bad : {"58 84: 00 00 0000 0000", "58 F0: 17 00 0000 0000", "58 83:", "58 83: 00",
                          "58 83: 00 00 0000 0001", "58 83: 00 00 0000 0001 1022 0003",
                          "58 83: 00 00 0000 0001 1022 0008 0001", "58 83: 00 00 0000 8001 1022 0004"}) {
    EXPECT_HR(Wait(bad), E_FAIL) << bad;
    EXPECT_FALSE(responses) << bad;
    EXPECT_TRUE(HasErrorInfo()) << bad;
  }

  const std::pair<const char*, std::string> kEmpty[] = {
      {"00 10 00 58 0003 00 00 00", "ReplyByte11=0 ReplyByte12=0"},
      {"58 83: 00 03", "ReplyByte11=3 ReplyByte12=0"},
      {"58 83: 00 03 04 00 01", "ReplyByte11=3 ReplyByte12=4"},
  };
  for (const auto& [frame, expected] : kEmpty) {
    ASSERT_OK(Wait(frame)) << frame;
    ExpectProperties(responses, "Count=0 " + expected);
  }
}

TEST_F(ResponseTest, GettersRefuseANullPointer) {
  ASSERT_OK(Wait("58 83: 00 00 0000 0001  1008 0014 0001 0002 0000 0000 0001 0001 0001 0007"));
  const auto response = ResponseAt(responses, 1);
  const auto zol = As<ISeqStepZolGsmRxIqResponse>(response);
  const auto wcdma = As<ISeqStepWcdmaRxIqResponse>(response);
  const auto wait = As<ISeqStepGsmRxWaitResponse>(response);
  const auto snr = As<ISeqStepGsmRxSnrMeasResponse>(response);
  const auto rssi = As<ISeqStepGsmRxRssiResponse>(response);
  const std::pair<const char*, HRESULT> kCalls[] = {
      {"Count", responses->get_Count(nullptr)},
      {"Item", responses->get_Item(1, nullptr)},
      {"_NewEnum", responses->get__NewEnum(nullptr)},
      {"ReplyByte11", responses->get_ReplyByte11(nullptr)},
      {"ReplyByte12", responses->get_ReplyByte12(nullptr)},
      {"Type", response->get_Type(nullptr)},
      {"RawData", response->get_RawData(nullptr)},
      {"Zol Type", zol->get_Type(nullptr)},
      {"Zol OperationId", zol->get_OperationId(nullptr)},
      {"Zol Status", zol->get_Status(nullptr)},
      {"Zol BandNumber", zol->get_BandNumber(nullptr)},
      {"Zol CaptureMask", zol->get_CaptureMask(nullptr)},
      {"Zol IData", zol->get_IData(0, nullptr)},
      {"Zol QData", zol->get_QData(0, nullptr)},
      {"WCDMA IQSelect", wcdma->get_IQSelect(nullptr)},
      {"WCDMA IData", wcdma->get_IData(nullptr)},
      {"WCDMA QData", wcdma->get_QData(nullptr)},
      {"wait ChannelNumber", wait->get_ChannelNumber(nullptr)},
      {"wait DetectedSignal", wait->get_DetectedSignal(nullptr)},
      {"RSSI RssiData", rssi->get_RssiData(nullptr)},
      {"SNR ResultValue1", snr->get_ResultValue1(nullptr)},
      {"SNR SnrData", snr->get_SnrData(nullptr)},
      {"align ResultData", As<ISeqStepRfAlignResponse>(response)->get_ResultData(nullptr)},
      {"RFIC RficData", As<ISeqStepZolRficReadResponse>(response)->get_RficData(nullptr)},
  };
  for (const auto& [name, result] : kCalls) EXPECT_HR(result, E_POINTER) << name;
  ExpectProperties(zol, "Status=2 IData:0=[7]");
}

TEST_F(ResponseTest, AWrongMessageIdIsLoggedOnce) {
  phone.Expect("58 82: ...").Reply("58 84: 00 00 0000 0000");
  EXPECT_HR(server->SendTuneRequest(0, sequence.Get(), responses.Put()), E_FAIL);
  EXPECT_THAT(host.LoggedErrors(), ElementsAre(E_FAIL));
}

TEST_F(ResponseTest, OnlyARequestReportsANullResultPointer) {
  phone.Expect("58 82: ...").Reply("58 83: 00 00 0000 0000").Reply("58 83: 00 00 0000 0000");
  EXPECT_HR(server->SendTuneRequest(0, sequence.Get(), nullptr), E_POINTER);
  EXPECT_TRUE(HasErrorInfo());
  EXPECT_HR(server->WaitForResults(100, nullptr), E_POINTER);
  EXPECT_FALSE(HasErrorInfo());
}

TEST_F(ResponseTest, ARequestDropsOldFramesAndAWaitDoesNot) {
  EXPECT_HR(server->WaitForResults(10, responses.Put()), sim::kTimedOut);
  EXPECT_TRUE(HasErrorInfo());

  phone.Enqueue("58 83: 00 01 0000 0000");
  phone.Expect("58 82: ...").Reply("58 83: 00 02 0000 0000").Reply("58 83: 00 03 0000 0000");
  host.ClearLog();
  ExpectProperties(Get(server, &IRfTestServerMessaging::SendTuneRequest, 0, sequence), "ReplyByte11=2");
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kEntry),
              testing::IsSupersetOf(
                  {"CRfChipsetApiMessaging::SendTuneRequest", "CRfChipsetApiMessaging::WaitForResults"}));
  ExpectProperties(Get(server, &IRfTestServerMessaging::WaitForResults, 250), "ReplyByte11=3");
  EXPECT_THAT(phone.ReceiveTimeouts(), ElementsAre(10, 5000, 250));
}

}  // namespace
}  // namespace chipset_test
