#pragma once

#include <windows.h>

#include "com/lock.h"

namespace com {

// Lets calls from other people's threads into an object until the object shuts them out.
class CallGate {
 public:
  // One call; true when it may go in.
  class Pass {
   public:
    explicit Pass(CallGate& gate);
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    ~Pass();

    explicit operator bool() const { return admitted_; }

   private:
    friend CallGate;

    CallGate& gate_;
    const DWORD thread_ = GetCurrentThreadId();
    Pass* next_ = nullptr;
    bool admitted_ = false;
  };

  // Admits no more calls and waits for those that other threads are making.
  void Close() noexcept;

 private:
  bool OthersInside() const;

  CriticalSection lock_;
  CONDITION_VARIABLE left_ = CONDITION_VARIABLE_INIT;
  Pass* inside_ = nullptr;
  bool closed_ = false;
};

}  // namespace com
