#include "kw_radiokit_impl/feature_calltest/call.h"

#include "kw_common/callee_failure.h"
#include "kw_radiokit_impl/feature_calltest/isa2.h"

namespace calltest {
namespace {

constexpr StatusMap GetReleaseError{{{kCauseTimeout, kReleasedWithCause2}}, kUnexpectedReply};

Call::CCause ReleaseCause(long cause) {
  constexpr uint32_t kCauseType = 1;
  Call::CCause subBlock;
  subBlock.SetCauseType(kCauseType);
  subBlock.SetCause(cause);
  return subBlock;
}

}  // namespace

STDMETHODIMP CCall::AnswerCall() {
  return Guarded("CCall::AnswerCall", [&] {
    RequireCallServer();
    RequireLive();
    Call::CAnswerReq request;
    Call::CAnswerResp reply;
    ReportCalleeFailure(*this, [&] {
      OpenDefaultStream();
      request.SetCallId(KW_GET(*this, Id));
      Exchange(request, reply);
    });
    // A cause is no failure here; hosts read it from the call.
    Update([&](State& call) { call.cause = FirstCauseOr(kCauseNone, reply); });
    Trace("Call has been answered: ");
    Trace("    call-id: ", reply.GetCallId());
    Trace("    call-type: ", reply.GetMessageType());
    ThrowIfFalse(IsOwnCallId(reply.GetCallId()), kUnexpectedReply);
  });
}

STDMETHODIMP CCall::ReleaseCall() {
  return Guarded("CCall::ReleaseCall", [&] { ReleaseCallWithCause(kCauseReleased); });
}

STDMETHODIMP CCall::RejectIncomingCall() {
  return Guarded("CCall::RejectIncomingCall", [&] {
    RequireCallServer();
    ReleaseCallWithCause(kCauseReleased);  // phones get the same cause as for a release
  });
}

void CCall::ReleaseCallWithCause(long cause) {
  Traced("CCall::ReleaseCall", [&] {
    const State call = Snapshot();
    if (call.serverType == ServerType::kIsa2) return End(ReleaseCallIsa2(*this));
    RequireLive();
    OpenDefaultStream();
    Call::CReleaseReq request(call.id, ReleaseCause(cause));
    Call::CReleaseResp reply;
    Trace("Releasing call...");
    Trace("    ID: ", call.id);
    Trace("    Cause: ", cause);
    Exchange(request, reply);
    const long replied = reply.GetCause(0).GetCause();
    End(replied);
    ThrowIfFalse(replied == cause, GetReleaseError[replied]);
    Trace("Call released.");
  });
}

void CCall::End(long cause) {
  Update([&](State& call) {
    call.cause = cause;
    call.ended = true;
  });
}

STDMETHODIMP CCall::WaitForAnswer() {
  return Guarded("CCall::WaitForAnswer", [&] {
    RequireCallServer();
    RequireLive();
    Trace("Waiting for the call to be answered...");
    if (const DWORD waited = AwaitAnswer(); waited != WAIT_OBJECT_0) {
      const FailedWait failure = FailedWait::Of(waited, "    Timeout. The call was not answered in time.");
      Trace(failure.traceLine);
      Update([&](State& call) { call.cause = failure.cause; });
      Throw(failure.code);
    }
    RequireLive();
    Trace("    Answered. The call is no active.");  // log readers know this wording
  });
}

// The state is tested and the event cleared under one lock, so that no answer slips in between.
DWORD CCall::AwaitAnswer() {
  std::unique_lock lock(lock_);
  if (state_.ended || state_.status == kStatusActive) return WAIT_OBJECT_0;
  answered_.Reset();
  const DWORD timeoutMs = state_.timeoutMs;
  lock.unlock();
  return answered_.Wait(timeoutMs);
}

void CCall::RequireCallServer() const {
  ThrowIfFalse(Snapshot().serverType == ServerType::kCall, kNotWithIsa2);
}

void CCall::RequireLive() const { ThrowIfFalse(!Snapshot().ended, kCallEnded); }

// Indications

void CCall::OnFeatureInitialize() {
  StartIndications();
  Update([](State& call) { call.serverType = ServerType::kCall; });
}

void CCall::OnIndicationMsg(const VARIANT& message, long kind) {
  HandleIsiIndication(Log(), message, kind, [&](ByteView frame) {
    if (CStatusIndFixed_000_000 status; status.TrySetData(frame)) return OnStatus(status);
    if (Call::CTerminatedInd_000_000 terminated; terminated.TrySetData(frame))
      return OnTerminated(terminated);
    if (Call::CReleaseInd released; released.TrySetData(frame)) return OnReleased(released);
  });
}

// In these three, a getter throws where the indication is damaged. What was set before it stands.

void CCall::OnStatus(const CStatusIndFixed_000_000& indication) {
  if (!Concerns("Call status indication received: ", indication.GetCallId())) return;
  const long status = indication.GetStatus().GetStatus();
  Update([&](State& call) {
    call.type = indication.GetMode().GetMode();
    call.status = status;
    call.cause = FirstCauseOr(call.cause, indication);
  });
  if (status == kStatusActive) WakeWaiter();
}

void CCall::OnTerminated(const Call::CTerminatedInd_000_000& indication) {
  if (!Concerns("Call termination indication received: ", indication.GetCallId())) return;
  Update([&](State& call) {
    call.ended = true;
    call.type = indication.GetMode().GetMode();
    call.status = kStatusEnded;
    call.cause = indication.GetCause().GetCause();
  });
  WakeWaiter();
}

// Does not wake the waiter; hosts rely on only the termination doing so.
void CCall::OnReleased(const Call::CReleaseInd& indication) {
  if (!Concerns("Call release indication received: ", indication.GetCallId())) return;
  Update([&](State& call) {
    call.ended = true;
    call.type = kUnknown;
    call.status = kUnknown;
    call.cause = indication.GetCause().GetCause();
  });
}

// An ended call still follows its id; hosts read the final status and cause from it.
bool CCall::Concerns(const char* traceLine, uint8_t idByte) const {
  Trace(traceLine);
  if (Snapshot().HasBeenGivenId() && IsOwnCallId(idByte)) return true;
  Trace("    Wrong call id.");
  return false;
}

void CCall::WakeWaiter() {
  Trace("Sending call-answer event to WaitForAnswer: ");
  answered_.Set();
}

// Properties

STDMETHODIMP CCall::get_Id(long* id) {
  return Guarded("CCall::get_Id", [&] {
    ThrowIfFalse(id, kBadArgument);
    const State call = Snapshot();
    ThrowIfFalse(!call.ended && call.id != kNoId, kCallEnded);
    *id = call.id;
  });
}

STDMETHODIMP CCall::get_Cause(long* cause) { return Get("CCall::get_Cause", cause, &State::cause); }
STDMETHODIMP CCall::get_Type(long* type) { return Get("CCall::get_Type", type, &State::type); }
STDMETHODIMP CCall::get_Status(long* status) { return Get("CCall::get_Status", status, &State::status); }

void CCall::put_Cause(long cause) { Put("CCall::put_Cause", "New call cause: ", &State::cause, cause); }
void CCall::put_Type(long type) { Put("CCall::put_Type", "New call type: ", &State::type, type); }
void CCall::put_Status(long status) { Put("CCall::put_Status", "New call status: ", &State::status, status); }

void CCall::put_Id(long id) {
  const CTraceScope trace(Log(), "CCall::put_Id");
  Trace("New call id: ", CallIdOf(id));
  Update([&](State& call) {
    call.id = CallIdOf(id);
    call.ended |= call.id == kNoId;
  });
}

void CCall::put_Timeout(DWORD timeoutMs) {
  const CTraceScope trace(Log(), "CCall::put_Timeout");
  Trace("New timeout value: ", timeoutMs);
  Update([&](State& call) { call.timeoutMs = timeoutMs; });
}

void CCall::put_ServerType(ServerType serverType) {
  const CTraceScope trace(Log(), "CCall::put_ServerType");
  Update([&](State& call) { call.serverType = serverType; });
}

HRESULT CCall::Get(const char* traceName, long* result, long State::*field) const {
  return Guarded(traceName, [&] {
    ThrowIfFalse(result, kBadArgument);
    *result = Snapshot().*field;
  });
}

void CCall::Put(const char* traceName, const char* traceLine, long State::*field, long value) {
  const CTraceScope trace(Log(), traceName);
  Trace(traceLine, value);
  Update([&](State& call) {
    if (call.*field == kUnknown) call.*field = value;
  });
}

CCall::State CCall::Snapshot() const {
  std::lock_guard lock(lock_);
  return state_;
}

}  // namespace calltest
