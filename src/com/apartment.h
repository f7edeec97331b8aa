#pragma once

#include <objbase.h>

namespace com {

// Keeps a thread of our own in the multi-threaded apartment.
class MultiThreadedApartment {
 public:
  MultiThreadedApartment() = default;
  MultiThreadedApartment(const MultiThreadedApartment&) = delete;
  MultiThreadedApartment& operator=(const MultiThreadedApartment&) = delete;
  ~MultiThreadedApartment() {
    if (entered_) CoUninitialize();
  }

 private:
  const bool entered_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
};

}  // namespace com
