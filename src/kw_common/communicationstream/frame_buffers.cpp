#include "kw_common/communicationstream/frame_buffers.h"

#include <atomic>
#include <memory>

namespace Xev::Communication {
namespace {

constexpr size_t kInitialRoom = 1024;
constexpr size_t kLargestKept = 4 * kInitialRoom;  // a larger vector goes back to the heap
constexpr size_t kKeptBuffers = 32;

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

SharedBuffers shared;

void Recycle(CountingBlock* block) {
  auto* buffer = static_cast<FrameBuffer*>(block);
  if (buffer->bytes.capacity() <= kLargestKept && shared.Leave(buffer)) return;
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
  FrameBuffer* buffer = shared.Take();
  if (buffer) {
    buffer->count = 1;
    buffer->bytes.clear();
  } else {
    buffer = FreshBuffer();
  }
  return {&buffer->bytes, buffer};
}

}  // namespace Xev::Communication
