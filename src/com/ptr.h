#pragma once

#include <unknwn.h>

#include <concepts>
#include <cstddef>
#include <utility>

namespace com {

// Owns one reference to an interface, or to one of our own objects.
template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}
  Ptr(T* object) : object_(object) {
    if (object_) object_->AddRef();
  }
  Ptr(const Ptr& other) : Ptr(other.object_) {}
  Ptr(Ptr&& other) noexcept : object_(other.Detach()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ptr(const Ptr<U>& other) : Ptr(other.Get()) {}
  ~Ptr() { Reset(); }

  Ptr& operator=(Ptr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  // Takes over a reference that the caller already holds.
  static Ptr Attach(T* object) {
    Ptr result;
    result.object_ = object;
    return result;
  }
  [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }
  void Reset() {
    if (T* object = Detach()) object->Release();
  }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  // For an out parameter.
  T** Put() {
    Reset();
    return &object_;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }
  IUnknown** PutUnknown() { return reinterpret_cast<IUnknown**>(Put()); }

  // Null when the object does not answer I.
  template <class I>
  Ptr<I> As() const;

 private:
  T* object_ = nullptr;
};

// Null when there is no object or it does not answer I.
template <class I, class T>
Ptr<I> Query(T* object) {
  void* result = nullptr;
  if (!object || FAILED(object->QueryInterface(__uuidof(I), &result))) return nullptr;
  return Ptr<I>::Attach(static_cast<I*>(result));
}

template <class T>
template <class I>
Ptr<I> Ptr<T>::As() const {
  return Query<I>(object_);
}

}  // namespace com
