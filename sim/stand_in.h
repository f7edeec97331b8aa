#pragma once

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "com/lock.h"

namespace sim {

// What the simulated host and phone share: the calls made to them are recorded, and any can be made to fail.
// Every method may be called on any thread.
template <class Call>
class StandIn {
 public:
  // From now on `call` does nothing and returns `result`. With a success code that is a null out pointer.
  void Fail(Call call, HRESULT result = E_FAIL) { Add({call, result, 0, false}); }
  // The same for one call only, after `skip` good ones.
  void FailOnce(Call call, HRESULT result = E_FAIL, size_t skip = 0) { Add({call, result, skip, true}); }
  // The same for whichever call comes after `skip` others.
  void FailAnyOnce(size_t skip, HRESULT result = E_FAIL) { Add({std::nullopt, result, skip, true}); }
  void StopFailing() {
    std::lock_guard lock(lock_);
    failures_.clear();
  }

  // Runs `action` at the start of each such call, on the caller's thread, with no lock held. Null ends it.
  void OnCall(Call call, std::function<void()> action) {
    std::lock_guard lock(lock_);
    actions_[call] = std::move(action);
  }

  std::vector<Call> Calls() const { return Locked(calls_); }
  size_t Count(Call call) const { return std::ranges::count(Calls(), call); }

  // For long runs: the records stop growing.
  void StopRecording() { recording_ = false; }

 protected:
  // Begins a call, and gives the result that it is to fail with, if any.
  std::optional<HRESULT> Enter(Call call) {
    std::unique_lock lock(lock_);
    Record(calls_, call);
    if (const auto found = actions_.find(call); found != actions_.end() && found->second) {
      const std::function<void()> action = found->second;
      lock.unlock();
      action();
      lock.lock();
    }
    return TakeFailure(call);
  }

  template <class T>
  void Record(std::vector<T>& records, T record) {
    if (!recording_) return;
    std::lock_guard lock(lock_);
    records.push_back(std::move(record));
  }

  template <class T>
  T Locked(const T& member) const {
    std::lock_guard lock(lock_);
    return member;
  }

  mutable com::CriticalSection lock_;
  std::atomic<bool> recording_ = true;

 private:
  struct Failure {
    std::optional<Call> call;
    HRESULT result;
    size_t skip;
    bool once;
  };

  void Add(const Failure& failure) {
    std::lock_guard lock(lock_);
    failures_.push_back(failure);
  }

  std::optional<HRESULT> TakeFailure(Call call) {
    for (auto failure = failures_.begin(); failure != failures_.end(); ++failure) {
      if (failure->call && failure->call != call) continue;
      if (failure->skip > 0) {
        --failure->skip;
        continue;
      }
      const HRESULT result = failure->result;
      if (failure->once) failures_.erase(failure);
      return result;
    }
    return std::nullopt;
  }

  std::vector<Call> calls_;
  std::vector<Failure> failures_;
  std::map<Call, std::function<void()>> actions_;
};

}  // namespace sim
