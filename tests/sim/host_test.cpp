#include "support/support.h"

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SimulatedHost : public HostTest {
 protected:
  template <class I>
  com::Ptr<I> Service() {
    com::Ptr<I> service;
    Require(host.Access()->GetService(__uuidof(I), service.PutUnknown()), "GetService");
    return service;
  }
};

TEST_F(SimulatedHost, NamesTheObjectThatIsStillHeld) {
  const auto connection = Get(Service<IConnectionProvider>(), &IConnectionProvider::GetConnection);
  EXPECT_THAT(host.Problems(), ElementsAre(HasSubstr("connection is still referenced")));
}

TEST_F(SimulatedHost, IndicationsReachStartedSubscriptionsOnly) {
  const auto subscription =
      Get(Service<IProductInformation>(), &IProductInformation::CreateIndicationSubscription);
  EventRecorder recorder(subscription, __uuidof(_IIndicationEvents));
  host.Indicate("01 0F: 00");
  EXPECT_OK(static_cast<IIndicationSubscription*>(subscription.Get())->Start(1));
  host.Indicate("01 0F: 07", 2);

  const std::vector<Event> events = recorder.Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].thread, GetCurrentThreadId());
  EXPECT_EQ(sim::ToHex(*com::ElementsOf<uint8_t>(events[0].arguments[0].parray)),
            "00 10 00 01 00 05 00 00 00 0F 07");
  EXPECT_EQ(events[0].arguments[1].lVal, 2);
}

TEST_F(SimulatedHost, SettingsAreTyped) {
  const auto product = Get(Service<IProductConfigurationService>(), &IProductConfigurationAccess::GetProduct);
  const auto node =
      Get(Get(product, &IConfiguredProduct::GetConfiguration), &IProductConfiguration::GetRootNode);
  const com::Bstr key(L"/Server");
  host.Configure("/Server", "ISA2");
  EXPECT_EQ(Get(node, &IConfigurationNode::GetText, key.Get()), "ISA2");
  long number = 0;
  EXPECT_HR(node->GetInteger(key.Get(), &number), sim::kNoSuchSetting);
}

}  // namespace
