#pragma once

#include <windows.h>

#include <mutex>

namespace com {

// A recursive lock for std::lock_guard. Unlike std::mutex it neither allocates nor throws.
class CriticalSection {
 public:
  CriticalSection() { InitializeCriticalSection(&section_); }
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;
  ~CriticalSection() { DeleteCriticalSection(&section_); }

  void lock() { EnterCriticalSection(&section_); }
  void unlock() { LeaveCriticalSection(&section_); }

  // Lets go of the lock, which is held exactly once, until `condition` is woken.
  void Await(CONDITION_VARIABLE& condition) { SleepConditionVariableCS(&condition, &section_, INFINITE); }

 private:
  CRITICAL_SECTION section_;
};

}  // namespace com
