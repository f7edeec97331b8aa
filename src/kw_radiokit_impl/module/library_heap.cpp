// What C++ allocates comes from a heap of the library's own, created with room for the objects of a long
// sequence. The heaps of the C run-time library and of the process take more room from the system in regions
// that they give back as soon as these are empty, so that every sequence of a few hundred items had its
// memory faulted in afresh: a tenth of a millisecond for each.

#include <windows.h>

#include <atomic>
#include <new>

namespace {

constexpr SIZE_T kInitialSize = 4 << 20;

std::atomic<bool> ended = false;

HANDLE Heap() {
  static const HANDLE own = HeapCreate(0, kInitialSize, 0);
  return own && !ended ? own : GetProcessHeap();
}

// The lowest priority there is, so that it runs after every static destructor. What is released later is
// gone with the heap.
[[gnu::destructor(101)]] void DestroyHeap() {
  const HANDLE heap = Heap();
  ended = true;
  if (heap != GetProcessHeap()) HeapDestroy(heap);
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* block = HeapAlloc(Heap(), 0, size ? size : 1)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
  if (block && !ended) HeapFree(Heap(), 0, block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
