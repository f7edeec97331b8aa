#pragma once

#include <ocidl.h>

#include <vector>

#include "com/lock.h"
#include "com/object.h"
#include "com/ptr.h"
#include "com/variant.h"

namespace com {

// One outgoing dispinterface and its sinks. It lives inside its container and shares its count.
class ConnectionPoint final : public IConnectionPoint {
 public:
  struct Connection {
    DWORD cookie;
    Ptr<IDispatch> sink;
  };

  ConnectionPoint(IConnectionPointContainer& container, REFIID events)
      : container_(container), events_(events) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
  STDMETHODIMP_(ULONG) AddRef() override { return container_.AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return container_.Release(); }

  STDMETHODIMP GetConnectionInterface(IID* events) override;
  STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
  STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
  STDMETHODIMP Unadvise(DWORD cookie) override;
  STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

  HRESULT Find(REFIID events, IConnectionPoint** point) noexcept;
  HRESULT Enumerate(IEnumConnectionPoints** points) noexcept;
  HRESULT Fire(DISPID event, std::vector<Variant> arguments);

 private:
  std::vector<Connection> Connections();

  IConnectionPointContainer& container_;
  const IID events_;
  CriticalSection lock_;
  std::vector<Connection> connections_;
  DWORD lastCookie_ = 0;
};

// A part: makes the object a source of the events of the dispinterface IEvents.
template <class IEvents>
class EventSource : public Plain<IConnectionPointContainer> {
 public:
  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) final { return point_.Enumerate(points); }
  STDMETHODIMP FindConnectionPoint(REFIID events, IConnectionPoint** point) final {
    return point_.Find(events, point);
  }

  // Calls every sink, with no lock held, and gives the last one's result. The arguments are in their
  // declared order. A sink may drop the host's last reference, so the caller holds one (KeepAlive).
  HRESULT Fire(DISPID event, std::vector<Variant> arguments = {}) {
    return point_.Fire(event, std::move(arguments));
  }

 private:
  ConnectionPoint point_{*this, __uuidof(IEvents)};
};

// A part: a connection-point container that has no connection point.
class EmptyEventSource : public Plain<IConnectionPointContainer> {
 public:
  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) final;
  STDMETHODIMP FindConnectionPoint(REFIID events, IConnectionPoint** point) final;
};

}  // namespace com
