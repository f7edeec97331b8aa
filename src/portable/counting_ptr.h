#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

// How many counting_ptrs share an object, and what becomes of it when the last one lets go.
struct CountingBlock {
  long count = 1;
  // Null: the block and the object are deleted. Otherwise it takes both back, as a pool does.
  void (*recycle)(CountingBlock* block) = nullptr;
};

// A shared pointer that throws where a null one would crash. Its count is a plain integer: the copies of
// one pointer are used by one thread at a time, which spares every exchange its interlocked operations.
template <class T>
class counting_ptr {
 public:
  counting_ptr() = default;
  // Takes ownership.
  explicit counting_ptr(T* object) {
    std::unique_ptr<T> owned(object);
    if (owned) block_ = new CountingBlock;
    object_ = owned.release();
  }
  // Shares an object whose block is new, at a count of 1, and says what becomes of it.
  counting_ptr(T* object, CountingBlock* block) noexcept : object_(object), block_(block) {}

  counting_ptr(const counting_ptr& other) noexcept : object_(other.object_), block_(other.block_) {
    if (block_) ++block_->count;
  }
  counting_ptr(counting_ptr&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)), block_(std::exchange(other.block_, nullptr)) {}
  counting_ptr& operator=(counting_ptr other) noexcept {
    std::swap(object_, other.object_);
    std::swap(block_, other.block_);
    return *this;
  }
  ~counting_ptr() { Release(); }

  T& operator*() const {
    if (!object_) throw std::logic_error("use of NULL counting_ptr");
    return *object_;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  void Release() noexcept {
    CountingBlock* const block = std::exchange(block_, nullptr);
    T* const object = std::exchange(object_, nullptr);
    if (!block || --block->count != 0) return;
    if (block->recycle) return block->recycle(block);
    delete block;
    delete object;
  }

  T* object_ = nullptr;
  CountingBlock* block_ = nullptr;
};

// A new object, shared.
template <class T, class... Arguments>
counting_ptr<T> MakeCounting(Arguments&&... arguments) {
  return counting_ptr<T>(new T(std::forward<Arguments>(arguments)...));
}
