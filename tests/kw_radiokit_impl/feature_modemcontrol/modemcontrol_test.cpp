#include <future>
#include <thread>

#include "kw_radiokit_impl/feature_modemcontrol/modemcontrol_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

constexpr uint8_t kSubscriptionDevice = 0x60;
constexpr char kSubscribe[] = "10 12: 01 00000000 C2";
constexpr char kUnsubscribe[] = "10 12: 00 00";
constexpr HRESULT kNotReady = 0x84052007;

std::vector<std::pair<long, long>> StatesOf(const EventRecorder& recorder) {
  std::vector<std::pair<long, long>> states;
  for (const Event& event : recorder.Events()) {
    EXPECT_EQ(event.id, 1);
    EXPECT_NE(event.thread, GetCurrentThreadId());
    for (const VARIANT& argument : event.arguments) EXPECT_EQ(argument.vt, VT_I4);
    states.emplace_back(event.arguments.at(0).lVal, event.arguments.at(1).lVal);
  }
  return states;
}

class ModemControlTest : public FeatureTest {
 protected:
  ModemControlTest() {
    phone.Always(kSubscribe).To(kSubscriptionDevice);
    phone.Always(kUnsubscribe).To(kSubscriptionDevice);
    feature = Create<IModemControl, ModemControl>();
  }

  HRESULT Wait(long timeoutMs = 0) { return feature->WaitForRfReady(timeoutMs, &state); }

  std::vector<sim::Registration> OpenIndicationStreams() {
    auto streams = phone.Registrations();
    std::erase_if(streams,
                  [](const auto& stream) { return !stream.open || stream.clientName != L"USB Test"; });
    return streams;
  }

  com::Ptr<IModemControl> feature;
  long state = -1;
};

TEST_F(ModemControlTest, ListensFromBindingToRelease) {
  const auto streams = OpenIndicationStreams();
  ASSERT_EQ(streams.size(), 1u);
  EXPECT_FALSE(streams[0].objectIdFilter);
  EXPECT_THAT(streams[0].filter, ElementsAre(0x10000001, 3, 0x10000002, 0xC2));
  ASSERT_EQ(phone.Sent().size(), 1u);
  EXPECT_EQ(phone.Sent()[0].Body(), sim::Hex("01 00000000 C2"));

  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit),
              IsSupersetOf({"CModemControl::OnFeatureInitialize", "CModemControl::InitStreams"}));

  phone.Expect(kUnsubscribe).To(kSubscriptionDevice).FailSend(E_FAIL);
  host.ClearLog();
  feature.Reset();
  EXPECT_EQ(phone.OpenRegistrations(), 0u);
  // The failed unsubscription is dropped; the streams go inside the final release's records, once.
  EXPECT_THAT(host.LogTrail({sim::LogRecord::kEntry, sim::LogRecord::kExit}),
              ElementsAre("> CModemControl::FinalRelease", "> Xev::Communication::CStream::Send",
                          "< Xev::Communication::CStream::Send",
                          "> CConnectionClientImpl<class CModemControl>::ReleaseAllStreams",
                          "> CModemControl::ReleaseStreams", "< CModemControl::ReleaseStreams",
                          "< CConnectionClientImpl<class CModemControl>::ReleaseAllStreams",
                          "< CModemControl::FinalRelease"));
}

TEST_F(ModemControlTest, SetsTheStateAndWaitsUntilReady) {
  const EventRecorder recorder(feature, __uuidof(IModemControlEvents));
  phone.Push("C2 05: 01 04");
  phone.Expect(kSubscribe).To(kSubscriptionDevice);
  phone.Expect("C2 03: 83 00").Reply("C2 04: 00");
  EXPECT_OK(CallByName(feature, L"StartSetRfState", {0x83L}).result);
  EXPECT_HR(Wait(20), kNotReady);

  phone.Push("C2 05: 83 02");
  EXPECT_HR(Wait(), kNotReady);
  std::jthread modem([&] { phone.Push("C2 05: 83 04"); });
  // A damaged frame would leave it waiting for ever.
  if (!DamageVariant()) {
    EXPECT_OK(Wait(-1));
  }
  EXPECT_EQ(state, 0x83);
  modem.join();

  // It stays ready while the state moves on.
  phone.Push("C2 05: 07 00");
  EXPECT_OK(Wait());
  EXPECT_EQ(state, 7);
  EXPECT_THAT(StatesOf(recorder), ElementsAre(Pair(1, 4), Pair(0x83, 2), Pair(0x83, 4), Pair(7, 0)));
}

TEST_F(ModemControlTest, IgnoresOtherFrames) {
  const EventRecorder recorder(feature, __uuidof(IModemControlEvents));
  for (const char* frame : {"C3 05: 03 04", "C2 07: 03 04", "C2 05: 03", "10 00 00 C2 0000"}) {
    EXPECT_EQ(phone.Push(frame), 1u);
  }
  EXPECT_HR(Wait(), kNotReady);
  EXPECT_TRUE(recorder.Events().empty());
}

TEST_F(ModemControlTest, GivesAStateThatOutlivesTheFeature) {
  phone.Expect("C2 06: 00").Reply("C2 07: 02 F4");
  const auto result = Get(feature, &IModemControl::GetRfState);
  feature.Reset();
  EXPECT_EQ(Get(result, &IModemControlRfState::get_CurrentState), 2);
  EXPECT_EQ(Get(result, &IModemControlRfState::get_TargetState), 0xF4);
  EXPECT_HR(result->get_TargetState(nullptr), 0x84052000);
}

TEST_F(ModemControlTest, JudgesTheReplies) {
  const std::pair<const char*, HRESULT> kSetCases[] = {
      {"C2 04: 01", 0x84052002}, {"C2 04: 06", 0x84052003}, {"C2 04: 16", 0x84052004},
      {"C2 04: 07", 0x84052002}, {"C2 04:", 0x84052005},    {"C2 07: 00 00", 0x84052005},
      {"C2 F0: 14", 0x84052001}, {"C2 F0: 01", 0x84052001}, {"C2 F0: 02", 0x84052005},
      {"C2 F0:", 0x84052005},
  };
  for (const auto& [reply, code] : kSetCases) {
    phone.Expect("C2 03: 01 00").Reply(reply);
    EXPECT_HR(feature->StartSetRfState(1), code) << reply;
    EXPECT_THAT(ErrorDescription(), testing::ContainsRegex("Request: .*,03,01,00 Reply: \\w\\w,")) << reply;
  }
  const std::pair<const char*, HRESULT> kGetCases[] = {{"C2 07: 02", 0x84052005},
                                                       {"C2 04: 00 00", 0x84052005},
                                                       {"C2 F0: 14", 0x84052001},
                                                       {"C2 F0: 17", 0x8403002E}};
  for (const auto& [reply, code] : kGetCases) {
    phone.Expect("C2 06: 00").Reply(reply);
    com::Ptr<IModemControlRfState> result;
    EXPECT_HR(feature->GetRfState(result.Put()), code) << reply;
    EXPECT_FALSE(result);
  }
}

TEST_F(ModemControlTest, EarlyFailuresSendNoRequestAndKeepTheRfReady) {
  phone.Push("C2 05: 01 04");
  EXPECT_HR(feature->GetRfState(nullptr), 0x84052000);
  EXPECT_HR(feature->WaitForRfReady(0, nullptr), 0x84052000);
  phone.Expect(kSubscribe).To(kSubscriptionDevice).FailSend(E_ACCESSDENIED);
  EXPECT_HR(feature->StartSetRfState(2), E_ACCESSDENIED);
  EXPECT_OK(Wait());
}

TEST_F(ModemControlTest, KeepsOneIndicationStreamThroughRebindingAndNewConnections) {
  const EventRecorder recorder(feature, __uuidof(IModemControlEvents));
  phone.OnCall(sim::TransportCall::kRegister, [&] { EXPECT_TRUE(OpenIndicationStreams().empty()); });
  EXPECT_OK(host.Bind(feature.Get()));
  EXPECT_EQ(phone.Push("C2 05: 01 00"), 1u);

  phone.FailOnce(sim::TransportCall::kRegister);
  host.InitializeConnection();
  EXPECT_EQ(phone.Push("C2 05: 02 00"), 0u);
  host.InitializeConnection();
  EXPECT_EQ(phone.Push("C2 05: 03 00"), 1u);
  phone.OnCall(sim::TransportCall::kRegister, nullptr);
  EXPECT_THAT(StatesOf(recorder), ElementsAre(Pair(1, 0), Pair(3, 0)));

  const auto repeat = [](const auto& work) {
    return std::jthread([=] {
      for (int i = 0; i < 20; ++i) work();
    });
  };
  {
    const auto connecting = repeat([&] { host.InitializeConnection(); });
    const auto binding = repeat([&] { host.Bind(feature.Get()); });
    const auto reporting = repeat([&] { phone.Push("C2 05: 04 00"); });
  }
  EXPECT_EQ(OpenIndicationStreams().size(), 1u);
}

// The connection's thread waits for the event to end, and the final release waits for that thread.
TEST_F(ModemControlTest, SinkMayReleaseTheFeatureWhileTheConnectionIsInitialised) {
  EventRecorder recorder(feature, __uuidof(IModemControlEvents));
  recorder.ReleaseSource();
  std::promise<void> unregistering;
  std::once_flag once;
  std::jthread connection;
  recorder.OnEvent([&](const Event&) {
    phone.OnCall(sim::TransportCall::kUnregister,
                 [&] { std::call_once(once, [&] { unregistering.set_value(); }); });
    connection = std::jthread([&] { host.InitializeConnection(); });
    unregistering.get_future().wait();
    phone.OnCall(sim::TransportCall::kUnregister, nullptr);
    feature.Reset();
  });
  EXPECT_EQ(phone.Push("C2 05: 03 04"), 1u);
  EXPECT_THAT(StatesOf(recorder), ElementsAre(Pair(3, 4)));
}

TEST_F(ModemControlTest, UnboundFeatureTouchesNoTransport) {
  const size_t calls = phone.Calls().size();
  EXPECT_HR((CreateUnbound<IModemControl, ModemControl>()->StartSetRfState(1)), 0x840E0005);
  EXPECT_EQ(phone.Calls().size(), calls);
}

}  // namespace
