#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

// A shared pointer that throws where a null one would crash.
template <class T>
class counting_ptr {
 public:
  counting_ptr() = default;
  explicit counting_ptr(T* object) : object_(object) {}
  counting_ptr(std::shared_ptr<T> object) : object_(std::move(object)) {}

  T& operator*() const {
    if (!object_) throw std::logic_error("use of NULL counting_ptr");
    return *object_;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  std::shared_ptr<T> object_;
};
