#include <atomic>

#include "fixture.h"

namespace {

using namespace support;
using sim::HostCall;
using sim::U8;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr DISPID kIncomingCall = 1, kCallStatusChanged = 2;
constexpr HRESULT kNoCall = 0x8405010C;
constexpr char kNoCallLine[] = "    Timeout. No incoming call detected";

std::string Coming(int id) { return "01 03:" + U8(id) + "01  07 04 02 00"; }
std::string Status(int id, int status) {
  return "01 0F:" + U8(id) + "02  0A 04" + U8(status) + "00  07 04 02 00";
}

class CallTestTest : public CallFixture {
 protected:
  // Returns when the event thread has announced the call.
  void Ring(int id) {
    const size_t before = events.Events().size();
    host.Indicate(Coming(id));
    events.WaitFor(before + 1);
  }

  void ChangeStatus(int id, int status) {
    const size_t before = events.Events().size();
    host.Indicate(Status(id, status));
    events.WaitFor(before + 1);
  }

  // Signalled when the feature has closed its stream, late in its final release.
  std::future<void> WhenReleased() {
    DialCall3();
    phone.OnCall(sim::TransportCall::kUnregister, [this] { released_.set_value(); });
    return released_.get_future();
  }

  std::promise<void> released_;
  EventRecorder events{feature, __uuidof(ICallTestEvents)};
};

TEST_F(CallTestTest, DialsThroughTheCallServer) {
  phone.Expect("01 01: 00 02  07 04 01 00  03 0C 11 00 00 03 0031 0032 0033").Reply("01 02: 0A 00");
  host.ClearLog();
  ASSERT_OK(Dial(1, L"+123"));
  EXPECT_EQ(Get(call, &ICall::get_Id), 2);
  EXPECT_THAT(call, HasTypeStatusCause(1, -1, -1));
  EXPECT_THAT(CallSetUp({"   call-type:  1"}),
              ElementsAre("   call-type:  1", "> CCall::put_Timeout", "> CCall::put_Id", "> CCall::put_Type",
                          "> CCall::put_Status", "> CCall::put_Cause"));

  phone
      .Expect(
          "01 01: 00 04  07 04 02 00  03 0C 00 00 00 02 0031 0032 0000  04 08 02 50 E9 000000  02 04 01 41")
      .Reply("01 02: 01 00");
  EXPECT_OK(CallByName(feature, L"Dial", {2L, {L"12"}, {L"P\u00E9"}, {L"A"}}).result);
}

TEST_F(CallTestTest, RefusedDialGivesAnEndedCall) {
  phone.Expect("01 01: ...").Reply("01 02: 03 02  08 04 01 91  08 04 01 12");
  ASSERT_OK(Dial(1, L"1"));
  EXPECT_THAT(call, HasTypeStatusCause(1, -1, 0x91));
  EXPECT_TRUE(HasEnded(call));
}

TEST_F(CallTestTest, BadArgumentsSendNothing) {
  EXPECT_HR(Dial(1, L""), 0x84050101);
  EXPECT_HR(feature->Dial(1, nullptr, nullptr, nullptr, call.Put()), 0x84050101);
  EXPECT_HR(feature->Dial(1, com::Bstr(L"1").Get(), nullptr, nullptr, nullptr), 0x84050101);
  EXPECT_HR(feature->WaitForIncomingCall(nullptr), 0x84050101);
  EXPECT_HR(Dial(256, L"1"), 0x84030024);
  EXPECT_HR(Dial(1, std::wstring(125, L'1')), 0x84030021);
  EXPECT_HR(feature->put_Timeout(-1), 0x84050110);
  EXPECT_EQ(Get(feature, &ICallTest::get_Timeout), 10000);
}

TEST_F(CallTestTest, StreamThatCannotBeBuiltEndsTheDialBeforeAnythingElse) {
  phone.Fail(sim::TransportCall::kRegister, E_ABORT);
  const size_t configurationReads = host.Count(HostCall::kGetConfigurationService);
  host.ClearLog();
  EXPECT_HR(Dial(1, L"1"), E_ABORT);
  EXPECT_FALSE(call);
  EXPECT_THAT(
      Trail(),
      ElementsAre("> CCallTest::Dial", "> CConnectionClientImpl<class CCallTest>::InitDefaultStream",
                  "< CConnectionClientImpl<class CCallTest>::InitDefaultStream", "< CCallTest::Dial"));
  EXPECT_EQ(host.Count(HostCall::kGetConfigurationService), configurationReads)
      << "the call server is not read";
}

TEST_F(CallTestTest, IncomingCallRunsFromRingingToRelease) {
  host.Indicate("01 03: 45 02  07 04 01 00  08 04 01 21");
  const Event incoming = events.WaitFor(1)[0];
  EXPECT_EQ(incoming.id, kIncomingCall);
  EXPECT_NE(incoming.thread, GetCurrentThreadId());
  ASSERT_EQ(incoming.arguments.at(0).vt, VT_DISPATCH);
  const auto announced = As<ICall>(incoming.arguments[0].pdispVal);
  EXPECT_THAT(announced, HasTypeStatusCause(1, -1, 0x21));

  ChangeStatus(0x45, 2);
  const Event changed = events.Events()[1];
  EXPECT_EQ(changed.id, kCallStatusChanged);
  EXPECT_EQ(changed.thread, incoming.thread);
  EXPECT_EQ(changed.arguments.at(0).lVal, 5);
  EXPECT_EQ(changed.arguments.at(1).lVal, 2);

  call = Get(feature, &ICallTest::WaitForIncomingCall);
  EXPECT_EQ(call.Get(), announced.Get());
  phone.Expect("01 07: 05 00").Reply("01 08: 05 00");
  EXPECT_OK(call->AnswerCall());
  ChangeStatus(5, 8);
  EXPECT_OK(call->WaitForAnswer());
  phone.Expect("01 09: 05 01  08 04 01 04").Reply("01 0A: 05 01  08 04 01 04");
  EXPECT_OK(call->ReleaseCall());
  EXPECT_THAT(call, HasTypeStatusCause(2, 8, 4));
}

TEST_F(CallTestTest, WaitGivesACallThatComesInMeanwhile) {
  // A call stored just before the wait begins would be dropped, so the phone rings until one is taken.
  auto waited = std::async(std::launch::async, [&] { return feature->WaitForIncomingCall(call.Put()); });
  while (waited.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) Ring(6);
  ASSERT_OK(waited.get());
  EXPECT_EQ(Get(call, &ICall::get_Id), 6);
  EXPECT_THAT(call, HasTypeStatusCause(2, -1, -1));
}

TEST_F(CallTestTest, OnlyTheNewestCallIsStoredAndOnlyARingingOneIsGiven) {
  feature->put_Timeout(0);
  for (const auto& [status, code] :
       {std::pair<int, HRESULT>{2, S_OK}, {3, S_OK}, {5, S_OK}, {4, kNoCall}, {8, kNoCall}}) {
    Ring(1);
    Ring(2);
    ChangeStatus(1, 2);
    ChangeStatus(2, status);
    EXPECT_HR(feature->WaitForIncomingCall(call.Put()), code) << status;
    EXPECT_EQ(HasEnded(call) ? 0 : Get(call, &ICall::get_Id), code == S_OK ? 2 : 0);
    EXPECT_HR(feature->WaitForIncomingCall(call.Put()), kNoCall) << "a call is given once";
  }

  Ring(1);
  host.ClearLog();
  EXPECT_HR(feature->WaitForIncomingCall(call.Put()), kNoCall) << "no status yet";
  EXPECT_THAT(ErrorDescription(), HasSubstr("time-out"));
  EXPECT_THAT(call, HasTypeStatusCause(-1, -1, 2));
  EXPECT_TRUE(HasEnded(call));
  EXPECT_THAT(CallSetUp({kNoCallLine}),
              ElementsAre("> CCall::put_Id", "> CCall::put_Type", "> CCall::put_Status",
                          "> CCall::put_Timeout", kNoCallLine, "> CCall::put_Cause"));
}

TEST_F(CallTestTest, EventThreadSurvivesAFailingRecord) {
  // Unbound, the feature cannot make the call's object.
  EXPECT_OK(As<ISetSubsystemAccess>(feature)->SetSubsystemAccess(nullptr));
  host.Indicate(Coming(1));
  host.Indicate("01 03: 01 01  07 04");
  host.Indicate(Status(1, 2));
  EXPECT_EQ(events.WaitFor(1)[0].id, kCallStatusChanged);
}

TEST_F(CallTestTest, SinkMayReleaseTheLastReference) {
  auto released = WhenReleased();
  events.ReleaseSource();
  std::promise<void> queued;
  events.OnEvent([&](const Event&) {
    queued.get_future().wait();
    feature.Reset();
  });
  host.Indicate(Coming(1));
  host.Indicate(Status(1, 2));
  queued.set_value();
  released.wait();
  EXPECT_EQ(events.Events().size(), 1u) << "nothing is fired afterwards";
}

TEST_F(CallTestTest, LastReleaseDoesNotWaitForARunningSink) {
  auto released = WhenReleased();
  events.ReleaseSource();
  std::promise<void> entered, dropped;
  events.OnEvent([&](const Event&) {
    entered.set_value();
    dropped.get_future().wait();
  });
  host.Indicate(Status(3, 8));
  entered.get_future().wait();
  feature.Reset();
  dropped.set_value();
  released.wait();
  EXPECT_EQ(events.Events().size(), 1u);
  EXPECT_OK(call->WaitForAnswer()) << "the call lives on";
}

TEST_F(CallTestTest, FinalReleaseStopsTheEventThreadLast) {
  DialCall3();
  events.Unadvise();
  host.ClearLog();
  feature.Reset();
  EXPECT_THAT(Trail(), ElementsAre("Unsubscribing from Indication Manager",
                                   "> CConnectionClientImpl<class CCallTest>::ReleaseAllStreams",
                                   "< CConnectionClientImpl<class CCallTest>::ReleaseAllStreams",
                                   "< CCallTest::FireEvents", "Destroying object class CCallTest"));
}

TEST_F(CallTestTest, MayBeReleasedWhileCallsPourIn) {
  events.Unadvise();
  feature.Reset();
  for (int round = 0; round < 20; ++round) {
    feature = Create<ICallTest, CallTest>();
    auto ringing = std::async(std::launch::async, [&] {
      for (int id = 1; id <= 3; ++id) host.Indicate(Coming(id));
    });
    host.Indicate(Coming(7));
    feature.Reset();
  }
  CreateUnbound<ICallTest, CallTest>();
}

}  // namespace
