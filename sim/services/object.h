#pragma once

#include <ocidl.h>

#include <tuple>

#include "com/ptr.h"
#include "sim/host.h"

namespace sim {

// An object that lives as long as its host. References are counted only to see that they balance.
class HostObject {
 public:
  HostObject(Host& host, const char* name) : host_(host), name_(name) {
    std::lock_guard lock(host.lock_);
    host.objects_.push_back(this);
  }
  HostObject(const HostObject&) = delete;
  virtual ~HostObject() = default;

  const char* Name() const { return name_; }
  long References() const { return references_; }
  virtual size_t Sinks() const { return 0; }

 protected:
  std::optional<HRESULT> Enter(HostCall call) { return host_.Enter(call); }
  com::CriticalSection& Lock() const { return host_.lock_; }

  HRESULT Misused(const char* how) {
    std::lock_guard lock(Lock());
    host_.misuse_.push_back(std::string("the host's ") + name_ + " " + how);
    return E_UNEXPECTED;
  }

  // The whole of a call that hands out an object.
  template <class I>
  HRESULT Give(HostCall call, std::type_identity_t<I>* object, I** result) {
    const std::optional<HRESULT> failure = Enter(call);
    *result = failure ? nullptr : com::Ptr<I>(object).Detach();
    return failure.value_or(S_OK);
  }

  Host& host_;
  std::atomic<long> references_ = 0;

 private:
  const char* name_;
};

template <class First, class... Others>
class Implementing : public First, public Others..., public HostObject {
 public:
  using HostObject::HostObject;

  IUnknown* Identity() { return static_cast<First*>(this); }

  STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
    *result = com::Ptr(iid == __uuidof(IUnknown) ? Identity() : Find(iid)).Detach();
    return *result ? S_OK : E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    const long left = --references_;
    if (left < 0) Misused("was released too often");
    return left;
  }

  // For the interfaces that derive from IDispatch.
  STDMETHODIMP GetTypeInfoCount(UINT*) { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
  }

 protected:
  virtual IUnknown* Find(REFIID) { return nullptr; }

  // This object as an I if that is what is asked for, unless `query` is to fail.
  template <class I>
  IUnknown* Offer(REFIID iid, std::optional<HostCall> query = {}) {
    return iid == __uuidof(I) && !(query && Enter(*query)) ? static_cast<I*>(this) : nullptr;
  }
};

// The sinks of one event source, by cookie. No sink is called with the lock held.
template <class I>
class SinkList {
 public:
  DWORD Add(com::Ptr<I> sink) {
    std::lock_guard lock(lock_);
    sinks_[++lastCookie_] = std::move(sink);
    return lastCookie_;
  }
  bool Remove(DWORD cookie) {
    std::unique_lock lock(lock_);
    const auto removed = sinks_.extract(cookie);
    lock.unlock();
    return !removed.empty();
  }
  std::map<DWORD, com::Ptr<I>> Snapshot() const {
    std::lock_guard lock(lock_);
    return sinks_;
  }
  size_t Size() const {
    std::lock_guard lock(lock_);
    return sinks_.size();
  }

  // Sinks that are left belong to a library that may be gone.
  ~SinkList() {
    for (auto& [cookie, sink] : sinks_) std::ignore = sink.Detach();
  }

 private:
  mutable com::CriticalSection lock_;
  std::map<DWORD, com::Ptr<I>> sinks_;
  DWORD lastCookie_ = 0;
};

}  // namespace sim
