#pragma once

#include <windows.h>

#include <functional>
#include <memory>

namespace XEVTracing {

// Runs one member function of its owner on a thread of its own. The function may stop, and even destroy,
// this object: the thread keeps its state apart.
class CThread {
 public:
  CThread() = default;
  CThread(const CThread&) = delete;
  CThread& operator=(const CThread&) = delete;
  ~CThread();

  // Throws std::runtime_error when it refuses or fails.
  template <class Owner>
  void Start(DWORD (Owner::*function)(), Owner* owner, int priority) {
    Start(function && owner ? Body(std::bind_front(function, owner)) : nullptr, priority);
  }

  // Waits for the function to return, and terminates the thread after the time-out. Called by the thread
  // itself, it does neither.
  void Stop(DWORD timeoutMs) noexcept;

  static void SetThreadName(DWORD threadId, const char* name) noexcept;

 private:
  using Body = std::function<DWORD()>;
  struct State;

  void Start(Body body, int priority);
  static DWORD WINAPI ThreadEntry(void* state);
  static DWORD Run(State& state) noexcept;

  std::shared_ptr<State> state_;
};

}  // namespace XEVTracing
