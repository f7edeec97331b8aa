#include "helpers/decoder.h"

#include <algorithm>

#include "helpers/errors.h"
#include "helpers/vka_impl.h"

namespace Xev::ServerApi {
namespace {

constexpr char kPath[] = "helpers\\decoder";

size_t UnitSize(CharacterType type) { return type == CharacterType::kUcs2 ? 2 : 1; }

void AppendBcdDigits(ByteOrder order, uint8_t byte, std::u16string& text) {
  // The fill digit comes out as an F like any other digit.
  constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  const char16_t high = kDigits[byte >> 4];
  const char16_t low = kDigits[byte & 0xF];
  text += order == ByteOrder::kBigEndian ? high : low;
  text += order == ByteOrder::kBigEndian ? low : high;
}

}  // namespace

uint32_t CCount::CheckCount16() const {
  if (value_ > UINT16_MAX) ThrowError(OriginText(kPath), kCountTooLarge, {value_, UINT16_MAX});
  return value_;
}

CDecoder::CDecoder(std::string name, CIsiVersion version, CodingMode mode, ByteView data, uint8_t resource)
    : name_(std::move(name)), version_(version), mode_(mode), data_(data) {
  if (mode_ == CodingMode::kMessage) CheckFrameHeader(resource);
}

void CDecoder::CheckFrameHeader(uint8_t resource) {
  if (data_.size() < kFrameHeaderSize)
    ThrowError(OriginText(kPath), kFrameTooShort, {name_, kFrameHeaderSize});

  position_ = Communication::kResourceOffset;
  const uint8_t sender = ReadU8();
  if (sender != resource) ThrowError(OriginText(kPath), kWrongResource, {name_, resource, sender});

  const size_t expected = data_.size() - kUncountedFrameBytes;
  const uint16_t length = ReadU16(ByteOrder::kBigEndian);
  if (length != expected) ThrowError(OriginText(kPath), kWrongFrameLength, {name_, expected, length});

  position_ = kFrameHeaderSize;
}

// The one place that touches the data.
uint8_t CDecoder::ReadU8() {
  if (position_ >= data_.size()) ThrowError(OriginText(kPath), kEndOfData, {name_});
  const uint8_t byte = data_[position_++];
  fieldsEnd_ = position_;
  return byte;
}

uint32_t CDecoder::Read(ByteOrder order, unsigned width) {
  uint32_t value = 0;
  for (size_t i = 0; i < FieldSize(width); ++i) value |= uint32_t{ReadU8()} << ByteShift(order, width, i);
  return value;
}

uint16_t CDecoder::ReadU16(ByteOrder order) { return static_cast<uint16_t>(Read(order, 16)); }

uint32_t CDecoder::ReadU32(ByteOrder order) { return Read(order, 32); }

void CDecoder::ReadUnsigned(ByteOrder order, unsigned width, uint32_t& value) { value = Read(order, width); }

void CDecoder::ReadSigned(ByteOrder order, unsigned width, int32_t& value) {
  const size_t unusedBits = 32 - 8 * FieldSize(width);
  value = static_cast<int32_t>(Read(order, width) << unusedBits) >> unusedBits;
}

CCount CDecoder::ReadCount(ByteOrder order, unsigned width) { return CCount(Read(order, width)); }

uint32_t CDecoder::Peek(unsigned width) {
  if (GetUnread().empty()) ThrowError(OriginText(kPath), kNothingToPeek, {name_});
  CDecoder ahead = *this;
  return ahead.Read(ByteOrder::kBigEndian, width == 8 ? 8 : 16);
}

void CDecoder::ExpectMessageId(ByteOrder order, unsigned width, uint32_t expected) {
  const uint32_t id = Read(order, width);
  if (id != expected) ThrowError(OriginText(kPath), kWrongMessageId, {name_, expected, id});
}

void CDecoder::ExpectSubMessageId(ByteOrder order, unsigned width, uint32_t expected) {
  const uint32_t id = Read(order, width);
  if (id != expected) ThrowError(OriginText(kPath), kWrongSubMessageId, {name_, expected, id});
}

void CDecoder::ExpectSubBlockId(ByteOrder order, unsigned width, uint32_t expected) {
  const uint32_t id = Read(order, width);
  if (id != expected) ThrowUnexpectedSubBlockId(id);
}

void CDecoder::ThrowUnexpectedSubBlockId(uint32_t id) const {
  ThrowError(OriginText(kPath), kUnexpectedSubBlock, {name_, id});
}

void CDecoder::ReadLength(ByteOrder order, unsigned width) {
  const uint32_t length = Read(order, width);
  if (length > data_.size()) ThrowError(OriginText(kPath), kLengthBeyondData, {name_, length, data_.size()});
  limit_ = length;
}

void CDecoder::Skip(unsigned bits) { SkipBytes(DivideRoundUp(bits, 8)); }

void CDecoder::SkipBytes(size_t count) { position_ += std::min(count, GetUnread().size()); }

void CDecoder::Align(unsigned bits) { SkipBytes(PaddingSize(position_, bits)); }

void CDecoder::SkipDecoded(size_t count) {
  SkipBytes(count);
  fieldsEnd_ = position_;
}

size_t CDecoder::GetRemaining() const {
  if (mode_ != CodingMode::kSubBlock) return GetUnread().size();
  return position_ < limit_ ? limit_ - position_ : 0;
}

bool CDecoder::ReadCharacter(ByteOrder order, CharacterType type, std::u16string& text) {
  if (type == CharacterType::kBcd) {
    AppendBcdDigits(order, ReadU8(), text);
    return true;
  }
  uint32_t code = type == CharacterType::kUcs2 ? ReadU16(order) : ReadU8();
  if (code == 0) return false;
  if (type == CharacterType::kUtf8 && code >= kUtf8Continuation) {
    code = ((code - kUtf8Lead) << kUtf8ContinuationBits) + ReadU8() - kUtf8Continuation;
  }
  text += static_cast<char16_t>(code);
  return true;
}

void CDecoder::ReadString(ByteOrder order, CharacterType type, std::u16string& text) {
  text.clear();
  while (GetRemaining() >= UnitSize(type)) {
    if (!ReadCharacter(order, type, text)) return;
  }
}

void CDecoder::ReadFixedString(ByteOrder order, CharacterType type, std::u16string& text, uint32_t count) {
  text.clear();
  const uint64_t end = position_ + uint64_t{count} * UnitSize(type);
  while (position_ < end) {
    if (!ReadCharacter(order, type, text)) {
      position_ = static_cast<size_t>(std::min<uint64_t>(end, data_.size()));
      fieldsEnd_ = position_;  // the rest of the count belongs to the string
      return;
    }
  }
}

size_t CDecoder::Finish() {
  if (mode_ != CodingMode::kSubBlock) return position_;
  if (position_ > limit_) ThrowError(OriginText(kPath), kBadSubBlockEnd, {name_});
  position_ = fieldsEnd_;
  while (position_ < limit_) {
    if (ReadU8() != 0) ThrowError(OriginText(kPath), kBadSubBlockEnd, {name_});
  }
  return limit_;
}

}  // namespace Xev::ServerApi
