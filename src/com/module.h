#pragma once

#include <windows.h>

#include <atomic>

namespace com {

// The executable file that this code is linked into. It must stay loaded while its count is not 0.
class Module {
 public:
  static long Lock() { return ++lockCount_; }
  static long Unlock() { return --lockCount_; }
  static long GetLockCount() { return lockCount_; }

  static HMODULE Handle();
  static bool Contains(const void* address);

 private:
  static inline std::atomic<long> lockCount_ = 0;
};

// Holds the module for as long as it lives.
class ModuleLock {
 public:
  ModuleLock() { Module::Lock(); }
  ModuleLock(const ModuleLock&) = delete;
  ModuleLock& operator=(const ModuleLock&) = delete;
  ~ModuleLock() { Module::Unlock(); }
};

}  // namespace com
