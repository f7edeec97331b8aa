// Dials calls, waits for incoming ones, and tells the host of both from a thread of its own.

#include <atomic>
#include <memory>

#include "com/apartment.h"
#include "kw_common/product_configuration.h"
#include "kw_radiokit_impl/core/text.h"
#include "kw_radiokit_impl/core/thread.h"
#include "kw_radiokit_impl/feature_calltest/call.h"
#include "kw_radiokit_impl/feature_calltest/indicationqueue.h"
#include "kw_radiokit_impl/feature_calltest/isa2.h"

namespace calltest {
namespace {

constexpr wchar_t kCallServerKey[] = L"/ProductConfiguration/CallControlConfiguration/CallServer";
constexpr DISPID kIncomingCallEvent = 1, kCallStatusChangedEvent = 2;
constexpr DWORD kEventThreadStopMs = 3000;
constexpr char kCallDetected[] = "    Success. Incoming call detected";

Call::CDestinationAddress DestinationAddress(std::wstring_view number) {
  constexpr uint32_t kAsDialled = 0, kInternational = 0x11;
  const bool international = number.starts_with(L'+');
  if (international) number.remove_prefix(1);
  return {international ? kInternational : kAsDialled, 0, {number.begin(), number.end()}};
}

template <class SubBlock>
SubBlock Subaddress(std::wstring_view text) {
  SubBlock subaddress;
  for (const uint8_t byte : Narrow(text)) subaddress.AddSubaddressByte(byte);
  return subaddress;
}

Call::CCreateReq CreateRequest(long type, std::wstring_view number, std::wstring_view destinationSubaddress,
                               std::wstring_view originSubaddress) {
  Call::CCreateReq request(kNoId, Call::CMode(type, 0));
  request.AddDestinationAddress(DestinationAddress(number));
  if (!destinationSubaddress.empty()) {
    request.AddDestinationSubaddress(Subaddress<Call::CDestinationSubaddress>(destinationSubaddress));
  }
  if (!originSubaddress.empty())
    request.AddOriginSubaddress(Subaddress<Call::COriginSubaddress>(originSubaddress));
  return request;
}

}  // namespace

class CCallTest final
    : public com::Implements<ICallTest, com::EventSource<ICallTestEvents>, CProductApiFeature<CCallTest>,
                             CIndicationClientImpl<CCallTest>> {
 public:
  STDMETHODIMP Dial(long type, BSTR number, BSTR destinationSubaddress, BSTR originSubaddress,
                    ICall** call) override {
    return Guarded("CCallTest::Dial", [&] {
      ClearOut(call, kBadArgument);
      const std::wstring_view digits = com::Bstr::ViewOf(number);
      ThrowIfFalse(!digits.empty(), kBadArgument);
      OpenDefaultStream();
      const ServerType server = ReadCallServerConfiguration();
      // ISA2 has no subaddresses.
      const CallDetails details = server == ServerType::kIsa2
                                      ? DialIsa2(*this, type, digits, timeoutMs_)
                                      : DialCallServer(type, digits, com::Bstr::ViewOf(destinationSubaddress),
                                                       com::Bstr::ViewOf(originSubaddress));
      HandOut(DialledCall(details, server), call);
    });
  }

  STDMETHODIMP WaitForIncomingCall(ICall** call) override {
    return Guarded("CCallTest::WaitForIncomingCall", [&] {
      if (call) *call = nullptr;
      ThrowIfFalse(ReadCallServerConfiguration() == ServerType::kCall, kNotWithIsa2);
      ThrowIfFalse(call, kBadArgument);
      Trace("Waiting for incoming call...");
      // A stored call that is not known to be ringing is dropped; hosts rely on not getting a stale one.
      if (const auto stored = TakeIncomingCall(); stored && IsRinging(KW_GET(*stored, Status))) {
        return HandOut(stored, call);
      }
      AwaitIncomingCall(call);
    });
  }

  STDMETHODIMP get_Timeout(long* timeout) override {
    return Guarded("CCallTest::get_Timeout", [&] {
      ThrowIfFalse(timeout, kBadArgument);
      *timeout = timeoutMs_;
    });
  }

  STDMETHODIMP put_Timeout(long timeout) override {
    return Guarded("CCallTest::put_Timeout", [&] {
      ThrowIfFalse(timeout >= 0, kNegativeTimeout);
      Trace("New timeout value: ", timeout);
      timeoutMs_ = timeout;
    });
  }

  void FinalConstruct() override { eventThread_.Start(&CCallTest::FireEvents, this, THREAD_PRIORITY_NORMAL); }

 private:
  void OnFeatureInitialize() override { StartIndications(); }

  void FinalRelease() override {
    Trace("Unsubscribing from Indication Manager");
    IgnoreFailure([&] { StopIndications(); });
    ReleaseAllStreams();
    queue_->Stop();
    eventThread_.Stop(kEventThreadStopMs);
  }

  // A product whose configuration cannot be read has the Call server.
  ServerType ReadCallServerConfiguration() const noexcept {
    bool isa2 = false;
    IgnoreFailure([&] { isa2 = ProductConfiguration(GetSubsystemAccess()).Text(kCallServerKey) == L"ISA2"; });
    return isa2 ? ServerType::kIsa2 : ServerType::kCall;
  }

  // A refusal is no failure: hosts rely on getting an ended call with the cause.
  CallDetails DialCallServer(long type, std::wstring_view number, std::wstring_view destinationSubaddress,
                             std::wstring_view originSubaddress) {
    Call::CCreateReq request = CreateRequest(type, number, destinationSubaddress, originSubaddress);
    Call::CCreateResp reply;
    Trace("Dialing call...");
    Trace("    Destination: " + Narrow(number));
    Exchange(request, reply);
    if (const long cause = FirstCauseOr(kUnknown, reply); cause != kUnknown) {
      Trace("Call failed to be created:");
      Trace("   call-cause: ", cause);
      return {.type = type, .cause = cause};
    }
    Trace("Call succeeded:");
    Trace("   call-id:    ", reply.GetCallId());
    Trace("   call-type:  ", type);
    return {.id = reply.GetCallId(), .type = type};
  }

  com::Ptr<CCall> NewCall() const { return MakeBound<CCall>(GetSubsystemAccess()); }

  static void Describe(CCall& call, const CallDetails& details) {
    call.put_Id(details.id);
    call.put_Type(details.type);
    call.put_Status(details.status);
    call.put_Cause(details.cause);
  }

  com::Ptr<CCall> DialledCall(const CallDetails& details, ServerType server) const {
    const auto call = NewCall();
    call->put_Timeout(timeoutMs_);
    if (server == ServerType::kCall) {
      Describe(*call, details);
      return call;
    }
    call->put_ServerType(server);
    call->put_Id(details.id);
    call->put_Status(details.status);
    call->put_Cause(details.cause);
    // The ISA2 server tells the type only of a call that it has created.
    if (details.status == kStatusCreated) call->put_Type(details.type);
    return call;
  }

  void AwaitIncomingCall(ICall** call) {
    const DWORD waited = callStored_.Wait(timeoutMs_);
    if (const auto arrived = TakeIncomingCall()) {
      Trace(kCallDetected);
      return HandOut(arrived, call);
    }
    // Hosts rely on getting an ended call, with the cause, beside the failure.
    const FailedWait failure = FailedWait::Of(waited, "    Timeout. No incoming call detected");
    const auto ended = NewCall();
    ended->put_Id(kNoId);
    ended->put_Type(kUnknown);
    ended->put_Status(kUnknown);
    ended->put_Timeout(timeoutMs_);
    HandOut(ended, call);
    Trace(failure.traceLine);
    ended->put_Cause(failure.cause);
    Throw(failure.code);
  }

  com::Ptr<CCall> TakeIncomingCall() {
    std::lock_guard lock(storedCallLock_);
    callStored_.Reset();
    return std::move(storedCall_);
  }

  void StoreIncomingCall(com::Ptr<CCall> call) {
    std::lock_guard lock(storedCallLock_);
    std::swap(storedCall_, call);  // the old one goes after the lock, as its release calls the host
    callStored_.Set();
  }

  void OnIndicationMsg(const VARIANT& message, long kind) override {
    HandleIsiIndication(Log(), message, kind, [&](ByteView frame) {
      if (Call::CComingInd coming; coming.TrySetData(frame)) {
        Trace("Call coming indication received: ");
        queue_->Push({CallIndication::kIncomingCall,
                      timeoutMs_,
                      {.id = CallIdOf(coming.GetCallId()),
                       .type = coming.GetMode().GetMode(),
                       .cause = FirstCauseOr(kUnknown, coming)}});
      } else if (CStatusIndFixed_000_000 status; status.TrySetData(frame)) {
        Trace("Call status indication received: ");
        queue_->Push({CallIndication::kStatusChange,
                      timeoutMs_,
                      {.id = CallIdOf(status.GetCallId()), .status = status.GetStatus().GetStatus()}});
      }
    });
  }

  // The event thread. Any event may end in this object's destruction on this very thread, so the loop holds
  // all that it needs itself. By then the queue is stopped.
  DWORD FireEvents() {
    const com::ModuleLock moduleLock;
    const com::MultiThreadedApartment apartment;
    const SharedLog log = ShareLog();
    const std::shared_ptr<IndicationQueue> queue = queue_;
    const CTraceScope trace(log.get(), "CCallTest::FireEvents");
    while (const auto indication = queue->PopIndication()) {
      ::Guarded(log.get(), nullptr, [&] { Announce(*indication); });
    }
    return 0;
  }

  void Announce(const CallIndication& indication) {
    if (indication.kind == CallIndication::kStatusChange) {
      return FireUnlessGoing(kCallStatusChangedEvent, {indication.call.id, indication.call.status});
    }
    Trace(kCallDetected);
    const auto call = NewCall();
    Describe(*call, indication.call);
    call->put_Timeout(indication.timeoutMs);
    StoreIncomingCall(call);
    FireUnlessGoing(kIncomingCallEvent, {static_cast<ICall*>(call.Get())});
  }

  // The reference is held only while sinks run, so that the host's last release never waits for one. At all
  // other times that release does wait for this thread, which may be using the host's subsystem access.
  void FireUnlessGoing(DISPID event, std::vector<com::Variant> arguments) {
    if (const auto self = KeepAlive()) Fire(event, std::move(arguments));
  }

  std::atomic<long> timeoutMs_ = kDefaultTimeoutMs;
  const std::shared_ptr<IndicationQueue> queue_ = std::make_shared<IndicationQueue>();

  com::CriticalSection storedCallLock_;  // guards the next two
  com::Ptr<CCall> storedCall_;           // the newest incoming call, until it is taken
  com::Event callStored_;

  XEVTracing::CThread eventThread_;
};

KW_CREATABLE(CCallTest, CallTest);

}  // namespace calltest
