// The message around the sub-blocks, in both directions.

#include "fixture.h"

namespace zol_test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ZolExchangeTest : public ZolTest {
 protected:
  com::Ptr<IZolTuningReq> Raw(size_t size) {
    const auto request = Request(0);
    EXPECT_OK(request->put_RawData(ArrayOf(std::vector<long>(size)).Address()));
    return request;
  }

  com::Ptr<IZolTuningSequence> empty = Sequence({});
  com::Ptr<IZolTuningResponses> responses;
};

TEST_F(ZolExchangeTest, SendsRequestsInOrderAndHandsOutEverySubBlock) {
  const auto store = Request(7), raw = Request(0);
  EXPECT_OK(raw->put_RawData(ArrayOf<long>({0x1003, 0x14, 0x1FF}, 5).Address()));
  const auto sequence = Sequence({store, raw, Request(42), Request(0), store});
  phone.Expect("EC 25: 05 00  7009 0004  03 14 FF  100A 0008 0000 0000  7009 0004")
      .Reply("EC 26: 03 05  900A 0008 0005 0000  9002 0004  F00A 0005 FF");
  responses = Get(feature, &IZolRfTuning::SendTuningReqAndWait, sequence);

  EXPECT_EQ(Get(responses, &IZolTuningResponses::get_ResultFlag), 1);
  EXPECT_HR(responses->get_ResultFlag(nullptr), E_POINTER);
  std::vector<long> kinds;
  for (const auto& response : Enumerate<IZolTuningResp>(responses))
    kinds.push_back(Get(response, &IZolTuningResp::get_ResponseKind));
  EXPECT_THAT(kinds, ElementsAre(22, -1, 9));
  EXPECT_THAT(ValuesOf<long>(Get(ItemsOf(responses)[0], &IZolTuningResp::get_RawData)),
              ElementsAre(144, 10, 0, 8, 0, 5, 0, 0));
  EXPECT_THAT(phone.ReceiveTimeouts(), ElementsAre(5000));
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit),
              testing::IsSupersetOf({"CZolRfTuning::SendTuningReq", "CZolRfTuning::WaitForResults"}));
}

TEST_F(ZolExchangeTest, LongSubBlockIsHandedOutWhole) {
  phone.Expect("EC 25: 00 00").Reply("EC 26: 02 00  A00B 012C 01*296  900A 0008 FFFE 0000");
  const auto items = ItemsOf(Get(feature, &IZolRfTuning::SendTuningReqAndWait, empty));
  ASSERT_EQ(items.size(), 2u);
  const auto raw = ValuesOf<long>(Get(items[0], &IZolTuningResp::get_RawData));
  ASSERT_EQ(raw.size(), 300u);
  EXPECT_THAT(std::vector(raw.begin(), raw.begin() + 5), ElementsAre(0xA0, 0x0B, 0x01, 0x2C, 0x01));
  EXPECT_EQ(raw.back(), 1);
  EXPECT_EQ(Get(items[1], &IZolSystemInitResp::get_Property1), -2);
}

TEST_F(ZolExchangeTest, SendDropsStaleFramesAndWaitTakesWhateverComesNext) {
  phone.Expect("EC 25: 00 00").Reply("EC 26: 01 01 900A 0004");
  EXPECT_OK(feature->SendTuningReq(empty.Get()));
  phone.Expect("EC 25: 00 00").Reply("00 10 00 58 0006 ?? ?? 77 26  00 00");
  EXPECT_OK(feature->SendTuningReq(empty.Get()));
  EXPECT_THAT(phone.ReceiveTimeouts(), IsEmpty());

  responses = Get(feature, &IZolRfTuning::WaitForResults);
  EXPECT_THAT(ItemsOf(responses), IsEmpty());
  EXPECT_EQ(Get(responses, &IZolTuningResponses::get_ResultFlag), 0);
}

TEST_F(ZolExchangeTest, ReplyWithoutMessageIdIsAnEmptySuccess) {
  phone.Expect("EC 25: 00 00").Reply("EC 26: 01 00").CutTo(9);
  responses = Get(feature, &IZolRfTuning::SendTuningReqAndWait, empty);
  EXPECT_THAT(ItemsOf(responses), IsEmpty());
  EXPECT_EQ(Get(responses, &IZolTuningResponses::get_ResultFlag), 1);
}

TEST_F(ZolExchangeTest, MalformedReplyGivesNoCollection) {
  for (const char* reply :
       {"EC 25: 00 00", "EC 26:", "EC 26: 00", "EC 26: 02 00 900A 0004", "EC 26: 01 00 900A 0003 00",
        "EC 26: 01 00 900A 0000", "EC 26: 01 00 900A 0008 0000"}) {
    host.ClearLog();
    phone.Expect("EC 25: 00 00").Reply(reply);
    EXPECT_HR(feature->SendTuningReqAndWait(empty.Get(), responses.Put()), E_FAIL) << reply;
    EXPECT_FALSE(responses);
    EXPECT_THAT(host.LoggedErrors(), ElementsAre(E_FAIL));
  }
}

TEST_F(ZolExchangeTest, OnlyTheSendingMethodsDescribeTransportFailures) {
  TakeErrorInfo();
  EXPECT_HR(feature->WaitForResults(responses.Put()), sim::kTimedOut);
  EXPECT_FALSE(HasErrorInfo());

  phone.Expect("EC 25: 00 00");
  EXPECT_HR(feature->SendTuningReqAndWait(empty.Get(), responses.Put()), sim::kTimedOut);
  EXPECT_TRUE(HasErrorInfo());

  phone.Expect("EC 25: 00 00").FailSend(E_ACCESSDENIED);
  EXPECT_HR(feature->SendTuningReq(empty.Get()), E_ACCESSDENIED);
  EXPECT_TRUE(HasErrorInfo());
}

TEST_F(ZolExchangeTest, BadSequenceSendsNothing) {
  const auto good = Request(7), longList = Request(2);
  EXPECT_OK(As<IZolTuningGsmTxSequenceReq>(longList)->put_ListValues(
      ArrayOf(std::vector<double>(32755)).Address()));
  const std::tuple<com::Ptr<IZolTuningSequence>, HRESULT, const char*> kCases[] = {
      {nullptr, kNullArgument, "is null"},
      {Sequence({good, nullptr}), kNullArgument, "is null"},
      {Sequence({good, Foreign<IZolTuningReq>(S_OK)}), E_INVALIDARG, ""},
      {Foreign<IZolTuningSequence>(E_ACCESSDENIED), E_ACCESSDENIED, ""},
      {Sequence({good, Request(4)}), kUnknownKind, "kind 4"},
      {Sequence({good, Request(18)}), kListNeverPut, "list was never set"},
      {Sequence(std::vector(256, good)), kOutOfRange, "too long"},
      {Sequence({longList}), kOutOfRange, "too long"},
      {Sequence({Raw(65526), good}), kOutOfRange, "too long"},
  };
  for (const auto& [sequence, code, description] : kCases) {
    EXPECT_HR(feature->SendTuningReqAndWait(sequence.Get(), responses.Put()), code);
    EXPECT_THAT(ErrorDescription(), HasSubstr(description));
  }
  EXPECT_HR(feature->SendTuningReqAndWait(empty.Get(), nullptr), kNullArgument);
  EXPECT_THAT(phone.Sent(), IsEmpty());

  phone.Expect("EC 25: FF 00 70090004*255");
  EXPECT_OK(feature->SendTuningReq(Sequence(std::vector(255, good)).Get()));
  ExpectSent(Raw(65529), "00*65529");
}

TEST_F(ZolExchangeTest, MakesOnlyKnownKinds) {
  com::Ptr<IZolTuningReq> request;
  EXPECT_HR(feature->CreateTuningReq(-1, request.Put()), kUnknownKind);
  EXPECT_HR(feature->CreateTuningReq(43, request.Put()), kUnknownKind);
  EXPECT_HR(feature->CreateTuningReq(1, nullptr), kNullArgument);
  EXPECT_HR(feature->CreateTuningSequence(nullptr), kNullArgument);
  EXPECT_EQ(CallByName(Request(42), L"RequestKind").value.lVal, 42);
  EXPECT_HR(Request(1)->GetRequestKind(nullptr), kNullArgument);
}

TEST_F(ZolExchangeTest, ObjectsShowTheirInterfacesInSlotOrder) {
  using Calibration = IZolTuningGsmRxCalibrationResp;
  const auto calibration = [&](const char* model) {
    return As<Calibration>(Response(0x9003, std::string("00*12 ") + model + " 0000 00*20"));
  };
  const auto sequence =
      As<IZolTuningEutranRxSequenceResp>(Response(0xB003, "00000001 0000 0001  00BF 0008 0000 0000"));
  const auto result = ItemsOf(Get(sequence, &IZolTuningEutranRxSequenceResp::get_Results)).at(0);
  phone.Expect("EC 25: 00 00").Reply("EC 26: 00 00");
  responses = Get(feature, &IZolRfTuning::SendTuningReqAndWait, empty);

  // What each object's IDispatch is, and its other interfaces.
  const std::tuple<com::Ptr<IUnknown>, IID, std::string> kInterfaces[] = {
      {As<IUnknown>(feature), IID_IDispatch,
       "IZolRfTuning: CreateTuningSequence m CreateTuningReq m SendTuningReqAndWait m SendTuningReq m"
       " WaitForResults m"},
      {As<IUnknown>(empty), IID_IDispatch, "IZolTuningSequence: Count g Item g _NewEnum g Add m"},
      {As<IUnknown>(Request(1)), IID_IDispatch, "IZolTuningReq: RequestKind g RawData p GetRequestKind m"},
      {As<IUnknown>(responses), IID_IDispatch, "IZolTuningResponses: Count g Item g _NewEnum g ResultFlag g"},
      {As<IUnknown>(sequence), IID_IDispatch, "IZolTuningResp: ResponseKind g RawData g"},
      {As<IUnknown>(Get(calibration("0003"), &Calibration::get_FirstOrderAfcResult)), IID_IDispatch,
       "IZolTuningGsmRxFirstOrderAfcResult: Property1 g Property2 g"},
      {As<IUnknown>(Get(calibration("0007"), &Calibration::get_SecondOrderAfcResult)), IID_IDispatch,
       "IZolTuningGsmRxSecondOrderAfcResult: Property1 g Property2 g Property3 g Property4 g Property5 g"},
      {As<IUnknown>(Get(calibration("000D"), &Calibration::get_PieceWiseLinearAfcResult)), IID_IDispatch,
       "IZolTuningGsmRxPieceWiseLinearAfcResult: Property1 g Property2 g Property3 g Property4 g Property5 g"
       " Property6 g Property7 g Property8 g Property9 g Property10 g"},
      {As<IUnknown>(Get(sequence, &IZolTuningEutranRxSequenceResp::get_Results)), IID_IDispatch,
       "IRxSequenceResults: Count g Item g _NewEnum g"},
      {As<IUnknown>(result), IID_IDispatch, "IRxSequenceResult: Type g"},
      {As<IUnknown>(result), __uuidof(IRxChainGainResult),
       "IRxChainGainResult: Property1 g Property2 g Property3 g"},
      {As<IUnknown>(result), __uuidof(IRxSequenceFailureResult),
       "IRxSequenceFailureResult: Property1 g Property2 g Property3 g Property4 g"},
  };
  for (const auto& [object, iid, members] : kInterfaces) EXPECT_EQ(InterfaceOf(*Facet(object, iid)), members);
}

TEST_F(ZolExchangeTest, OffersItsEventInterface) {
  EventRecorder events(feature, __uuidof(_IZolRfTuningEvents));
}

}  // namespace
}  // namespace zol_test
