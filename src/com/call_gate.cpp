#include "com/call_gate.h"

#include <utility>

namespace com {

CallGate::Pass::Pass(CallGate& gate) : gate_(gate) {
  std::lock_guard lock(gate_.lock_);
  admitted_ = !gate_.closed_;
  if (admitted_) next_ = std::exchange(gate_.inside_, this);
}

CallGate::Pass::~Pass() {
  if (!admitted_) return;
  std::lock_guard lock(gate_.lock_);
  Pass** link = &gate_.inside_;
  while (*link != this) link = &(*link)->next_;
  *link = next_;
  WakeAllConditionVariable(&gate_.left_);
}

void CallGate::Close() noexcept {
  std::lock_guard lock(lock_);
  closed_ = true;
  while (OthersInside()) lock_.Await(left_);
}

bool CallGate::OthersInside() const {
  for (const Pass* pass = inside_; pass; pass = pass->next_) {
    if (pass->thread_ != GetCurrentThreadId()) return true;
  }
  return false;
}

}  // namespace com
