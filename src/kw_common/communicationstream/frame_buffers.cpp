#include "kw_common/communicationstream/frame_buffers.h"

#include <atomic>
#include <memory>

namespace Xev::Communication {
namespace {

constexpr size_t kInitialRoom = 1024;
constexpr size_t kLargestKept = 4 * kInitialRoom;  // a larger vector goes back to the heap
constexpr size_t kKeptBuffers = 32;

// A vector that the pool holds; it is free for reuse while the pool's is its only reference.
struct KeptBuffer {
  std::atomic_flag inspected = ATOMIC_FLAG_INIT;  // held while one thread looks at it
  std::shared_ptr<Bytes> bytes;
};

KeptBuffer kept[kKeptBuffers];

std::shared_ptr<Bytes> FreshBuffer() {
  auto bytes = std::make_shared<Bytes>();
  bytes->reserve(kInitialRoom);
  return bytes;
}

// Only the pool copies its own references, and only while it inspects them.
std::shared_ptr<Bytes> Reuse(KeptBuffer& buffer) {
  if (!buffer.bytes) buffer.bytes = FreshBuffer();
  if (buffer.bytes.use_count() != 1) return nullptr;
  std::atomic_thread_fence(std::memory_order_acquire);  // after the last user's writes
  if (buffer.bytes->capacity() > kLargestKept) buffer.bytes = FreshBuffer();
  buffer.bytes->clear();
  return buffer.bytes;
}

}  // namespace

counting_ptr<Bytes> NewFrameBuffer() {
  for (KeptBuffer& buffer : kept) {
    if (buffer.inspected.test_and_set(std::memory_order_acquire)) continue;
    std::shared_ptr<Bytes> bytes = Reuse(buffer);
    buffer.inspected.clear(std::memory_order_release);
    if (bytes) return bytes;
  }
  return FreshBuffer();
}

}  // namespace Xev::Communication
