#pragma once

#include <windows.h>

#include <new>

#include "com/handles.h"

namespace com {

// An event for threads to wait on, at first not signalled. One waiter's waking resets it, unless it is
// manual.
class Event {
 public:
  enum Kind { kAutoReset, kManualReset };

  explicit Event(Kind kind = kAutoReset)
      : handle_(CreateEventW(nullptr, kind == kManualReset, FALSE, nullptr)) {
    if (!handle_) throw std::bad_alloc();
  }

  void Set() noexcept { SetEvent(Handle()); }
  void Reset() noexcept { ResetEvent(Handle()); }
  // WAIT_OBJECT_0, WAIT_TIMEOUT or the system's failure.
  DWORD Wait(DWORD timeoutMs) noexcept { return WaitForSingleObject(Handle(), timeoutMs); }

  HANDLE Handle() const { return handle_.get(); }
  // Once no thread can set it or wait on it any more.
  void Close() noexcept { handle_.reset(); }

 private:
  UniqueHandle handle_;
};

}  // namespace com
