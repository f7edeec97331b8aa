#pragma once

#include <ocidl.h>

#include <atomic>
#include <functional>
#include <span>

#include "com/call_gate.h"
#include "com/module.h"
#include "com/ptr.h"

namespace com {

// The receiver of a host's events. A host may still call a sink that has just been unadvised, so a sink
// is an object apart from its owner, and `Close` cuts it off from the owner.
template <class I>
class EventImplementation : public I {
 public:
  virtual ~EventImplementation() = default;

  STDMETHODIMP QueryInterface(REFIID iid, void** result) final {
    if (!result) return E_POINTER;
    const bool known = iid == __uuidof(IUnknown) || iid == __uuidof(I) || iid == events_;
    *result = known ? Ptr<I>(this).Detach() : nullptr;
    return known ? S_OK : E_NOINTERFACE;
  }
  // Hosts are told 1, whatever the count.
  STDMETHODIMP_(ULONG) AddRef() final { return ++references_, 1; }
  STDMETHODIMP_(ULONG) Release() final {
    if (--references_ == 0) delete this;
    return 1;
  }

  // No handler runs on another thread once this returns.
  void Close() noexcept { gate_.Close(); }

 protected:
  explicit EventImplementation(REFIID events = __uuidof(I)) : events_(events) {}

  // Runs `handler` unless the sink is closed.
  HRESULT Deliver(const auto& handler) noexcept try {
    const Ptr<I> self(this);
    if (const CallGate::Pass pass(gate_); pass) handler();
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }

 private:
  ModuleLock moduleLock_;
  std::atomic<long> references_ = 0;
  const IID events_;
  CallGate gate_;
};

// A subscription to the events of a dispinterface.
class DispatchEvents {
 public:
  // The arguments come as IDispatch passes them: the last one first.
  using Handler = std::function<void(DISPID event, std::span<VARIANT> arguments)>;

  DispatchEvents(IUnknown* source, REFIID events, Handler handler);
  DispatchEvents(const DispatchEvents&) = delete;
  DispatchEvents& operator=(const DispatchEvents&) = delete;
  ~DispatchEvents();

  // A source that refuses leaves the subscription without events.
  void Advise() noexcept;
  // Waits for running handlers and calls none again. The destructor does this too, and unadvises.
  void Close() noexcept;

 private:
  class Sink;

  Ptr<IConnectionPoint> point_;
  Ptr<Sink> sink_;
  static constexpr DWORD kNotAdvised = 0xFEFEFEFE;
  DWORD cookie_ = kNotAdvised;
};

}  // namespace com
