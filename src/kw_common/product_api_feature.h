#pragma once

#include "kw_common/diagnostic_log_client.h"
#include "kw_common/frames/exchange.h"
#include "kw_common/isetsubsystemaccessimpl.h"
#include "kw_common/kw_connectionclient.h"
#include "kw_common/variant_array.h"

// An object that the host can bind: it then logs to the host and runs its set-up.
class CBindableObject : public ISetSubsystemAccessImpl, public CDiagnosticLogClient {
 public:
  HRESULT VariantToBytes(const VARIANT& value, Bytes& bytes) const noexcept {
    return CVariantArray::VariantToBytes(Log(), value, bytes);
  }

 protected:
  using CDiagnosticLogClient::CDiagnosticLogClient;

  // Runs at every binding, after the log is attached. What it throws is dropped.
  virtual void OnFeatureInitialize() {}

 private:
  void OnSubsystemAccessSet(ISubsystemAccess* subsystem) final {
    InitFromSubsystem(subsystem);
    OnFeatureInitialize();
  }
};

// A bindable object that talks to the phone. All of its exchanges use its default stream. A failure of an
// exchange names the caller's place, where the feature asked for it, not this one.
class CPhoneClient : public CBindableObject, public CConnectionClientImpl {
 public:
  Reply Exchange(FrameWriter& request, const ReplyRules& rules, Origin origin = Origin::current());
  // For the ISI library's messages, which check themselves. Without a time-out the stream keeps its own.
  void Exchange(Xev::Communication::CMessageInterface& request, Xev::Communication::CMessageInterface& reply,
                std::optional<DWORD> timeoutMs = {}, Origin origin = Origin::current());

  // The halves of an exchange. Nothing ties the reply to the request. Each of these takes a turn.
  void Send(FrameWriter& request, Origin origin = Origin::current());
  void ClearAndSend(FrameWriter& request, Origin origin = Origin::current());
  Reply Receive(const ReplyRules& rules, Origin origin = Origin::current());

  void ReleasePart() noexcept { ReleaseAllStreams(); }

 protected:
  explicit CPhoneClient(LoggedClass& loggedClass)
      : CBindableObject(loggedClass), CConnectionClientImpl(*this, TypeName(), Log()) {}

 private:
  Xev::Communication::CStream& StreamWithTimeout(std::optional<DWORD> timeoutMs);
};

// A part: makes T a feature.
template <class T>
class CProductApiFeature : public CPhoneClient {
 protected:
  CProductApiFeature() : CPhoneClient(LoggedClass::Of<T>()) {}
};

// A part: makes T bindable, without a connection.
template <class T>
class CProductApiFeatureLite : public CBindableObject {
 protected:
  CProductApiFeatureLite() : CBindableObject(LoggedClass::Of<T>()) {}
};
