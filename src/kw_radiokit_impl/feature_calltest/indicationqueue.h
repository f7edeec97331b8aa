#pragma once

#include <deque>
#include <optional>

#include "com/event.h"
#include "com/lock.h"
#include "kw_radiokit_impl/feature_calltest/callvalues.h"

namespace calltest {

// A decoded indication on its way to the event thread.
struct CallIndication {
  enum Kind { kIncomingCall, kStatusChange };

  Kind kind;
  long timeoutMs;
  CallDetails call;
};

// Carries indications from the host's threads to the one event thread.
class IndicationQueue {
 public:
  void Push(const CallIndication& indication) {
    std::lock_guard lock(lock_);
    indications_.push_back(indication);
    changed_.Set();
  }

  // Whatever is still queued is dropped.
  void Stop() noexcept {
    std::lock_guard lock(lock_);
    stopped_ = true;
    changed_.Set();
  }

  // Waits for the next indication; nothing once the queue is stopped.
  std::optional<CallIndication> PopIndication() noexcept {
    std::unique_lock lock(lock_);
    while (!stopped_ && indications_.empty()) {
      lock.unlock();
      changed_.Wait(INFINITE);
      lock.lock();
    }
    if (stopped_) return std::nullopt;
    const CallIndication first = indications_.front();
    indications_.pop_front();
    return first;
  }

 private:
  com::Event changed_;
  com::CriticalSection lock_;
  std::deque<CallIndication> indications_;
  bool stopped_ = false;
};

}  // namespace calltest
