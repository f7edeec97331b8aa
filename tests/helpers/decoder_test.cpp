#include "helpers/decoder.h"

#include "helpers/isi_checks.h"

namespace Xev::ServerApi {
namespace {

using enum CharacterType;
constexpr ByteOrder kBig = ByteOrder::kBigEndian;
constexpr ByteOrder kLittle = ByteOrder::kLittleEndian;

struct Case {
  std::string bytes;
  std::function<int64_t(CDecoder&)> read;
  std::string outcome;  // the value, or the error
};

void Check(CodingMode mode, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    const Bytes bytes = Hex(c.bytes);
    std::string value;
    const std::string error = ErrorOf([&] {
      CDecoder decoder("name", {1, 0}, mode, bytes, 0xC8);
      value = std::to_string(c.read(decoder));
    });
    EXPECT_EQ(value + error, c.outcome) << "case " << &c - cases.begin() << ": " << c.bytes;
  }
}

TEST(Decoder, ChecksTheFrameHeader) {
  const auto firstField = [](CDecoder& d) { return d.ReadU8(); };
  Check(CodingMode::kMessage, {
                                  {"00 00 10 C8 00 06 00 00 2A 00 00 00", firstField, "42"},
                                  {"00 00 10 C8 00 01 00", firstField, "8403000B name 8"},
                                  {"00 00 10 0A 00 07 00 00 2A 00 00 00", firstField, "8403000C name 200 10"},
                                  {"00 00 10 C8 00 07 00 00 2A 00 00 00", firstField, "8403000D name 6 7"},
                                  {"00 00 10 C8 00 02 00 00", firstField, "84030016 name"},
                              });
}

TEST(Decoder, ReadsNumbersAndStopsAtTheEnd) {
  const auto readSigned = [](unsigned width) {
    return [=](CDecoder& d) {
      int32_t value = 0;
      d.ReadSigned(kBig, width, value);
      return value;
    };
  };
  Check(CodingMode::kStructure,
        {
            {"01 02", [](CDecoder& d) { return d.ReadU16(kLittle); }, "513"},
            {"80 00 00 01", [](CDecoder& d) { return d.ReadU32(kBig); }, "2147483649"},
            {"01 00 00 80", [](CDecoder& d) { return d.ReadU32(kLittle); }, "2147483649"},
            {"01 02 03", [](CDecoder& d) { return d.ReadU32(kBig); }, "84030016 name"},
            {"80", readSigned(8), "-128"},
            {"7F FF", readSigned(16), "32767"},
            {"FF FF FF FE", readSigned(32), "-2"},
            {"01 02", [](CDecoder& d) { return d.Peek(16), d.Peek(16); }, "258"},
            {"01", [](CDecoder& d) { return d.Peek(16); }, "84030016 name"},
            {"", [](CDecoder& d) { return d.Peek(16); }, "84030010 name"},
            {"FF FF", [](CDecoder& d) { return d.ReadCount(kBig, 16).CheckCount16(); }, "65535"},
            {"FF FF", [](CDecoder& d) { return d.ReadCount(kBig, 16).Add(1).CheckCount16(); },
             "84030008 65536 65535"},
            {"01 02 03", [](CDecoder& d) { return d.Skip(9), d.Finish(); }, "2"},
            {"01 02 03", [](CDecoder& d) { return d.Skip(64), d.Finish(); }, "3"},
            {"01 02 03", [](CDecoder& d) { return d.Skip(8), d.Align(32), d.Finish(); }, "3"},
        });
}

TEST(Decoder, HoldsASubBlockToItsLength) {
  const auto readHeader = [](CDecoder& d) {
    d.ExpectSubBlockId(kBig, 8, 5);
    d.ReadLength(kBig, 8);
  };
  const auto finish = [=](CDecoder& d) { return readHeader(d), d.ReadU32(kBig), d.Finish(); };
  const auto remaining = [=](CDecoder& d) { return readHeader(d), d.ReadU32(kBig), d.GetRemaining(); };
  const auto textSize = [=](CDecoder& d) {
    std::u16string text;
    return readHeader(d), d.ReadString(kBig, k8Bit, text), text.size();
  };
  const auto filled = [=](CDecoder& d) {
    readHeader(d), d.ReadU16(kBig), d.ReadU8(), d.ReadU8(), d.ReadU8();
    return d.Skip(8), d.Finish();
  };
  const auto aligned = [=](CDecoder& d) { return readHeader(d), d.ReadU8(), d.Align(32), d.Finish(); };
  const auto filledFirst = [=](CDecoder& d) {
    return readHeader(d), d.Skip(16), d.ReadU32(kBig), d.Finish();
  };
  Check(CodingMode::kSubBlock, {
                                   {"05 08 12 34 01 02 00 00 FF", finish, "8"},
                                   {"05 08 12 34 01 02 00 01", finish, "84030012 name"},
                                   {"05 04 12 34 01 02 00 00", finish, "84030012 name"},
                                   {"05 0C 12 34 01 02 00 00", finish, "84030015 name 12 8"},
                                   {"06 08 12 34 01 02 00 00", finish, "8403000F name 6"},
                                   {"05 08 12 34 01 02 00 00 FF", remaining, "2"},
                                   {"05 04 12 34 01 02 00 00", remaining, "0"},
                                   {"05 04 41 42 43 44", textSize, "2"},
                                   {"05 08 12 34 01 02 03 00", filled, "8"},
                                   {"05 08 12 34 01 02 03 01", filled, "84030012 name"},
                                   {"05 04 01 00", aligned, "4"},
                                   {"05 04 01 80", aligned, "84030012 name"},
                                   {"05 08 FF FF 01 02 03 04", filledFirst, "8"},
                               });
}

TEST(Decoder, ReadsStrings) {
  constexpr int kUntilTerminator = -1;
  const struct {
    const char* bytes;
    ByteOrder order;
    CharacterType type;
    int count;
    std::u16string text;
    size_t consumed;
  } cases[] = {
      {"21 3F", kBig, kBcd, 2, u"213F", 2},
      {"21 00 A0", kLittle, kBcd, 3, u"12000A", 3},
      {"C3 A9 7F 41", kBig, kUtf8, 3, u"\u00E9\x7F", 3},
      {"41 42 00 01 02 03 04 05 06", kBig, k8Bit, 8, u"AB", 8},
      {"00 41 00 00 00 42 00 43", kBig, kUcs2, 3, u"A", 6},
      {"41 00", kBig, k8Bit, 200, u"A", 2},
      {"41", kBig, k8Bit, 0, u"", 0},
      {"41 E9 00 42", kBig, k8Bit, kUntilTerminator, u"A\u00E9", 3},
      {"AC 20 42", kLittle, kUcs2, kUntilTerminator, u"\u20AC", 2},
  };
  for (const auto& c : cases) {
    const Bytes bytes = Hex(c.bytes);
    CDecoder decoder("name", {1, 0}, CodingMode::kStructure, bytes);
    std::u16string text = u"stale";
    if (c.count == kUntilTerminator) {
      decoder.ReadString(c.order, c.type, text);
    } else {
      decoder.ReadFixedString(c.order, c.type, text, c.count);
    }
    EXPECT_EQ(text, c.text) << c.bytes;
    EXPECT_EQ(decoder.Finish(), c.consumed) << c.bytes;
  }
}

}  // namespace
}  // namespace Xev::ServerApi
