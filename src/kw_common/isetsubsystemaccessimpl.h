#pragma once

#include <atomic>

#include "com/object.h"
#include "kw_common/host_interfaces.h"
#include "kw_radiokit_impl/core/checks.h"

// The object that `call` gets from the host. The host hands out I itself, so it is not queried.
template <class I = IUnknown>
com::Ptr<I> FromHost(const auto& call, Origin origin = Origin::current()) {
  com::Ptr<I> object;
  ThrowIfFailed(call(object.PutUnknown()), origin);
  ThrowIfFalse(object, Bare(E_POINTER), origin);
  return object;
}

template <class IService>
com::Ptr<IService> GetService(ISubsystemAccess* subsystem, Origin origin = Origin::current()) {
  return FromHost<IService>([&](IUnknown** out) { return subsystem->GetService(__uuidof(IService), out); },
                            origin);
}

// A part: lets the host bind the object, and gives the object its way to the host's services.
class ISetSubsystemAccessImpl : public com::Plain<ISetSubsystemAccess> {
 public:
  // Hosts rely on binding never failing.
  STDMETHODIMP SetSubsystemAccess(ISubsystemAccess* subsystem) final;

  // Throws while the object is unbound.
  ISubsystemAccess* GetSubsystemAccess() const;

 private:
  virtual void OnSubsystemAccessSet(ISubsystemAccess*) {}

  // No reference is held: the host keeps it alive for as long as the objects that it binds.
  std::atomic<ISubsystemAccess*> subsystem_ = nullptr;
};
