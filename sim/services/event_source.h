#pragma once

#include <olectl.h>

#include <span>

#include "sim/services/object.h"

namespace sim {

// A connection-point container and its one connection point.
class EventSource : public Implementing<IConnectionPointContainer, IConnectionPoint> {
 public:
  EventSource(Host& host, const char* name, REFIID events, HostCall advise, HostCall unadvise)
      : Implementing(host, name), events_(events), advise_(advise), unadvise_(unadvise) {}

  STDMETHODIMP FindConnectionPoint(REFIID events, IConnectionPoint** point) override {
    *point = events == events_ ? com::Ptr<IConnectionPoint>(this).Detach() : nullptr;
    return *point ? S_OK : CONNECT_E_NOCONNECTION;
  }

  STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override {
    if (const auto failure = Enter(advise_)) return *failure;
    com::Ptr<IDispatch> events;
    if (FAILED(sink->QueryInterface(events_, events.PutVoid()))) return CONNECT_E_CANNOTCONNECT;
    *cookie = sinks_.Add(events);
    return S_OK;
  }

  STDMETHODIMP Unadvise(DWORD cookie) override {
    const std::optional<HRESULT> failure = Enter(unadvise_);
    return failure.value_or(sinks_.Remove(cookie) ? S_OK : CONNECT_E_NOCONNECTION);
  }

  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  STDMETHODIMP GetConnectionInterface(IID*) override { return E_NOTIMPL; }
  STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
  STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

  size_t Sinks() const override { return sinks_.Size(); }

  void Fire(DISPID event, std::span<VARIANT> lastArgumentFirst = {}) {
    DISPPARAMS parameters{lastArgumentFirst.data(), nullptr, static_cast<UINT>(lastArgumentFirst.size()), 0};
    for (const auto& [cookie, sink] : sinks_.Snapshot()) {
      sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr, nullptr,
                   nullptr);
    }
  }

  IUnknown* Find(REFIID iid) override { return Offer<IConnectionPointContainer>(iid); }

 private:
  const IID events_;
  const HostCall advise_, unadvise_;
  SinkList<IDispatch> sinks_;
};

}  // namespace sim
