#pragma once

#include <cstddef>

#include "kw_common/frames/wire_format.h"
#include "kw_common/rf/fixed_point.h"
#include "kw_radiokit_impl/core/checks.h"
#include "portable/bytes.h"

struct SubBlock;

// Reads fields in wire order from bytes that it borrows. A read beyond their end fails with `tooShort`.
// Two reads must not be arguments of the same call: C++ leaves their order open.
class FrameReader {
 public:
  FrameReader(ByteView bytes, Failure tooShort, ByteOrder order = ByteOrder::kBigEndian)
      : bytes_(bytes), tooShort_(tooShort), order_(order) {}

  uint8_t U8() { return TakeBytes(1)[0]; }
  uint16_t U16();
  uint32_t U32();
  int8_t S8() { return static_cast<int8_t>(U8()); }
  int16_t S16() { return static_cast<int16_t>(U16()); }
  // Signed.
  double Fixed16(int fractionBits) { return FromFixedPoint(S16(), fractionBits); }

  FrameReader& Skip(size_t count) {
    TakeBytes(count);
    return *this;
  }
  ByteView TakeBytes(size_t count) {
    ThrowIfFalse(count <= Remaining(), tooShort_);
    const ByteView taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
  }
  // A reader of the next `count` bytes alone.
  FrameReader Take(size_t count) { return {TakeBytes(count), tooShort_, order_}; }

  // The sub-block that starts here, as long as its length field says.
  SubBlock NextSubBlock();
  // The same for a layout whose size is known, whatever its length field says.
  SubBlock NextSubBlock(size_t size);
  uint16_t PeekSubBlockId() const { return At(position_).U16(); }

  // Copies of this reader: at an offset from the first byte, with another failure, in another order.
  FrameReader At(size_t offset) const { return FrameReader(bytes_, tooShort_, order_).Skip(offset); }
  FrameReader Else(Failure tooShort) const;
  FrameReader In(ByteOrder order) const;

  ByteView All() const { return bytes_; }
  size_t Size() const { return bytes_.size(); }
  size_t Position() const { return position_; }
  size_t Remaining() const { return Size() - position_; }

 private:
  ByteView bytes_;
  size_t position_ = 0;
  Failure tooShort_;
  ByteOrder order_;
};

// Stands at the first field. Offsets count from the id.
struct SubBlock : FrameReader {
  uint16_t id;
  uint16_t length;
};
