#pragma once

#include "sim/services/event_source.h"

namespace sim {

// IUnknown with an address of its own, so that a test can tell which interface was registered.
struct IPlainStreamConnection : IUnknown {};

class StreamConnectionObject
    : public Implementing<IPlainStreamConnection, IStreamConnectionProvider, IReservedStreamConnection> {
 public:
  explicit StreamConnectionObject(Host& host) : Implementing(host, "stream connection") {}

  STDMETHODIMP GetRegistrationObject(IUnknown** result) override {
    return Give(HostCall::kGetRegistrationObject, provided_.Identity(), result);
  }

  IUnknown* ToRegister() {
    if (kind == ConnectionKind::kProvided) return provided_.Identity();
    return kind == ConnectionKind::kReserved ? static_cast<IReservedStreamConnection*>(this) : Identity();
  }

  std::atomic<ConnectionKind> kind = ConnectionKind::kPlain;

 private:
  IUnknown* Find(REFIID iid) override {
    if (kind == ConnectionKind::kProvided) return Offer<IStreamConnectionProvider>(iid);
    return kind == ConnectionKind::kReserved ? Offer<IReservedStreamConnection>(iid) : nullptr;
  }

  Implementing<IPlainStreamConnection> provided_{host_, "registration object"};
};

class Connection : public Implementing<IConnectionStreamAccess> {
 public:
  explicit Connection(Host& host) : Implementing(host, "connection") {}

  STDMETHODIMP GetStreamConnection(IUnknown** result) override {
    return Give(HostCall::kGetStreamConnection, stream.Identity(), result);
  }

  StreamConnectionObject stream{host_};
  EventSource events{host_, "connection's event source", __uuidof(_IConnectionEvents),
                     HostCall::kAdviseConnection, HostCall::kUnadviseConnection};

 private:
  IUnknown* Find(REFIID iid) override {
    IUnknown* access = Offer<IConnectionStreamAccess>(iid, HostCall::kQueryStreamAccess);
    return access ? access : events.Find(iid);
  }
};

class ConnectionProvider : public Implementing<IConnectionProvider> {
 public:
  explicit ConnectionProvider(Host& host) : Implementing(host, "connection provider") {}

  STDMETHODIMP GetConnection(IUnknown** result) override {
    return Give(HostCall::kGetConnection, connection.Identity(), result);
  }

  Connection connection{host_};

 private:
  IUnknown* Find(REFIID iid) override { return Offer<IConnectionProvider>(iid); }
};

}  // namespace sim
