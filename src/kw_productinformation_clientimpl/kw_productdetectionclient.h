#pragma once

#include "com/ptr.h"
#include "kw_common/host_interfaces.h"

// A part: receives the events of the host's product detection.
class CProductDetectionClient {
 public:
  // No event is handled once this returns.
  void ReleasePart() noexcept;

 protected:
  CProductDetectionClient();
  ~CProductDetectionClient();

  // They run on the host's thread, beside the object's methods.
  virtual void OnProductDetectionEvent1(bool, bool, bool, long, long) {}
  virtual void OnProductDetectionEvent2(bool, bool, bool, long, long) {}

  // Subscribes on the first call; for OnFeatureInitialize.
  IUnknown* GetProductDetection();

 private:
  class CProductDetectionEvents;

  virtual ISubsystemAccess* Subsystem() = 0;

  com::Ptr<CProductDetectionEvents> sink_;
  com::Ptr<IUnknown> detection_;
  DWORD cookie_ = 0;
};

template <class T>
class CProductDetectionClientImpl : public CProductDetectionClient {
  ISubsystemAccess* Subsystem() final { return static_cast<T*>(this)->GetSubsystemAccess(); }
};
