#include "kw_common/communicationstream/frame_buffers.h"

#include <windows.h>

#include <atomic>
#include <memory>
#include <new>

namespace Xev::Communication {
namespace {

constexpr size_t kInitialRoom = 1024;
constexpr size_t kLargestKept = 4 * kInitialRoom;  // a larger vector goes back to the heap
constexpr size_t kKeptBuffers = 32;
constexpr size_t kThreadSpares = 4;  // the buffers of a request and its reply, twice over

// A vector with its count, allocated together.
struct FrameBuffer : CountingBlock {
  Bytes bytes;
};

// Buffers free for reuse by any thread; an empty slot is null. A thread takes or leaves a buffer with one
// interlocked operation.
class SharedBuffers {
 public:
  ~SharedBuffers() {
    for (auto& slot : slots_) delete slot.exchange(nullptr);
  }

  FrameBuffer* Take() {
    for (auto& slot : slots_) {
      if (!slot.load(std::memory_order_relaxed)) continue;
      if (FrameBuffer* buffer = slot.exchange(nullptr, std::memory_order_acquire)) return buffer;
    }
    return nullptr;
  }

  bool Leave(FrameBuffer* buffer) {
    for (auto& slot : slots_) {
      FrameBuffer* empty = nullptr;
      if (slot.load(std::memory_order_relaxed)) continue;
      if (slot.compare_exchange_strong(empty, buffer, std::memory_order_release)) return true;
    }
    return false;
  }

 private:
  std::atomic<FrameBuffer*> slots_[kKeptBuffers] = {};
};

// The buffers that one thread let go last, which it takes again without any interlocked operation: those
// cost an exchange more than all its other steps together.
struct Spares {
  ~Spares() {
    for (size_t i = 0; i < count; ++i) delete buffers[i];
  }

  FrameBuffer* buffers[kThreadSpares] = {};
  size_t count = 0;
};

class ThreadSpares {
 public:
  ~ThreadSpares() {
    Release();
    if (index_ != TLS_OUT_OF_INDEXES) TlsFree(index_);
  }

  FrameBuffer* Take() const {
    Spares* spares = Current();
    return spares && spares->count ? spares->buffers[--spares->count] : nullptr;
  }

  bool Leave(FrameBuffer* buffer) const {
    Spares* spares = Current();
    if (!spares && index_ != TLS_OUT_OF_INDEXES) {
      spares = new (std::nothrow) Spares;
      if (spares && !TlsSetValue(index_, spares)) {
        delete spares;
        spares = nullptr;
      }
    }
    if (!spares || spares->count == kThreadSpares) return false;
    spares->buffers[spares->count++] = buffer;
    return true;
  }

  // The calling thread's.
  void Release() const noexcept {
    if (index_ == TLS_OUT_OF_INDEXES) return;
    delete Current();
    TlsSetValue(index_, nullptr);
  }

 private:
  Spares* Current() const {
    return index_ == TLS_OUT_OF_INDEXES ? nullptr : static_cast<Spares*>(TlsGetValue(index_));
  }

  const DWORD index_ = TlsAlloc();
};

SharedBuffers shared;
ThreadSpares spares;  // after `shared`, so that it ends first

void Recycle(CountingBlock* block) {
  auto* buffer = static_cast<FrameBuffer*>(block);
  if (buffer->bytes.capacity() <= kLargestKept && (spares.Leave(buffer) || shared.Leave(buffer))) return;
  delete buffer;
}

FrameBuffer* FreshBuffer() {
  auto buffer = std::make_unique<FrameBuffer>();
  buffer->recycle = Recycle;
  buffer->bytes.reserve(kInitialRoom);
  return buffer.release();
}

}  // namespace

counting_ptr<Bytes> NewFrameBuffer() {
  FrameBuffer* buffer = spares.Take();
  if (!buffer) buffer = shared.Take();
  if (buffer) {
    buffer->count = 1;
    buffer->bytes.clear();
  } else {
    buffer = FreshBuffer();
  }
  return {&buffer->bytes, buffer};
}

void ReleaseThreadFrameBuffers() noexcept { spares.Release(); }

}  // namespace Xev::Communication
