#pragma once

// Making objects and handing them to the host.

#include "com/object.h"
#include "kw_common/host_interfaces.h"
#include "kw_radiokit_impl/core/barrier.h"

// Checks an out pointer and empties it, so that it is null (or 0) if the method fails later.
template <class T>
void ClearOut(T* result, Failure nullPointer = Bare(E_POINTER), Origin origin = Origin::current()) {
  ThrowIfFalse(result, nullPointer, origin);
  *result = T{};
}

template <class T, class I>
void HandOut(const com::Ptr<T>& object, I** result, Origin origin = Origin::current()) {
  ThrowIfFailed(object->QueryInterface(__uuidof(I), reinterpret_cast<void**>(result)), origin);
}

// Gives a child its parent's subsystem access.
void BindChild(com::ObjectRoot& child, ISubsystemAccess* subsystem);

// A new T, bound to `subsystem` unless that is null.
template <class T, class... Arguments>
com::Ptr<T> MakeBound(ISubsystemAccess* subsystem, Arguments&&... arguments) {
  auto child = com::Make<T>(std::forward<Arguments>(arguments)...);
  if (subsystem) BindChild(*child, subsystem);
  return child;
}

// Hands out the child in `cache`, making and binding it first when there is none.
template <class T, class I, class Cached>
HRESULT CreateCachedObject(I** result, com::Ptr<Cached>& cache, ISubsystemAccess* subsystem) noexcept {
  return Guarded([&] {
    ClearOut(result);
    if (!cache) cache = MakeBound<T>(subsystem);
    HandOut(cache, result);
  });
}

// The whole of a create method.
template <class T, class I>
HRESULT CreateObject(I** result, ISubsystemAccess* subsystem = nullptr) noexcept {
  com::Ptr<T> none;
  return CreateCachedObject<T>(result, none, subsystem);
}
