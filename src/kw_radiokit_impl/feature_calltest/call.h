#pragma once

#include "com/event.h"
#include "com/event_source.h"
#include "kw_common/feature.h"
#include "kw_productinformation_clientimpl/kw_indicationclient.h"
#include "kw_radiokit_impl/feature_calltest/calltest_idl.h"
#include "kw_radiokit_impl/feature_calltest/errors.h"
#include "kw_radiokit_impl/feature_calltest/statusindfixed.h"

namespace calltest {

enum class ServerType : uint8_t { kCall = 0, kIsa2 = 1 };

// What becomes of a wait, for an answer or an incoming call, that was in vain.
struct FailedWait {
  static FailedWait Of(DWORD waited, const char* timeoutLine) {
    if (waited == WAIT_TIMEOUT) return {timeoutLine, kCauseTimeout, kTimedOut};
    return {"    Error. Some system error caused WAIT_ABANDONED.", kCauseNone, kWaitFailed};
  }

  const char* traceLine;
  long cause;
  HRESULT code;
};

// One call. It has a stream and a subscription of its own, and so may outlive the call test.
class CCall final : public com::Implements<ICall, com::EventSource<ICallEvents>, CProductApiFeature<CCall>,
                                           CIndicationClientImpl<CCall>> {
 public:
  STDMETHODIMP AnswerCall() override;
  STDMETHODIMP ReleaseCall() override;
  STDMETHODIMP RejectIncomingCall() override;
  STDMETHODIMP WaitForAnswer() override;
  STDMETHODIMP get_Id(long* id) override;
  STDMETHODIMP get_Cause(long* cause) override;
  STDMETHODIMP get_Type(long* type) override;
  STDMETHODIMP get_Status(long* status) override;

  // For the call test, after binding.
  void put_Timeout(DWORD timeoutMs);
  void put_ServerType(ServerType serverType);
  // A call without an id has ended.
  void put_Id(long id);
  // Indications count as soon as the id is set. They are newer, so these leave what one has brought.
  void put_Cause(long cause);
  void put_Type(long type);
  void put_Status(long status);

 private:
  struct State : CallDetails {
    bool HasBeenGivenId() const { return id != kNoId || ended; }

    bool ended = false;  // never cleared
    DWORD timeoutMs = kDefaultTimeoutMs;
    ServerType serverType = ServerType::kCall;
  };

  void OnFeatureInitialize() override;
  void FinalRelease() override { StopIndications(); }

  void OnIndicationMsg(const VARIANT& message, long kind) override;
  void OnStatus(const CStatusIndFixed_000_000& indication);
  void OnTerminated(const Call::CTerminatedInd_000_000& indication);
  void OnReleased(const Call::CReleaseInd& indication);
  bool Concerns(const char* traceLine, uint8_t idByte) const;
  void WakeWaiter();

  void ReleaseCallWithCause(long cause);
  void End(long cause);
  DWORD AwaitAnswer();
  void RequireCallServer() const;
  void RequireLive() const;
  bool IsOwnCallId(uint8_t idByte) const { return CallIdOf(idByte) == Snapshot().id; }

  HRESULT Get(const char* traceName, long* result, long State::*field) const;
  void Put(const char* traceName, const char* traceLine, long State::*field, long value);
  State Snapshot() const;
  void Update(const auto& change) {
    std::lock_guard lock(lock_);
    change(state_);
  }

  com::Event answered_;                // or terminated
  mutable com::CriticalSection lock_;  // never held across a call to host or phone
  State state_;
};

}  // namespace calltest
