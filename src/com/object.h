#pragma once

#include <ole2.h>

#include <atomic>
#include <concepts>
#include <type_traits>
#include <utility>

#include "com/dual.h"
#include "com/module.h"
#include "com/ptr.h"

namespace com {

// What every object has: a reference count, a lock on the module and ISupportErrorInfo.
class ObjectRoot : public ISupportErrorInfo {
 public:
  ObjectRoot() = default;
  virtual ~ObjectRoot() = default;

  // Runs after construction, when the object may be referenced. An exception fails the creation.
  virtual void FinalConstruct() {}
  // The object's own clean-up when its last reference goes, while it is still whole. Its parts are
  // released afterwards, whether or not it throws.
  virtual void FinalRelease() {}

  // A reference for code that holds none, such as an event thread; null once the object is going.
  Ptr<IUnknown> KeepAlive() noexcept;
  // Gives up such a reference on a thread that the final release would wait for or unload, such as the
  // transport's. If it is the last one, a thread of the system's pool releases it.
  void ReleaseOffThread(Ptr<IUnknown> kept) noexcept;

  // The root of `object` if this module made it, else null. Valid for as long as `object` is.
  static ObjectRoot* Of(IUnknown* object) noexcept;

 protected:
  HRESULT Query(REFIID iid, void** result) noexcept;
  ULONG AddReference() noexcept { return ++references_; }
  ULONG ReleaseReference() noexcept;

 private:
  virtual IUnknown* FindListedInterface(REFIID iid) = 0;
  virtual void ReleaseParts() noexcept = 0;

  ModuleLock moduleLock_;
  std::atomic<long> references_ = 1;
};

// List this to refuse QueryInterface for IDispatch.
struct NoDispatch {};

// List this when ISupportErrorInfo must name only some of the object's dual interfaces.
template <class... I>
struct ErrorInfoOnlyFor {
  static bool NamedForErrorInfo(REFIID iid) { return ((iid == __uuidof(I)) || ...); }
};

// The interface I with nothing added.
template <class I>
class Plain : public I {
 public:
  IUnknown* FindInterface(REFIID iid) { return iid == __uuidof(I) ? this : nullptr; }
};

namespace detail {

template <class T>
concept HasInterface = requires(T& part, REFIID iid) {
  part.FindInterface(iid);
};
template <class T>
concept HasDispatch = requires(T& part) {
  part.AsDispatch();
};
template <class T>
concept BareInterface = std::derived_from<T, IUnknown> && !HasInterface<T>;

template <class T>
struct PartFor {
  using Type = T;
};
template <BareInterface T>
struct PartFor<T> {
  using Type = std::conditional_t<std::derived_from<T, IDispatch>, Dual<T>, Plain<T>>;
};
template <class T>
using Part = typename PartFor<T>::Type;

template <class T>
IUnknown* Find(T& part, REFIID iid) {
  if constexpr (HasInterface<T>) return part.FindInterface(iid);
  return nullptr;
}

template <class T>
IDispatch* Dispatch(T& part) {
  if constexpr (HasDispatch<T>) return part.AsDispatch();
  return nullptr;
}

template <class T>
void Release(T& part) noexcept {
  if constexpr (requires { part.ReleasePart(); }) part.ReleasePart();
}

}  // namespace detail

// The base of every COM class. It lists interfaces and parts. A part is a base class that may answer an
// interface (`FindInterface`) and may have something to do at the final release (`ReleasePart`).
// IDispatch is the first dual interface listed.
template <class... Listed>
class Implements : public ObjectRoot, public detail::Part<Listed>... {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** result) final { return Query(iid, result); }
  STDMETHODIMP_(ULONG) AddRef() final { return AddReference(); }
  STDMETHODIMP_(ULONG) Release() final { return ReleaseReference(); }

  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) final {
    if constexpr (requires { this->NamedForErrorInfo(iid); }) {
      return this->NamedForErrorInfo(iid) ? S_OK : S_FALSE;
    } else {
      return ((detail::Dispatch(PartOf<Listed>()) && detail::Find(PartOf<Listed>(), iid)) || ...) ? S_OK
                                                                                                  : S_FALSE;
    }
  }

 private:
  template <class T>
  detail::Part<T>& PartOf() {
    return *this;
  }

  IUnknown* FindListedInterface(REFIID iid) final {
    constexpr bool kAnswersDispatch = !(std::same_as<Listed, NoDispatch> || ...);
    IUnknown* found = nullptr;
    if (iid == __uuidof(IUnknown) || (kAnswersDispatch && iid == __uuidof(IDispatch))) {
      (void)((found = detail::Dispatch(PartOf<Listed>())) || ...);
    } else {
      (void)((found = detail::Find(PartOf<Listed>(), iid)) || ...);
    }
    return found;
  }

  void ReleaseParts() noexcept final { (detail::Release(PartOf<Listed>()), ...); }
};

template <class T, class... Arguments>
Ptr<T> Make(Arguments&&... arguments) {
  auto object = Ptr<T>::Attach(new T(std::forward<Arguments>(arguments)...));
  object->FinalConstruct();
  return object;
}

// The T behind an interface pointer; null for a null pointer, another class or a foreign object.
template <class T>
T* OwnObject(IUnknown* object) noexcept {
  return dynamic_cast<T*>(ObjectRoot::Of(object));
}

}  // namespace com
