#pragma once

#include <array>
#include <concepts>
#include <type_traits>

#include "kw_common/communicationstream/message.h"
#include "kw_common/frames/wire_format.h"
#include "kw_common/rf/fixed_point.h"
#include "kw_radiokit_impl/core/checks.h"

// No real number: it must say how it is rounded.
template <class T>
concept WireInteger = std::integral<T> || std::is_enum_v<T>;

// Builds a request field by field, in wire order. Calls can be chained, and are evaluated in order.
class FrameWriter {
 public:
  FrameWriter(uint8_t resource, uint8_t messageId, ByteOrder order = ByteOrder::kBigEndian);
  FrameWriter(FrameWriter&&) = default;

  FrameWriter& ToDevice(uint8_t receiver);
  // What to fail with when a count, a sub-block or the frame outgrows its field; E_INVALIDARG until set.
  FrameWriter& OnOverflow(Failure failure);

  // Values keep their low bits, as phones expect.
  FrameWriter& U8(WireInteger auto value) { return Put(static_cast<uint32_t>(value), 1); }
  FrameWriter& U16(WireInteger auto value) { return Put(static_cast<uint32_t>(value), 2); }
  FrameWriter& U32(WireInteger auto value) { return Put(static_cast<uint32_t>(value), 4); }
  FrameWriter& Fixed16(double value, int fractionBits) { return U16(ToFixedPoint(value, fractionBits)); }

  // Counts must fit.
  FrameWriter& Count8(size_t count) { return U8(Fitting(count, UINT8_MAX)); }
  FrameWriter& Count16(size_t count) { return U16(Fitting(count, UINT16_MAX)); }
  FrameWriter& Count32(size_t count) { return U32(Fitting(count, UINT32_MAX)); }

  FrameWriter& Zeros(size_t count);
  FrameWriter& EachU8(const auto& values) {
    for (const auto value : values) U8(value);
    return *this;
  }
  FrameWriter& EachU16(const auto& values) {
    for (const auto value : values) U16(value);
    return *this;
  }
  FrameWriter& EachU32(const auto& values) {
    for (const auto value : values) U32(value);
    return *this;
  }
  FrameWriter& EachFixed16(const auto& values, int fractionBits) {
    for (const double value : values) Fixed16(value, fractionBits);
    return *this;
  }

  // Puts a header before the fields that `writeFields` writes, and fill after them.
  FrameWriter& SubBlock(uint16_t id, const auto& writeFields) {
    const size_t start = Size();
    U16(id).U16(0);
    writeFields();
    return EndSubBlock(start);
  }

  size_t Size() const { return message_.GetLength() + pendingSize_; }
  // The finished frame. Fails when it is too long to send.
  Xev::Communication::CIsiMessage& Message();

 private:
  // Inline, for every field of every request passes here. Fields wait in an array and join the frame when it
  // is taken or the array is full, usually in one go: appended one by one, each byte waited for the vector's
  // size that the last one stored, and each handful cost a call of the run-time library's copy.
  FrameWriter& Put(uint32_t value, size_t width) {
    if (pendingSize_ + width > pending_.size()) Flush();
    const size_t at = pendingSize_;
    // Held here: for all the compiler knows, each byte stored might change it.
    const ByteOrder order = order_;
    for (size_t i = 0; i < width; ++i) pending_[at + i] = ByteOf(order, value, width, i);
    pendingSize_ = at + width;
    return *this;
  }
  static uint8_t ByteOf(ByteOrder order, uint32_t value, size_t width, size_t index) {
    const size_t significance = order == ByteOrder::kBigEndian ? width - 1 - index : index;
    return static_cast<uint8_t>(value >> 8 * significance);
  }
  void Flush();
  // The byte at `offset` of the frame, joined or waiting.
  uint8_t& ByteAt(size_t offset) {
    const size_t joined = message_.GetLength();
    return offset < joined ? message_.At(offset) : pending_.at(offset - joined);
  }
  FrameWriter& EndSubBlock(size_t start);
  size_t Fitting(size_t value, size_t largest) const {
    ThrowIfFalse(value <= largest, overflow_);
    return value;
  }

  Xev::Communication::CIsiMessage message_;
  std::array<uint8_t, 128> pending_;
  size_t pendingSize_ = 0;
  ByteOrder order_;
  Failure overflow_ = E_INVALIDARG;
};

// The four-byte band field of a GSM or WCDMA band.
FrameWriter& AppendIsiBandMask(int32_t band, FrameWriter& request);
