#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "helpers/isi_version.h"
#include "helpers/wire_format.h"

namespace Xev::ServerApi {

// A count read from the wire. Only the check gives it up, so none is used unchecked.
class CCount {
 public:
  explicit CCount(uint32_t value) : value_(value) {}

  // Wraps below zero, which the check then refuses.
  [[nodiscard]] CCount Add(int32_t amount) const { return CCount(value_ + static_cast<uint32_t>(amount)); }
  uint32_t CheckCount16() const;

 private:
  uint32_t value_;
};

// Reads one message, sub-block or structure, field by field, and never beyond the end of its data.
class CDecoder {
 public:
  // `name` is the decoding method's, for error texts. `data` must outlive the decoder. A message's
  // header is checked against `resource` here, and reading starts at its transaction id.
  CDecoder(std::string name, CIsiVersion version, CodingMode mode, ByteView data, uint8_t resource = 0);

  CIsiVersion GetVersion() const { return version_; }
  // Room for unpacking fields that are narrower than a byte.
  uint32_t& BitWord() { return bitWord_; }

  uint8_t ReadU8();
  uint16_t ReadU16(ByteOrder order);
  uint32_t ReadU32(ByteOrder order);
  void ReadUnsigned(ByteOrder order, unsigned width, uint32_t& value);
  void ReadSigned(ByteOrder order, unsigned width, int32_t& value);
  CCount ReadCount(ByteOrder order, unsigned width);
  // The next 8 or 16 bits, big-endian, without moving on.
  uint32_t Peek(unsigned width);

  void ExpectMessageId(ByteOrder order, unsigned width, uint32_t expected);
  void ExpectSubMessageId(ByteOrder order, unsigned width, uint32_t expected);
  void ExpectSubBlockId(ByteOrder order, unsigned width, uint32_t expected);
  [[noreturn]] void ThrowUnexpectedSubBlockId(uint32_t id) const;
  // Reads the length field that tells where a sub-block ends.
  void ReadLength(ByteOrder order, unsigned width);

  // Fill: these stop at the end of the data and do not look at what they pass. Fill after the last
  // field of a sub-block is left for Finish to check.
  void Skip(unsigned bits);
  void SkipBytes(size_t count);
  void Align(unsigned bits);
  // Moves past the bytes of a field that another decoder has read, such as a nested sub-block.
  void SkipDecoded(size_t count);

  // The bytes left of a sub-block's length, or else of the data.
  size_t GetRemaining() const;
  // Everything from the read position to the end of the data, for decoding a nested sub-block.
  ByteView GetUnread() const { return data_.subspan(position_); }

  void ReadString(ByteOrder order, CharacterType type, std::u16string& text);
  // `count` is in bytes, or in characters for UCS-2.
  void ReadFixedString(ByteOrder order, CharacterType type, std::u16string& text, uint32_t count);

  static uint32_t DivideRoundUp(uint32_t value, uint32_t divisor) {
    return value / divisor + (value % divisor != 0);
  }

  // Returns the number of bytes consumed. A sub-block must hold only zeros from its last field to its
  // length, fill that its layout names included.
  size_t Finish();

 private:
  void CheckFrameHeader(uint8_t resource);
  uint32_t Read(ByteOrder order, unsigned width);
  // Returns false at a terminator.
  bool ReadCharacter(ByteOrder order, CharacterType type, std::u16string& text);

  std::string name_;
  CIsiVersion version_;
  CodingMode mode_;
  uint32_t bitWord_ = 0;
  ByteView data_;
  size_t position_ = 0;
  size_t fieldsEnd_ = 0;  // where the last field read ends: fill skipped after it does not move it
  size_t limit_ = 0;
};

}  // namespace Xev::ServerApi
