#pragma once

#include <functional>
#include <memory>

#include "com/event_sink.h"
#include "kw_common/host_interfaces.h"
#include "kw_radiokit_impl/core/log.h"
#include "portable/bytes.h"

// A part: receives the phone's indications from the host.
class CIndicationClient {
 public:
  // No indication is handled once this returns.
  void ReleasePart() noexcept;

 protected:
  ~CIndicationClient() = default;

  // Runs on the host's thread, beside the object's methods. The message is an array of bytes.
  virtual void OnIndicationMsg(const VARIANT& message, long kind) = 0;
  // The body of OnIndicationMsg: gives `handle` the ISI frame, if the indication is one. A frame that turns
  // out to be damaged is dropped silently; any other failure is reported to `log`.
  static void HandleIsiIndication(IDLogInterface* log, const VARIANT& message, long kind,
                                  const std::function<void(ByteView frame)>& handle) noexcept;

  // Subscribes on the first call.
  IIndicationSubscription& GetSubscription();
  // For OnFeatureInitialize and FinalRelease.
  void StartIndications();
  void StopIndications();

 private:
  virtual ISubsystemAccess* Subsystem() = 0;
  void OnEvent(DISPID event, std::span<VARIANT> arguments);

  com::Ptr<IIndicationSubscription> subscription_;
  std::unique_ptr<com::DispatchEvents> events_;
};

template <class T>
class CIndicationClientImpl : public CIndicationClient {
  ISubsystemAccess* Subsystem() final { return static_cast<T*>(this)->GetSubsystemAccess(); }
};
