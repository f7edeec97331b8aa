#include <thread>

#include "kw_common/feature.h"
#include "kw_common/scoped_receive_timeout.h"
#include "support/support.h"

namespace {

using namespace support;
using sim::HostCall;
using testing::ElementsAre;

struct CProbe final : com::Implements<CProductApiFeature<CProbe>> {
  explicit CProbe(std::string& hooks) : hooks(hooks) {}

  HRESULT Ping() {
    return Guarded([&] {
      auto request = RfTestRequest(1);
      Exchange(request, {});
    });
  }
  void InitStreams(IUnknown*) override { hooks += "init "; }
  void ReleaseStreams() override { hooks += "release "; }
  void OnConnectionEvent2() override { hooks += "2 "; }
  void OnConnectionEvent4() override { hooks += "4 "; }
  void FinalRelease() override { Throw(E_FAIL); }

  std::string& hooks;
};

class ConnectionTest : public HostTest {
 protected:
  ConnectionTest() { answer.Reply("EC 02:"); }

  sim::Exchange& answer = phone.Always("EC 01:");
  std::string hooks;
  com::Ptr<CProbe> probe = MakeBound<CProbe>(host.Access(), hooks);
};

TEST_F(ConnectionTest, BuildsOneStreamUntilTheConnectionIsInitialisedAnew) {
  std::vector<std::jthread> callers;
  for (int i = 0; i < 4; ++i) callers.emplace_back([&] { EXPECT_OK(probe->Ping()); });
  callers.clear();
  ASSERT_EQ(phone.Registrations().size(), 1u);
  EXPECT_EQ(phone.Registrations()[0].clientName, L"class CProbe");

  for (const DISPID event : {2, 3, 4, 5}) host.RaiseConnectionEvent(event);
  EXPECT_EQ(hooks, "2 release init 4 ");
  EXPECT_EQ(phone.OpenRegistrations(), 0u);
  EXPECT_OK(probe->Ping());
  EXPECT_EQ(host.Count(HostCall::kGetConnection), 1u);
  probe.Reset();
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit),
              testing::IsSupersetOf({"CConnectionClientImpl<class CProbe>::InitDefaultStream",
                                     "CConnectionClientImpl<class CProbe>::OnConnectionInitialized",
                                     "CConnectionClientImpl<class CProbe>::ReleaseAllStreams"}));
}

TEST_F(ConnectionTest, AnotherThreadNeitherClearsTheReplyNorChangesTheTimeoutDuringATurn) {
  std::jthread other;
  {
    const ScopedReceiveTimeout timeout(*probe, 123);
    auto request = RfTestRequest(1);
    probe->ClearAndSend(request);
    other = std::jthread([&] { EXPECT_OK(probe->Ping()); });
    Sleep(50);  // time enough for a thread that does not wait to show itself
    EXPECT_OK(probe->Guarded([&] { probe->Receive({}); }));
  }
  other.join();
  EXPECT_THAT(phone.ReceiveTimeouts(), ElementsAre(123, 5000));
}

TEST_F(ConnectionTest, EachFailureOfTheHostIsPassedOnAndTheNextCallTriesAgain) {
  const std::tuple<HostCall, HRESULT, HRESULT> kCases[] = {
      {HostCall::kGetConnectionProvider, E_ABORT, E_ABORT},
      {HostCall::kGetConnectionProvider, S_OK, E_POINTER},
      {HostCall::kGetConnection, S_OK, E_POINTER},
      {HostCall::kQueryStreamAccess, E_NOINTERFACE, 0x840E0006},
      {HostCall::kGetStreamConnection, E_ABORT, E_ABORT},
  };
  for (const auto& [call, injected, result] : kCases) {
    host.FailOnce(call, injected);
    EXPECT_HR(probe->Ping(), result);
  }
  EXPECT_THAT(host.LoggedErrors(), ElementsAre(0x840E0006));
  EXPECT_OK(probe->Ping());
}

TEST_F(ConnectionTest, WorksWithoutEventsWhenTheAdviseIsRefused) {
  host.Fail(HostCall::kAdviseConnection);
  EXPECT_OK(probe->Ping());
}

// The event comes on the calling thread, inside the call, and then on another thread while the call waits.
TEST_F(ConnectionTest, StreamInUseOutlivesTheConnectionEvent) {
  for (const bool fromAnotherThread : {false, true}) {
    answer.Then([&] {
      if (fromAnotherThread) {
        std::jthread([&] { host.InitializeConnection(); }).join();
      } else {
        host.InitializeConnection();
      }
      EXPECT_EQ(phone.OpenRegistrations(), 1u);
    });
    EXPECT_OK(probe->Ping());
    EXPECT_EQ(phone.OpenRegistrations(), 0u) << fromAnotherThread;
  }
}

TEST_F(ConnectionTest, StreamBuiltAcrossTheEventIsNotKept) {
  phone.OnCall(sim::TransportCall::kRegister, [&] { host.InitializeConnection(); });
  EXPECT_OK(probe->Ping());
  EXPECT_EQ(phone.OpenRegistrations(), 0u);
}

TEST_F(ConnectionTest, FinalReleaseWaitsForARunningEvent) {
  ASSERT_OK(probe->Ping());
  std::jthread releaser;
  host.OnCall(HostCall::kGetStreamConnection, [&] {
    releaser = std::jthread([&] { probe.Reset(); });
    Sleep(50);  // time enough for a release that does not wait to show itself
  });
  host.InitializeConnection();
  releaser.join();
  EXPECT_EQ(hooks, "release init release ");
}

}  // namespace
