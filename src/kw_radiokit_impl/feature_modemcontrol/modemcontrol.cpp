// Sets the modem's RF state, and listens for the modem's reports of it on a stream of its own.

#include <atomic>
#include <memory>

#include "com/event.h"
#include "com/event_source.h"
#include "kw_radiokit_impl/feature_modemcontrol/modemcontrolrfstate.h"

namespace modemcontrol {
namespace {

using namespace Xev::Communication;

constexpr uint8_t kRfStateResource = 0xC2;
constexpr uint8_t kSetRfStateReq = 0x03;
constexpr uint8_t kSetRfStateResp = 0x04;
constexpr uint8_t kRfStateInd = 0x05;
constexpr uint8_t kGetRfStateReq = 0x06;
constexpr uint8_t kGetRfStateResp = 0x07;

constexpr size_t kStateBytes = 2;  // the body of an indication, and of the reply to a get
constexpr uint8_t kRfReady = 4;

constexpr DISPID kRfStateChanged = 1;

// Selector and value, twice: the transport passes on only what comes from the RF-state resource.
constexpr DWORD kIndicationFilter[] = {0x10000001, 3, 0x10000002, kRfStateResource};

constexpr StatusMap StatusToModemControlError{{{0, S_OK}, {6, kStatus6}, {22, kStatus22}}, kStateRefused};

// CModemControl::Ask judges length and id, since a short reply is shown to the host like any other.
constexpr ReplyRules kReplyRules{.checkAuthentication = true,
                                 .shortestReply = 0,
                                 .tooShort = kUnexpectedReply,
                                 .inserts = ReplyInserts::kRequestAndReply};

// The resources whose indications are wanted follow. Naming none ends the subscription.
FrameWriter SubscriptionRequest(size_t resourceCount) {
  constexpr uint8_t kSubscriptionResource = 0x10, kSubscribeReq = 0x12, kSubscriptionDevice = 0x60;
  FrameWriter request(kSubscriptionResource, kSubscribeReq);
  request.ToDevice(kSubscriptionDevice).Count8(resourceCount).Zeros(1);
  return request;
}

bool Carries(const FrameReader& frame, uint8_t messageId, size_t bodySize) {
  return frame.Size() >= kBodyOffset + bodySize && frame.At(kMessageIdOffset).U8() == messageId;
}

bool SaysServerUnavailable(const Reply& reply) {
  constexpr uint8_t kServiceNotIdentified = 0x01, kEntityNotReachable = 0x14;
  if (!Carries(reply, kCommonMessage, 1)) return false;
  const uint8_t reason = reply.At(kBodyOffset).U8();
  return reason == kServiceNotIdentified || reason == kEntityNotReachable;
}

}  // namespace

using CProxy_IModemControlEvents = com::EventSource<IModemControlEvents>;

class CModemControl final
    : public com::Implements<IModemControl, CProxy_IModemControlEvents, CProductApiFeature<CModemControl>>,
      private CStreamCallback {
 public:
  STDMETHODIMP StartSetRfState(unsigned char state) override {
    return Guarded("CModemControl::StartSetRfState", [&] {
      // Every time: nothing else subscribes again after the connection is initialised anew.
      SubscribeRfStateIndications();
      rfReady_.Reset();
      FrameWriter request(kRfStateResource, kSetRfStateReq);
      Reply reply = Ask(request.U8(state).Zeros(1), kSetRfStateResp, 1);
      reply.CheckStatus(StatusToModemControlError, reply.U8());
    });
  }

  STDMETHODIMP WaitForRfReady(long timeoutMs, long* state) override {
    return Guarded("CModemControl::WaitForRfReady", [&] {
      ClearOut(state, kNullArgument);
      const DWORD waited = rfReady_.Wait(static_cast<DWORD>(timeoutMs));
      ThrowIfFalse(waited == WAIT_OBJECT_0, waited == WAIT_TIMEOUT ? kNotReadyInTime : kWaitFailed);
      *state = rfState_;
    });
  }

  STDMETHODIMP GetRfState(IModemControlRfState** state) override {
    return Guarded("CModemControl::GetRfState", [&] {
      ClearOut(state, kNullArgument);
      FrameWriter request(kRfStateResource, kGetRfStateReq);
      Reply reply = Ask(request.Zeros(1), kGetRfStateResp, kStateBytes);
      const long current = reply.U8();
      HandOut(MakeLogged<CModemControlRfState>(current, reply.U8()), state);
    });
  }

 private:
  void OnFeatureInitialize() override {
    Guarded("CModemControl::OnFeatureInitialize", [&] {
      InitStreams(GetStreamConnection().Get());
      SubscribeRfStateIndications();
    });
  }

  // With the indication stream gone, no callback can signal the event any more.
  void FinalRelease() override {
    Guarded("CModemControl::FinalRelease", [&] {
      IgnoreFailure([&] { UnsubscribeRfStateIndications(); });
      ReleaseAllStreams();
      rfReady_.Close();
    });
  }

  void InitStreams(IUnknown* streamConnection) override {
    Traced("CModemControl::InitStreams", [&] {
      ReplaceIndicationStream(nullptr);  // a second binding finds one, which would report everything again
      auto stream = std::make_unique<CStream>(streamConnection, L"USB Test", Log(), kReceiveBufferSize);
      stream->EnableObjectIDFilter(false);
      stream->DefineFilter(kIndicationFilter, std::size(kIndicationFilter));
      stream->SetOnReceivedCallBack(this);
      ReplaceIndicationStream(std::move(stream));
    });
  }

  void ReleaseStreams() override {
    const CTraceScope trace(Log(), "CModemControl::ReleaseStreams");
    ReplaceIndicationStream(nullptr);
  }

  // The old stream ends outside the lock: that waits for a running callback, and so for the host's sinks.
  void ReplaceIndicationStream(std::unique_ptr<CStream> stream) {
    std::lock_guard lock(indicationStreamLock_);
    indicationStream_.swap(stream);
  }

  DWORD OnDataReceived(uintptr_t frame, uintptr_t, uintptr_t, uintptr_t) override {
    if (auto self = KeepAlive()) {
      Guarded("CModemControl::OnDataReceived", [&] { OnFrame({FrameAt(frame), kUnexpectedReply}); });
      ReleaseOffThread(std::move(self));
    }
    return 0;
  }

  void OnFrame(FrameReader frame) {
    if (!Carries(frame, kRfStateInd, kStateBytes) || frame.At(kResourceOffset).U8() != kRfStateResource)
      return;
    const long state = frame.Skip(kBodyOffset).U8();
    const long progress = frame.U8();
    rfState_ = state;
    // Only StartSetRfState resets the event: hosts rely on it staying set through later reports.
    if (progress == kRfReady) rfReady_.Set();
    Fire(kRfStateChanged, {state, progress});
  }

  void SubscribeRfStateIndications() { Send(SubscriptionRequest(1).U32(kRfStateResource)); }

  void UnsubscribeRfStateIndications() {
    auto request = SubscriptionRequest(0);
    Send(request);
  }

  Reply Ask(FrameWriter& request, uint8_t replyId, size_t bodySize) {
    Reply reply = Exchange(request, kReplyRules);
    if (SaysServerUnavailable(reply)) reply.Fail(kServerUnavailable);
    if (!Carries(reply, replyId, bodySize)) reply.Fail(kUnexpectedReply);
    return reply;
  }

  com::CriticalSection indicationStreamLock_;
  std::unique_ptr<CStream> indicationStream_;
  com::Event rfReady_{com::Event::kManualReset};
  std::atomic<long> rfState_ = 0;
};

KW_CREATABLE(CModemControl, ModemControl);

}  // namespace modemcontrol
