#pragma once

#include <cstddef>
#include <cstdint>

#include "portable/byte_order.h"
#include "portable/message_interface.h"

// What the encoder and the decoder agree on. Widths are in bits throughout.
namespace Xev::ServerApi {

enum class CodingMode { kSubBlock, kMessage, kStructure };
enum class CharacterType { k8Bit, kBcd, kUcs2, kUtf8 };

constexpr size_t kFrameHeaderSize = Communication::kTransactionIdOffset;
// A frame's length field leaves out the bytes up to and including itself.
constexpr size_t kUncountedFrameBytes = Communication::kReceiverObjectOffset;
constexpr unsigned kAlignmentBits = 32;

constexpr uint32_t kUtf8Lead = 0xC0;
constexpr uint32_t kUtf8Continuation = 0x80;
constexpr unsigned kUtf8ContinuationBits = 6;

constexpr size_t FieldSize(unsigned width) { return width == 8 ? 1 : width == 16 ? 2 : 4; }

// How far up in its value the byte at `index` of a field lies.
constexpr size_t ByteShift(ByteOrder order, unsigned width, size_t index) {
  return 8 * (order == ByteOrder::kBigEndian ? FieldSize(width) - 1 - index : index);
}

// The bytes missing from `size` to the next multiple of `bits`.
constexpr size_t PaddingSize(size_t size, unsigned bits) {
  const size_t unit = bits / 8;
  return unit == 0 ? 0 : (unit - size % unit) % unit;
}

}  // namespace Xev::ServerApi
