#include "kw_common/frames/rf_test_messages.h"
#include "kw_radiokit_impl/core/barrier.h"
#include "support/support.h"

namespace {

using sim::Hex;

Bytes BodyOf(FrameWriter& request) {
  const Bytes& frame = *request.Message().GetData();
  return {frame.begin() + 10, frame.end()};
}

TEST(FrameWriterTest, SubBlocksSizeAndPadThemselvesInEitherOrder) {
  for (const auto& [order, body] :
       {std::pair{ByteOrder::kBigEndian, "01 0A0B 0014 FFC0 0C0D 0008 01020304 05 0000000000"},
        {ByteOrder::kLittleEndian, "01 0B0A 1400 C0FF 0D0C 0800 04030201 05 0000000000"}}) {
    FrameWriter request(0xEC, 1, order);
    request.U8(0x101).SubBlock(0x0A0B, [&] {
      request.Fixed16(-1.0, 6).SubBlock(0x0C0D, [&] { request.U32(0x01020304); }).U8(5).Zeros(2);
    });
    EXPECT_EQ(BodyOf(request), Hex(body));
  }
}

// Fields wait before they join the frame: its size counts them all at once, and taking the frame midway
// keeps their order.
TEST(FrameWriterTest, KeepsEveryFieldInOrderWhateverIsAskedMidway) {
  FrameWriter request(0xEC, 1);
  Bytes expected;
  for (uint8_t i = 0; i < 40; ++i) {
    request.U8(i).U16(0x0100 | i);
    expected.insert(expected.end(), {i, 0x01, i});
    EXPECT_EQ(request.Size(), 10 + expected.size());
    if (i == 17) {
      EXPECT_EQ(BodyOf(request), expected);
    }
  }
  EXPECT_EQ(BodyOf(request), expected);
}

// A long sub-block's header joins the frame before its end is known; its length still lands in it.
TEST(FrameWriterTest, ASubBlockLongerThanTheWaitingFieldsKeepsItsLength) {
  for (const size_t before : {0, 100, 112, 113, 114, 115, 116, 300}) {
    FrameWriter request(0xEC, 1);
    request.Zeros(before).SubBlock(0x0A0B, [&] { request.Zeros(150).U8(7); });
    const Bytes body = BodyOf(request);
    ASSERT_EQ(body.size(), before + 156) << before;
    EXPECT_EQ(Bytes(body.begin() + before, body.begin() + before + 4), Hex("0A0B 009C")) << before;
    EXPECT_EQ(body[before + 154], 7) << before;
  }
}

TEST(FrameWriterTest, RefusesWhatDoesNotFitItsField) {
  const auto result = [](auto write) {
    auto request = RfTestRequest(1);
    return Guarded([&] { write(request.OnOverflow(E_ABORT)); });
  };
  EXPECT_OK(result([](FrameWriter& w) { w.Count8(255).Zeros(65530).Message(); }));
  EXPECT_HR(result([](FrameWriter& w) { w.Zeros(65532).Message(); }), E_ABORT);
  EXPECT_HR(result([](FrameWriter& w) { w.Count8(256); }), E_ABORT);
  EXPECT_HR(result([](FrameWriter& w) { w.Count16(65536); }), E_ABORT);
  EXPECT_HR(result([](FrameWriter& w) { w.SubBlock(1, [&] { w.Zeros(65529); }); }), E_ABORT);
}

TEST(FrameReaderTest, ReadsFieldsAndSubBlocks) {
  const Bytes bytes = Hex("FFC0 0007 0008 01020304 FE");
  FrameReader reader(bytes, E_ABORT);
  EXPECT_EQ(reader.Fixed16(6), -1.0);
  SubBlock block = reader.NextSubBlock();
  EXPECT_EQ(block.id, 7);
  EXPECT_EQ(block.In(ByteOrder::kLittleEndian).U32(), 0x04030201u);
  EXPECT_EQ(block.At(6).U16(), 0x0304);
  EXPECT_HR(Guarded([&] { block.At(7).U16(); }), E_ABORT);
  EXPECT_EQ(reader.S8(), -2);
  EXPECT_HR(Guarded([&] { reader.Else(E_FAIL).U8(); }), E_FAIL);
}

TEST(FrameReaderTest, RefusesASubBlockWithAnImpossibleLength) {
  for (const char* text : {"0001 0003 00", "0001 0009 00000000", "0001 00"}) {
    const Bytes bytes = Hex(text);
    EXPECT_HR(Guarded([&] { FrameReader(bytes, E_ABORT).NextSubBlock(); }), E_ABORT) << text;
  }
}

TEST(ReplyTest, ChecksRunInTheOrderOfTheRules) {
  constexpr ReplyRules kRules{.checkAuthentication = true,
                              .refused = E_ACCESSDENIED,
                              .shortestReply = kSizeWithStatus,
                              .shortIsSuccess = true,
                              .replyId = 0x20,
                              .wrongId = E_UNEXPECTED,
                              .status = FailUnlessZero(E_ABORT)};
  const std::pair<const char*, HRESULT> kCases[] = {
      {"F0 17", 0x8403002E},      {"F0", E_ACCESSDENIED}, {"77 00", S_FALSE},
      {"77 00 01", E_UNEXPECTED}, {"20 00 01", E_ABORT},  {"20 00 00", S_OK},
  };
  for (const auto& [tail, code] : kCases) {
    const counting_ptr<Bytes> frame(new Bytes(Hex(std::string("00*9 ") + tail)));
    EXPECT_HR(Guarded([&] { return Reply({}, frame, kRules, Origin::current()).IsShort() ? S_FALSE : S_OK; }),
              code)
        << tail;
  }
}

}  // namespace
