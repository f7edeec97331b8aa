#include "helpers/encoder.h"

#include <vector>

#include "helpers/errors.h"
#include "helpers/vka_impl.h"

namespace Xev::ServerApi {
namespace {

using Units = std::vector<uint32_t>;

constexpr char kPath[] = "helpers\\encoder";
constexpr size_t kUsualMessageSize = 1000;
constexpr uint32_t kBcdFill = 0xF;
constexpr char16_t kLastAscii = 0x7F;
constexpr char16_t kLastTwoByteUtf8 = 0x7FF;
constexpr char kUnprintable = '\xBF';

bool FitsUnsigned(size_t value, unsigned bits) { return bits >= 32 || value >> bits == 0; }

bool FitsSigned(int32_t value, unsigned bits) {
  return bits >= 32 || value >> (bits - 1) == 0 || value >> (bits - 1) == -1;
}

unsigned StoredBits(unsigned width) { return 8 * FieldSize(width); }

Inserts CharacterInserts(char16_t character) {
  return {std::string(1, character <= kLastAscii ? static_cast<char>(character) : kUnprintable), character};
}

uint32_t BcdDigit(char16_t character) {
  if (character >= u'0' && character <= u'9') return character - u'0';
  if (character >= u'A' && character <= u'F') return character - u'A' + 10;
  if (character >= u'a' && character <= u'f') return character - u'a' + 10;
  if (character == u' ') return kBcdFill;
  ThrowError(OriginText(kPath), kNotBcd, CharacterInserts(character));
}

Units BcdUnits(ByteOrder order, std::u16string_view text) {
  Units units;
  for (size_t i = 0; i < text.size(); i += 2) {
    const uint32_t first = BcdDigit(text[i]);
    const uint32_t second = i + 1 < text.size() ? BcdDigit(text[i + 1]) : kBcdFill;
    units.push_back(order == ByteOrder::kBigEndian ? first << 4 | second : second << 4 | first);
  }
  return units;
}

void AppendCharacter(Units& units, CharacterType type, char16_t character) {
  if ((type == CharacterType::k8Bit && character > UINT8_MAX) ||
      (type == CharacterType::kUtf8 && character > kLastTwoByteUtf8)) {
    ThrowError(OriginText(kPath), kCharacterTooWide, CharacterInserts(character));
  }
  if (type == CharacterType::kUtf8 && character > kLastAscii) {
    units.push_back(kUtf8Lead + (character >> kUtf8ContinuationBits));
    units.push_back(kUtf8Continuation + character % (1u << kUtf8ContinuationBits));
  } else {
    units.push_back(character);
  }
}

Units ToUnits(ByteOrder order, CharacterType type, bool terminator, std::u16string_view text) {
  if (type == CharacterType::kBcd) return BcdUnits(order, text);  // BCD has no terminator.
  Units units;
  for (char16_t character : text) AppendCharacter(units, type, character);
  if (terminator) units.push_back(0);
  return units;
}

void WriteUnits(CEncoder& encoder, ByteOrder order, CharacterType type, const Units& units) {
  for (uint32_t unit : units) encoder.WriteUnsigned(order, type == CharacterType::kUcs2 ? 16 : 8, unit);
}

}  // namespace

CFieldReference::CFieldReference(CEncoder& encoder, ByteOrder order, unsigned width, unsigned bits,
                                 unsigned shift)
    : encoder_(&encoder),
      position_(encoder.GetSize()),
      order_(order),
      width_(width),
      bits_(bits),
      shift_(shift) {}

CFieldReference CFieldReference::Subtract(int32_t operand) const {
  CFieldReference derived = *this;
  derived.offset_ -= static_cast<uint32_t>(operand) * factor_;
  return derived;
}

CFieldReference CFieldReference::Multiply(uint32_t operand) const {
  CFieldReference derived = *this;
  derived.factor_ *= operand;
  return derived;
}

void CFieldReference::Resolve(uint32_t value) const {
  encoder_->PatchField(position_, order_, width_, value * factor_ + offset_, bits_, shift_);
}

CEncoder::CEncoder(std::string name, CIsiVersion version, CodingMode mode, uint8_t resource)
    : name_(std::move(name)), version_(version), mode_(mode) {
  bytes_.reserve(kUsualMessageSize);
  if (mode_ != CodingMode::kMessage) return;
  bytes_.resize(kFrameHeaderSize);
  bytes_[Communication::kSenderDeviceOffset] = Communication::kPcDevice;
  bytes_[Communication::kResourceOffset] = resource;
}

void CEncoder::WriteU8(uint32_t value) { Append(ByteOrder::kBigEndian, 8, value); }
void CEncoder::WriteU16(ByteOrder order, uint32_t value) { Append(order, 16, value); }
void CEncoder::WriteU32(ByteOrder order, uint32_t value) { Append(order, 32, value); }

void CEncoder::WriteUnsigned(ByteOrder order, unsigned width, uint32_t value) {
  if (!FitsUnsigned(value, StoredBits(width))) {
    ThrowError(OriginText(kPath), kUnsignedOutOfRange, {name_, value, width});
  }
  Append(order, width, value);
}

void CEncoder::WriteSigned(ByteOrder order, unsigned width, int32_t value) {
  if (!FitsSigned(value, StoredBits(width))) {
    ThrowError(OriginText(kPath), kSignedOutOfRange, {name_, value, width});
  }
  Append(order, width, static_cast<uint32_t>(value));
}

// The stream puts in the real id when it sends the frame.
void CEncoder::WriteTransactionId() { WriteU8(0); }

void CEncoder::WriteBytes(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void CEncoder::WriteFiller(unsigned bits) { bytes_.resize(GetSize() + bits / 8); }

void CEncoder::Align(unsigned bits) { bytes_.resize(GetSize() + PaddingSize(GetSize(), bits)); }

void CEncoder::WriteString(ByteOrder order, CharacterType type, bool terminator, std::u16string_view text) {
  WriteUnits(*this, order, type, ToUnits(order, type, terminator, text));
}

void CEncoder::WriteStringWithLength(ByteOrder order, CharacterType type, bool terminator,
                                     std::u16string_view text, const CFieldReference& length) {
  const Units units = ToUnits(order, type, terminator, text);
  length.Resolve(static_cast<uint32_t>(units.size()));
  WriteUnits(*this, order, type, units);
}

void CEncoder::BeginSubBlockLength(ByteOrder order, unsigned width) {
  if (width > 16) ThrowError(OriginText(kPath), kUnsupported, {name_, "32-bit sub block IDs"});
  length_ = {GetSize(), order, width};
  WriteUnsigned(order, width, 0);
}

CFieldReference CEncoder::AddReference(ByteOrder order, unsigned width) {
  const CFieldReference reference(*this, order, width);
  WriteUnsigned(order, width, 0);
  return reference;
}

void CEncoder::PatchField(size_t position, ByteOrder order, unsigned width, uint32_t value, unsigned bits,
                          unsigned shift) {
  if (width == 0 || position > GetSize() || FieldSize(width) > GetSize() - position) {
    ThrowError(OriginText(kPath), kPatchOutsideData, {name_});
  }
  if (bits != 0) {
    if (shift >= 32 || !FitsSigned(static_cast<int32_t>(value), bits)) {
      ThrowError(OriginText(kPath), kPatchDoesNotFit, {name_});
    }
    value = value << shift | Load(position, order, width);
  }
  if (!FitsUnsigned(value, StoredBits(width)) &&
      !FitsSigned(static_cast<int32_t>(value), StoredBits(width))) {
    ThrowError(OriginText(kPath), kPatchDoesNotFit, {name_});
  }
  Store(position, order, width, value);
}

counting_ptr<Bytes> CEncoder::Finish() {
  if (mode_ == CodingMode::kMessage) FinishMessage();
  if (mode_ == CodingMode::kSubBlock) FinishSubBlock();
  return MakeCounting<Bytes>(bytes_);
}

void CEncoder::FinishMessage() {
  const size_t length = GetSize() - kUncountedFrameBytes;
  if (!FitsUnsigned(length, 16)) ThrowError(OriginText(kPath), kMessageTooLong, {name_});
  Store(Communication::kLengthOffset, ByteOrder::kBigEndian, 16, static_cast<uint32_t>(length));
}

void CEncoder::FinishSubBlock() {
  if (PaddingSize(GetSize(), kAlignmentBits) != 0) ThrowError(OriginText(kPath), kSubBlockUnaligned, {name_});
  if (!FitsUnsigned(GetSize(), length_.width == 8 ? 8 : 16)) {
    ThrowError(OriginText(kPath), kSubBlockTooLong, {name_});
  }
  PatchField(length_.position, length_.order, length_.width, static_cast<uint32_t>(GetSize()));
}

void CEncoder::Append(ByteOrder order, unsigned width, uint32_t value) {
  const size_t position = GetSize();
  bytes_.resize(position + FieldSize(width));
  Store(position, order, width, value);
}

void CEncoder::Store(size_t position, ByteOrder order, unsigned width, uint32_t value) {
  for (size_t i = 0; i < FieldSize(width); ++i) {
    bytes_.at(position + i) = static_cast<uint8_t>(value >> ByteShift(order, width, i));
  }
}

uint32_t CEncoder::Load(size_t position, ByteOrder order, unsigned width) const {
  uint32_t value = 0;
  for (size_t i = 0; i < FieldSize(width); ++i) {
    value |= uint32_t{bytes_.at(position + i)} << ByteShift(order, width, i);
  }
  return value;
}

}  // namespace Xev::ServerApi
