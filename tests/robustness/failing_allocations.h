#pragma once

#include <windows.h>

namespace robustness {

// Makes the allocations of a loaded module fail one at a time, by rewriting its import table: the C
// run-time's malloc, calloc and realloc, HeapAlloc, SysAllocStringLen and SafeArrayCreate. One may exist at a
// time.
class FailingAllocations {
 public:
  explicit FailingAllocations(HMODULE module);
  FailingAllocations(const FailingAllocations&) = delete;
  ~FailingAllocations();

  // The allocation after `skip` good ones fails, and only that one.
  void FailOnce(size_t skip);
  // Whether it has failed; allocations fail no longer.
  bool StopFailing();
  size_t Allocations() const;

 private:
  HMODULE module_;
};

}  // namespace robustness
