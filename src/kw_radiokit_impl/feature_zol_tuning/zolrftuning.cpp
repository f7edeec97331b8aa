// Sends a sequence of tuning requests in one message, and hands out each sub-block of the reply as a
// response.

#include "com/event_source.h"
#include "kw_radiokit_impl/feature_zol_tuning/kinds.h"
#include "kw_radiokit_impl/feature_zol_tuning/zoltuningreq.h"
#include "kw_radiokit_impl/feature_zol_tuning/zoltuningresp.h"

namespace zol_tuning {
namespace {

constexpr uint8_t kTuningSequenceReq = 0x25;
constexpr uint8_t kTuningSequenceResp = 0x26;

// The reply is the next frame that arrives: hosts rely on nothing tying it to the request.
constexpr ReplyRules kReplyRules{.timeoutMs = kReplyTimeoutMs,
                                 .shortIsSuccess = true,
                                 .tooShort = E_FAIL,
                                 .replyId = kTuningSequenceResp,
                                 .wrongId = E_FAIL};

// Every failure of a send has a description, a transport's bare code too. The library's own codes keep the
// one that they were given, since the component's texts do not know those of the layers below.
HRESULT Described(HRESULT result) {
  constexpr uint32_t kOwnCodesTopByte = 0x84;
  const bool own = static_cast<uint32_t>(result) >> 24 == kOwnCodesTopByte;
  return SUCCEEDED(result) || own ? result : ReportError(result);
}

FrameWriter RequestMessage(IZolTuningSequence& sequence) {
  const auto requests = ItemsOf(sequence, Reported(kNullArgument));
  auto message = RfTestRequest(kTuningSequenceReq);
  message.OnOverflow(Reported(kOutOfRange)).Count8(requests.size()).Zeros(1);
  for (const auto& request : requests) WriteRequest(*request, message);
  return message;
}

}  // namespace

class CZolTuningSequence final : public com::Implements<com::Collection<IZolTuningSequence, IZolTuningReq>> {
 public:
  // The requests are checked when they are sent.
  STDMETHODIMP Add(IZolTuningReq* request) override {
    return Guarded([&] { Append(request); });
  }
};

class CZolTuningResponses final
    : public com::Implements<com::Collection<IZolTuningResponses, IZolTuningResp>> {
 public:
  static constexpr PropertyRules kPropertyRules{.nullPointer = Bare(E_POINTER)};

  explicit CZolTuningResponses(Reply reply) {
    if (reply.IsShort()) return;
    const int count = reply.U8();
    ResultFlag = reply.U8() != 0;
    for (int i = 0; i < count; ++i) Append(MakeResponse(reply.NextSubBlock()));
  }

  KW_READ_ONLY(long, ResultFlag, 1);
};

// Hosts may connect to it, but no event is ever fired.
using CProxy_IZolRfTuningEvents = com::EventSource<_IZolRfTuningEvents>;

class CZolRfTuning final
    : public com::Implements<IZolRfTuning, CProxy_IZolRfTuningEvents, CProductApiFeature<CZolRfTuning>> {
 public:
  STDMETHODIMP CreateTuningSequence(IZolTuningSequence** sequence) override {
    return Guarded([&] {
      ClearOut(sequence, Reported(kNullArgument));
      return CreateObject<CZolTuningSequence>(sequence);
    });
  }

  STDMETHODIMP CreateTuningReq(long kind, IZolTuningReq** request) override {
    return Guarded([&] {
      ClearOut(request, Reported(kNullArgument));
      HandOut(MakeRequest(kind), request);
    });
  }

  STDMETHODIMP SendTuningReqAndWait(IZolTuningSequence* sequence, IZolTuningResponses** responses) override {
    return Guarded([&] {
      ClearOut(responses, Reported(kNullArgument));
      const auto turn = TakeTurn();
      ThrowIfFailed(SendTuningReq(sequence));
      return Described(WaitForResults(responses));
    });
  }

  STDMETHODIMP SendTuningReq(IZolTuningSequence* sequence) override {
    return Described(Guarded("CZolRfTuning::SendTuningReq", [&] {
      ThrowIfFalse(sequence, Reported(kNullArgument));
      auto message = RequestMessage(*sequence);
      ClearAndSend(message);
    }));
  }

  STDMETHODIMP WaitForResults(IZolTuningResponses** responses) override {
    return Guarded("CZolRfTuning::WaitForResults", [&] {
      ClearOut(responses, Reported(kNullArgument));
      HandOut(com::Make<CZolTuningResponses>(Receive(kReplyRules)), responses);
    });
  }
};

KW_CREATABLE(CZolRfTuning, ZolRfTuning);

}  // namespace zol_tuning
