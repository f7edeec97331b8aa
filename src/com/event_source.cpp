#include "com/event_source.h"

#include <olectl.h>

#include <algorithm>
#include <new>

#include "com/enumerator.h"

namespace com {
namespace {

struct PointCopy {
  using Item = Ptr<IConnectionPoint>;
  using Element = IConnectionPoint*;

  static HRESULT copy(Element* to, Item from) {
    *to = from.Detach();
    return S_OK;
  }
  static void destroy(Element* element) { (*element)->Release(); }
};

struct ConnectionCopy {
  using Item = ConnectionPoint::Connection;
  using Element = CONNECTDATA;

  static HRESULT copy(Element* to, Item from) {
    *to = {from.sink.Detach(), from.cookie};
    return S_OK;
  }
  static void destroy(Element* element) { element->pUnk->Release(); }
};

}  // namespace

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID iid, void** result) {
  if (!result) return E_POINTER;
  const bool known = iid == __uuidof(IUnknown) || iid == __uuidof(IConnectionPoint);
  *result = known ? Ptr<IConnectionPoint>(this).Detach() : nullptr;
  return known ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP ConnectionPoint::GetConnectionInterface(IID* events) {
  if (!events) return E_POINTER;
  *events = events_;
  return S_OK;
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
  if (!container) return E_POINTER;
  *container = Ptr(&container_).Detach();
  return S_OK;
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) try {
  if (cookie) *cookie = 0;
  if (!sink || !cookie) return E_POINTER;
  Ptr<IDispatch> events;
  if (FAILED(sink->QueryInterface(events_, events.PutVoid())) || !events) return CONNECT_E_CANNOTCONNECT;
  std::lock_guard lock(lock_);
  connections_.push_back({++lastCookie_, events});
  *cookie = lastCookie_;
  return S_OK;
} catch (const std::bad_alloc&) {
  return E_OUTOFMEMORY;
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie) {
  Ptr<IDispatch> sink;  // released after the lock: that runs the host's code
  std::lock_guard lock(lock_);
  const auto connection = std::ranges::find(connections_, cookie, &Connection::cookie);
  if (connection == connections_.end()) return CONNECT_E_NOCONNECTION;
  sink = connection->sink;
  connections_.erase(connection);
  return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections) try {
  return Enumerator<IEnumConnections, ConnectionCopy>::Create(Connections(), connections);
} catch (const std::bad_alloc&) {
  return E_OUTOFMEMORY;
}

HRESULT ConnectionPoint::Find(REFIID events, IConnectionPoint** point) noexcept {
  if (!point) return E_POINTER;
  *point = events == events_ ? Ptr<IConnectionPoint>(this).Detach() : nullptr;
  return *point ? S_OK : CONNECT_E_NOCONNECTION;
}

HRESULT ConnectionPoint::Enumerate(IEnumConnectionPoints** points) noexcept try {
  return Enumerator<IEnumConnectionPoints, PointCopy>::Create({Ptr<IConnectionPoint>(this)}, points);
} catch (const std::bad_alloc&) {
  return E_OUTOFMEMORY;
}

HRESULT ConnectionPoint::Fire(DISPID event, std::vector<Variant> arguments) {
  std::reverse(arguments.begin(), arguments.end());  // IDispatch takes the last argument first
  DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
  HRESULT result = S_OK;
  for (const Connection& connection : Connections()) {
    Variant ignored;
    result = connection.sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters,
                                     &ignored, nullptr, nullptr);
  }
  return result;
}

std::vector<ConnectionPoint::Connection> ConnectionPoint::Connections() {
  std::lock_guard lock(lock_);
  return connections_;
}

STDMETHODIMP EmptyEventSource::EnumConnectionPoints(IEnumConnectionPoints** points) {
  return Enumerator<IEnumConnectionPoints, PointCopy>::Create({}, points);
}

STDMETHODIMP EmptyEventSource::FindConnectionPoint(REFIID, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  return CONNECT_E_NOCONNECTION;
}

}  // namespace com
