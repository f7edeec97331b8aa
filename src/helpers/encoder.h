#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "helpers/isi_version.h"
#include "helpers/wire_format.h"

namespace Xev::ServerApi {

class CEncoder;

// A field whose value is known only after its place was written. Must not outlive its encoder.
class CFieldReference {
 public:
  // Refers to the field that is written next, or with `bits` to a bit range of it.
  CFieldReference(CEncoder& encoder, ByteOrder order, unsigned width, unsigned bits = 0, unsigned shift = 0);

  // References to the same field that change the value before they pass it to this one.
  [[nodiscard]] CFieldReference Subtract(int32_t operand) const;
  [[nodiscard]] CFieldReference Multiply(uint32_t operand) const;

  void Resolve(uint32_t value) const;

 private:
  CEncoder* encoder_;
  size_t position_;
  ByteOrder order_;
  unsigned width_;
  unsigned bits_;
  unsigned shift_;
  // Any chain of transforms comes down to value * factor_ + offset_.
  uint32_t factor_ = 1;
  uint32_t offset_ = 0;
};

// Writes one message, sub-block or structure, field by field.
class CEncoder {
 public:
  // `name` is the encoding method's, for error texts. Only a message has a resource.
  CEncoder(std::string name, CIsiVersion version, CodingMode mode, uint8_t resource = 0);
  CEncoder(const CEncoder&) = delete;
  CEncoder& operator=(const CEncoder&) = delete;

  CIsiVersion GetVersion() const { return version_; }
  size_t GetSize() const { return bytes_.size(); }
  // Room for packing fields that are narrower than a byte.
  uint32_t& BitWord() { return bitWord_; }

  // These keep the low bits of the value.
  void WriteU8(uint32_t value);
  void WriteU16(ByteOrder order, uint32_t value);
  void WriteU32(ByteOrder order, uint32_t value);

  // These refuse a value that does not fit.
  void WriteUnsigned(ByteOrder order, unsigned width, uint32_t value);
  void WriteSigned(ByteOrder order, unsigned width, int32_t value);

  void WriteTransactionId();
  void WriteBytes(ByteView bytes);
  void WriteFiller(unsigned bits);
  void Align(unsigned bits);

  void WriteString(ByteOrder order, CharacterType type, bool terminator, std::u16string_view text);
  // Also resolves `length` with the number of units: bytes, or characters for UCS-2.
  void WriteStringWithLength(ByteOrder order, CharacterType type, bool terminator, std::u16string_view text,
                             const CFieldReference& length);

  // Writes the length field that Finish fills in.
  void BeginSubBlockLength(ByteOrder order, unsigned width);
  CFieldReference AddReference(ByteOrder order, unsigned width);
  void PatchField(size_t position, ByteOrder order, unsigned width, uint32_t value, unsigned bits = 0,
                  unsigned shift = 0);

  counting_ptr<Bytes> Finish();

 private:
  struct LengthField {
    size_t position = 0;
    ByteOrder order = ByteOrder::kBigEndian;
    unsigned width = 0;
  };

  void Append(ByteOrder order, unsigned width, uint32_t value);
  void Store(size_t position, ByteOrder order, unsigned width, uint32_t value);
  uint32_t Load(size_t position, ByteOrder order, unsigned width) const;
  void FinishMessage();
  void FinishSubBlock();

  std::string name_;
  CIsiVersion version_;
  CodingMode mode_;
  uint32_t bitWord_ = 0;
  Bytes bytes_;
  LengthField length_;
};

}  // namespace Xev::ServerApi
