#pragma once

#include <objbase.h>

#include <functional>
#include <thread>

namespace sim {

// Runs `work` on a new thread of the multi-threaded apartment, and waits for it.
inline void OnAnotherThread(const std::function<void()>& work) {
  std::thread([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    work();
    CoUninitialize();
  }).join();
}

}  // namespace sim
