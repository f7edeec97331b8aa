#include "helpers/field_coding.h"

#include "helpers/decoder.h"
#include "helpers/encoder.h"
#include "helpers/isi_object.h"
#include "helpers/sub_block_lists.h"

namespace Xev::ServerApi {
namespace {

constexpr ByteOrder kOrder = ByteOrder::kBigEndian;
constexpr ByteOrder kBcdOrder = ByteOrder::kLittleEndian;
constexpr uint32_t kNibbleMask = 0xF;
constexpr uint32_t kDigitsPerByte = 2;

class CFlagCollector final : public CFieldVisitor {
 public:
  std::vector<bool*> flags;

 private:
  void OnPresenceFlag(bool& flag) override { flags.push_back(&flag); }
};

std::vector<bool*> PresenceFlags(CIsiObject& object) {
  CFlagCollector collector;
  object.Fields(collector);
  return std::move(collector.flags);
}

class CFieldWriter final : public CFieldVisitor {
 public:
  explicit CFieldWriter(CEncoder& encoder) : encoder_(encoder) {}

 private:
  void OnUnsigned(unsigned width, uint32_t& value) override { encoder_.WriteUnsigned(kOrder, width, value); }
  void OnSigned(unsigned width, int32_t& value) override { encoder_.WriteSigned(kOrder, width, value); }
  void OnFill(unsigned bytes) override { encoder_.WriteFiller(8 * bytes); }
  void OnAlign() override { encoder_.Align(kAlignmentBits); }
  void OnSubMessageId(uint8_t id) override { encoder_.WriteU8(id); }
  void OnEmbedded(Embedded embedded) override { WriteElement(embedded.element); }

  void OnNibbles(uint32_t& high, uint32_t& low) override {
    encoder_.BitWord() = (high & kNibbleMask) << 4 | (low & kNibbleMask);
    encoder_.WriteU8(encoder_.BitWord());
  }

  void OnUcs2(std::u16string& text) override {
    const CFieldReference length = encoder_.AddReference(kOrder, 8);
    encoder_.WriteStringWithLength(kOrder, CharacterType::kUcs2, false, text, length);
  }

  void OnBcd(std::u16string& digits) override {
    const CFieldReference length = encoder_.AddReference(kOrder, 16).Multiply(kDigitsPerByte);
    encoder_.WriteStringWithLength(kBcdOrder, CharacterType::kBcd, false, digits, length);
  }

  void OnTerminatedText(std::u16string& text) override {
    encoder_.WriteString(kOrder, CharacterType::k8Bit, true, text);
  }

  void OnArray(unsigned countWidth, unsigned valueWidth, std::vector<uint32_t>& values) override {
    encoder_.AddReference(kOrder, countWidth).Resolve(static_cast<uint32_t>(values.size()));
    for (uint32_t& value : values) OnUnsigned(valueWidth, value);
  }

  void OnSubBlocks(unsigned countWidth, std::initializer_list<Embedded> embedded,
                   CSubBlockLists& lists) override {
    const std::vector<CElementBase*> listed = lists.Elements();
    encoder_.AddReference(kOrder, countWidth).Resolve(static_cast<uint32_t>(embedded.size() + listed.size()));
    for (Embedded subBlock : embedded) OnEmbedded(subBlock);
    for (CElementBase* subBlock : listed) WriteElement(*subBlock);
  }

  void WriteElement(CElementBase& element) {
    element.AdoptVersion(encoder_.GetVersion());
    encoder_.WriteBytes(*element.Encode());
  }

  CEncoder& encoder_;
};

class CFieldReader final : public CFieldVisitor {
 public:
  CFieldReader(CDecoder& decoder, unsigned idWidth) : decoder_(decoder), idWidth_(idWidth) {}

 private:
  void OnUnsigned(unsigned width, uint32_t& value) override { decoder_.ReadUnsigned(kOrder, width, value); }
  void OnSigned(unsigned width, int32_t& value) override { decoder_.ReadSigned(kOrder, width, value); }
  void OnFill(unsigned bytes) override { decoder_.Skip(8 * bytes); }
  void OnAlign() override { decoder_.Align(kAlignmentBits); }
  void OnSubMessageId(uint8_t id) override { decoder_.ExpectSubMessageId(kOrder, 8, id); }
  void OnEmbedded(Embedded embedded) override { ReadEmbedded(embedded, decoder_); }

  void OnNibbles(uint32_t& high, uint32_t& low) override {
    decoder_.BitWord() = decoder_.ReadU8();
    high = decoder_.BitWord() >> 4;
    low = decoder_.BitWord() & kNibbleMask;
  }

  void OnUcs2(std::u16string& text) override {
    decoder_.ReadFixedString(kOrder, CharacterType::kUcs2, text,
                             decoder_.ReadCount(kOrder, 8).CheckCount16());
  }

  void OnBcd(std::u16string& digits) override {
    const CCount bytes(CDecoder::DivideRoundUp(decoder_.ReadU16(kOrder), kDigitsPerByte));
    decoder_.ReadFixedString(kBcdOrder, CharacterType::kBcd, digits, bytes.CheckCount16());
  }

  void OnTerminatedText(std::u16string& text) override {
    decoder_.ReadString(kOrder, CharacterType::k8Bit, text);
  }

  void OnArray(unsigned countWidth, unsigned valueWidth, std::vector<uint32_t>& values) override {
    for (uint32_t left = decoder_.ReadCount(kOrder, countWidth).CheckCount16(); left > 0; --left) {
      uint32_t value = 0;
      OnUnsigned(valueWidth, value);
      values.push_back(value);
    }
  }

  void OnSubBlocks(unsigned countWidth, std::initializer_list<Embedded> embedded,
                   CSubBlockLists& lists) override {
    const CCount listed = decoder_.ReadCount(kOrder, countWidth).Add(-static_cast<int32_t>(embedded.size()));
    for (Embedded subBlock : embedded) OnEmbedded(subBlock);
    for (uint32_t left = listed.CheckCount16(); left > 0; --left) {
      lists.ReadSubBlock(decoder_.Peek(idWidth_), decoder_);
    }
  }

  CDecoder& decoder_;
  unsigned idWidth_;
};

}  // namespace

void CheckRequiredFields(CIsiObject& object, const std::string& method) {
  for (const bool* present : PresenceFlags(object)) CheckPresent(*present, method);
}

void WriteFields(CIsiObject& object, CEncoder& encoder) {
  CFieldWriter writer(encoder);
  object.Fields(writer);
}

void ReadFields(CIsiObject& object, CDecoder& decoder) {
  CFieldReader reader(decoder, object.GetInfo().server.idWidth);
  object.Fields(reader);
  for (bool* present : PresenceFlags(object)) *present = true;
}

void ReadElement(CElementBase& element, CDecoder& decoder) {
  element.AdoptVersion(decoder.GetVersion());
  decoder.SkipDecoded(element.Decode(decoder.GetUnread()));
}

void ReadEmbedded(Embedded embedded, CDecoder& decoder) {
  ReadElement(embedded.element, decoder);
  embedded.present = true;
}

}  // namespace Xev::ServerApi
