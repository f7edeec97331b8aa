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
  bool try_lock() { return TryEnterCriticalSection(&section_); }
  void unlock() { LeaveCriticalSection(&section_); }

  // Lets go of the lock, which is held exactly once, until `condition` is woken.
  void Await(CONDITION_VARIABLE& condition) { SleepConditionVariableCS(&condition, &section_, INFINITE); }

 private:
  CRITICAL_SECTION section_;
};

// A lock that is never taken twice by one thread. It needs no set-up, so that objects made by the hundred can
// each have one.
class SlimLock {
 public:
  SlimLock() = default;
  SlimLock(const SlimLock&) = delete;
  SlimLock& operator=(const SlimLock&) = delete;

  void lock() { AcquireSRWLockExclusive(&lock_); }
  void unlock() { ReleaseSRWLockExclusive(&lock_); }

 private:
  SRWLOCK lock_ = SRWLOCK_INIT;
};

}  // namespace com
