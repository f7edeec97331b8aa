#include "com/event_source.h"

#include "com/event_sink.h"
#include "support/support.h"

struct IEvents : IDispatch {};
__CRT_UUID_DECL(IEvents, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)

namespace {

using namespace support;

struct Source final : com::Implements<com::EventSource<IEvents>> {};

TEST(EventSourceTest, FiresAtEverySinkUntilItIsUnadvised) {
  const auto source = com::Make<Source>();
  EventRecorder first(source, __uuidof(IEvents)), second(source, __uuidof(IEvents));
  first.OnEvent([&](const Event&) { first.Unadvise(); });
  source->Fire(7, {1L, 2L});
  source->Fire(8);
  EXPECT_EQ(first.Events().size(), 1u);
  ASSERT_EQ(second.Events().size(), 2u);
  EXPECT_EQ(second.Events()[0].arguments.at(0).lVal, 1);
}

TEST(EventSourceTest, ListsItsPointAndRefusesWhatDoesNotFit) {
  const auto source = com::Make<Source>();
  com::Ptr<IConnectionPoint> point;
  EXPECT_HR(source->FindConnectionPoint(__uuidof(IDispatch), point.Put()), CONNECT_E_NOCONNECTION);
  ASSERT_OK(Get(source, &IConnectionPointContainer::EnumConnectionPoints)->Next(1, point.Put(), nullptr));
  DWORD cookie = 1;
  EXPECT_HR(point->Advise(point.Get(), &cookie), CONNECT_E_CANNOTCONNECT);
  EXPECT_HR(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
}

TEST(EventSinkTest, SinkThatTheHostStillHoldsIsHarmlessAfterItsOwnerIsGone) {
  const auto source = com::Make<Source>();
  int calls = 0;
  CONNECTDATA connection{};
  {
    com::DispatchEvents events(source.As<IUnknown>().Get(), __uuidof(IEvents),
                               [&](DISPID, auto) { ++calls; });
    events.Advise();
    source->Fire(1);
    const auto point = Get(source, &IConnectionPointContainer::FindConnectionPoint, __uuidof(IEvents));
    ASSERT_OK(Get(point, &IConnectionPoint::EnumConnections)->Next(1, &connection, nullptr));
  }
  const auto sink = com::Ptr<IUnknown>::Attach(connection.pUnk).As<IDispatch>();
  EXPECT_OK(sink->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(calls, 1);
}

}  // namespace
