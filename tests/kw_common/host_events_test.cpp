#include <thread>

#include "kw_common/feature.h"
#include "kw_productinformation_clientimpl/kw_indicationclient.h"
#include "kw_productinformation_clientimpl/kw_productdetectionclient.h"
#include "support/support.h"

namespace {

using namespace support;
using sim::HostCall;
using testing::ElementsAre;

using Note = std::function<void(std::string)>;

struct CListener final : com::Implements<CProductApiFeature<CListener>, CIndicationClientImpl<CListener>> {
  explicit CListener(Note note) : note(std::move(note)) {}

  void OnFeatureInitialize() override { StartIndications(); }
  void FinalRelease() override { StopIndications(); }
  void OnIndicationMsg(const VARIANT& message, long kind) override {
    Bytes bytes;
    VariantToBytes(message, bytes);
    const Note survivor = note;  // it may release this object
    survivor(std::to_string(kind) + ": " + sim::ToHex(bytes));
  }

  Note note;
};

struct CDetector final
    : com::Implements<CProductApiFeature<CDetector>, CProductDetectionClientImpl<CDetector>> {
  void OnFeatureInitialize() override { GetProductDetection(); }
  void OnProductDetectionEvent2(bool a, bool b, bool c, long d, long e) override {
    events.push_back({a, b, c, d, e});
  }

  std::vector<std::vector<long>> events;
};

using HostEventsTest = HostTest;

TEST_F(HostEventsTest, IndicationsArriveOnceAndEndWithTheObject) {
  std::vector<std::string> notes;
  auto listener = MakeBound<CListener>(host.Access(), [&](std::string note) { notes.push_back(note); });
  listener->SetSubsystemAccess(host.Access());
  host.Indicate(sim::Hex("0A 0B"), 7);
  EXPECT_THAT(notes, ElementsAre("7: 0A 0B"));
  listener.Reset();
  EXPECT_EQ(host.Count(HostCall::kCreateSubscription), 1u);
  EXPECT_EQ(host.Count(HostCall::kStopSubscription), 1u);
}

TEST_F(HostEventsTest, FinalReleaseWaitsForARunningIndicationButNotForItself) {
  std::jthread releaser;
  com::Ptr<CListener> listener = MakeBound<CListener>(host.Access(), [&](std::string) {
    releaser = std::jthread([&] { listener.Reset(); });
    Sleep(50);  // time enough for a release that does not wait to show itself
    EXPECT_THAT(host.LogTexts(sim::LogRecord::kText),
                testing::Not(testing::Contains(testing::StartsWith("Destroying"))));
  });
  host.Indicate("01 03:");
  releaser.join();

  listener = MakeBound<CListener>(host.Access(), [&](std::string) { listener.Reset(); });
  host.Indicate("01 03:");
  EXPECT_EQ(host.StartedSubscriptions(), 0u);
}

TEST_F(HostEventsTest, DetectionEventsReachTheirHook) {
  const auto detector = MakeBound<CDetector>(host.Access());
  detector->SetSubsystemAccess(host.Access());
  host.RaiseDetectionEvent1({true, true, true, 1, 2});
  host.RaiseDetectionEvent2({true, false, true, 3, 4});
  EXPECT_THAT(detector->events, ElementsAre(ElementsAre(1, 0, 1, 3, 4)));
}

TEST_F(HostEventsTest, FailedSubscriptionLeavesNothingBehind) {
  for (const auto call :
       {HostCall::kGetProductInformation, HostCall::kCreateSubscription, HostCall::kAdviseSubscription,
        HostCall::kGetProductDetection, HostCall::kQueryProductDetection, HostCall::kAdviseDetection}) {
    host.Fail(call, E_NOINTERFACE);
    MakeBound<CListener>(host.Access(), nullptr);
    MakeBound<CDetector>(host.Access());
    host.StopFailing();
  }
  host.Fail(HostCall::kCreateSubscription, S_OK);
  MakeBound<CListener>(host.Access(), nullptr);
}

}  // namespace
