#include "sim/damage.h"

#include "sim/frame.h"

namespace sim {
namespace {

// Coprime with any count, so that variant -> index is a permutation of every frame's variants.
constexpr size_t kSpread = 1'000'003;

// What the header's length field can say wrongly, relative to the truth.
enum LengthLie { kZero, kOneLess, kOneMore, kMost, kLengthLies };
// Each byte of the body goes to both extremes.
constexpr size_t kByteExtremes = 2;

size_t BodySize(size_t frameSize) { return frameSize > kBodyAt ? frameSize - kBodyAt : 0; }

}  // namespace

size_t DamageCount(size_t frameSize) {
  return frameSize + kLengthLies + kByteExtremes * BodySize(frameSize) + 1;
}

Delivered Damage(ByteView frame, size_t variant) {
  Delivered damaged{{frame.begin(), frame.end()}, static_cast<DWORD>(frame.size())};
  size_t index = variant * kSpread % DamageCount(frame.size());
  if (index < frame.size()) {
    damaged.bytes.resize(index);
    damaged.length = index;
    return damaged;
  }
  index -= frame.size();
  if (index < kLengthLies) {
    if (frame.size() <= kLengthLowAt) return damaged;
    const size_t truth = frame.size() - kReceiverObjectAt;
    const size_t lies[kLengthLies] = {0, truth - 1, truth + 1, 0xFFFF};
    damaged.bytes[kLengthHighAt] = static_cast<uint8_t>(lies[index] >> 8);
    damaged.bytes[kLengthLowAt] = static_cast<uint8_t>(lies[index]);
    return damaged;
  }
  index -= kLengthLies;
  if (index < kByteExtremes * BodySize(frame.size())) {
    damaged.bytes[kBodyAt + index / kByteExtremes] = index % kByteExtremes ? 0xFF : 0x00;
    return damaged;
  }
  damaged.length = static_cast<DWORD>(frame.size() + 1);
  return damaged;
}

}  // namespace sim
