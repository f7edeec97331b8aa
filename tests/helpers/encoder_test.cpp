#include "helpers/encoder.h"

#include "helpers/isi_checks.h"

namespace Xev::ServerApi {
namespace {

using enum CharacterType;
constexpr ByteOrder kBig = ByteOrder::kBigEndian;
constexpr ByteOrder kLittle = ByteOrder::kLittleEndian;

struct Case {
  std::function<void(CEncoder&)> write;
  std::string outcome;  // the bytes, or the error
};

void Check(CodingMode mode, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    std::string bytes;
    const std::string error = ErrorOf([&] {
      CEncoder encoder("name", {1, 0}, mode, 0xC8);
      c.write(encoder);
      bytes = ToHex(*encoder.Finish());
    });
    EXPECT_EQ(bytes + error, c.outcome) << "case " << &c - cases.begin();
  }
}

void BeginSubBlock(CEncoder& e, unsigned width) {
  e.WriteUnsigned(kBig, width, 5);
  e.BeginSubBlockLength(kBig, width);
}

TEST(Encoder, WritesNumbersAndRefusesThoseThatDoNotFit) {
  Check(CodingMode::kStructure,
        {
            {[](CEncoder& e) { e.WriteU8(0x1FE); }, "FE"},
            {[](CEncoder& e) { e.WriteU16(kLittle, 0x51234); }, "34 12"},
            {[](CEncoder& e) { e.WriteU32(kBig, 0x01020304); }, "01 02 03 04"},
            {[](CEncoder& e) { e.WriteU32(kLittle, 0x01020304); }, "04 03 02 01"},
            {[](CEncoder& e) { e.WriteUnsigned(kBig, 8, 255); }, "FF"},
            {[](CEncoder& e) { e.WriteUnsigned(kBig, 8, 256); }, "84030024 name 256 8"},
            {[](CEncoder& e) { e.WriteUnsigned(kBig, 16, 65536); }, "84030024 name 65536 16"},
            {[](CEncoder& e) { e.WriteUnsigned(kBig, 32, 0xFFFFFFFF); }, "FF FF FF FF"},
            {[](CEncoder& e) { e.WriteSigned(kBig, 8, -128); }, "80"},
            {[](CEncoder& e) { e.WriteSigned(kBig, 8, 128); }, "84030023 name 128 8"},
            {[](CEncoder& e) { e.WriteSigned(kBig, 16, -32768); }, "80 00"},
            {[](CEncoder& e) { e.WriteSigned(kBig, 16, -32769); }, "84030023 name -32769 16"},
            {[](CEncoder& e) { e.WriteFiller(23); }, "00 00"},
            {[](CEncoder& e) { e.WriteU8(1), e.Align(32), e.Align(32); }, "01 00 00 00"},
        });
}

TEST(Encoder, WritesStrings) {
  Check(CodingMode::kStructure,
        {
            {[](CEncoder& e) { e.WriteString(kBig, kBcd, false, u"123"); }, "12 3F"},
            {[](CEncoder& e) { e.WriteString(kLittle, kBcd, false, u"123"); }, "21 F3"},
            {[](CEncoder& e) { e.WriteString(kBig, kBcd, false, u"9a Fb0"); }, "9A FF B0"},
            {[](CEncoder& e) { e.WriteString(kBig, kBcd, false, u"1G"); }, "8403001A G 71"},
            {[](CEncoder& e) { e.WriteString(kBig, kUcs2, true, u"A"); }, "00 41 00 00"},
            {[](CEncoder& e) { e.WriteString(kLittle, kUcs2, false, u"\u20AC"); }, "AC 20"},
            {[](CEncoder& e) { e.WriteString(kBig, k8Bit, true, u"A\u00FF"); }, "41 FF 00"},
            {[](CEncoder& e) { e.WriteString(kBig, k8Bit, false, u"\u0100"); }, "8403001B \xBF 256"},
            {[](CEncoder& e) { e.WriteString(kBig, kUtf8, false, u"A\u00E9\u07FF"); }, "41 C3 A9 DF BF"},
            {[](CEncoder& e) { e.WriteString(kBig, kUtf8, false, u"\u0800"); }, "8403001B \xBF 2048"},
            {[](CEncoder& e) {
               e.WriteStringWithLength(kBig, kUtf8, true, u"\u00E9", e.AddReference(kBig, 8));
             },
             "03 C3 A9 00"},
        });
}

TEST(Encoder, FillsInPlaceholders) {
  const auto nibble = [](unsigned shift, uint32_t value) {
    return [=](CEncoder& e) {
      const CFieldReference bits(e, kBig, 8, 4, shift);
      e.WriteU8(0x81);
      bits.Resolve(value);
    };
  };
  Check(CodingMode::kStructure,
        {
            {[](CEncoder& e) { e.AddReference(kBig, 8).Subtract(-1).Resolve(5); }, "06"},
            {[](CEncoder& e) { e.AddReference(kLittle, 16).Multiply(2).Resolve(5); }, "0A 00"},
            {[](CEncoder& e) { e.AddReference(kBig, 8).Multiply(2).Subtract(1).Resolve(5); }, "08"},
            {[](CEncoder& e) { e.AddReference(kBig, 8).Subtract(1).Multiply(2).Resolve(5); }, "09"},
            {[](CEncoder& e) { e.AddReference(kBig, 8).Subtract(128).Resolve(0); }, "80"},
            {[](CEncoder& e) { e.AddReference(kBig, 8).Subtract(129).Resolve(0); }, "8403001E name"},
            {[](CEncoder& e) { e.AddReference(kBig, 8).Resolve(256); }, "8403001E name"},
            {[](CEncoder& e) { e.WriteU8(0), e.PatchField(0, kBig, 16, 1); }, "8403001D name"},
            {nibble(0, 6), "87"},
            {nibble(4, 7), "F1"},
            {nibble(0, 8), "8403001E name"},
        });
}

TEST(Encoder, FinishesAFrameWithItsLength) {
  Check(CodingMode::kMessage,
        {
            {[](CEncoder& e) { e.WriteTransactionId(), e.WriteU8(0x3A); }, "00 00 10 C8 00 04 00 00 00 3A"},
            {[](CEncoder& e) { e.WriteFiller(8 * 65534); }, "8403001F name"},
        });

  CEncoder longest("name", {1, 0}, CodingMode::kMessage, 0xC8);
  longest.WriteFiller(8 * 65533);
  EXPECT_EQ(ToHex(ByteView(*longest.Finish()).first(6)), "00 00 10 C8 FF FF");
}

TEST(Encoder, FinishesASubBlockWithItsLength) {
  Check(CodingMode::kSubBlock,
        {
            {[](CEncoder& e) { BeginSubBlock(e, 8), e.WriteU32(kBig, 0x12340102), e.Align(32); },
             "05 08 12 34 01 02 00 00"},
            {[](CEncoder& e) { BeginSubBlock(e, 16); }, "00 05 00 04"},
            {[](CEncoder& e) { BeginSubBlock(e, 8), e.WriteFiller(32); }, "84030020 name"},
            {[](CEncoder& e) { BeginSubBlock(e, 8), e.WriteFiller(8 * 254); }, "84030021 name"},
            {[](CEncoder& e) { BeginSubBlock(e, 16), e.WriteFiller(8 * 65532); }, "84030021 name"},
            {[](CEncoder& e) { BeginSubBlock(e, 32); }, "8403001C name 32-bit sub block IDs"},
            {[](CEncoder& e) { e.WriteFiller(32); }, "8403001D name"},
        });
}

}  // namespace
}  // namespace Xev::ServerApi
