#include "kw_common/communicationstream/message.h"

#include "support/support.h"

namespace {

using namespace Xev::Communication;
using sim::Hex;

TEST(MessageTest, BuildsAFrameAndGrowsWithZeros) {
  CIsiMessage message;
  EXPECT_HR(message.SetHeaderByte(3, 0xEC), 0x04000000);
  message.SetHeaderByte(9, 0x29);
  message.AppendByte(1).At(12) = 2;
  EXPECT_HR(message.SetHeaderByte(10, 0xFF), 0x8400A003);
  EXPECT_HR(message.Write(0, nullptr, 1), 0x8400A002);
  EXPECT_EQ(*message.GetData(), Hex("00 00 10 EC 0007 00 00 00 29 01 00 02"));
  message.SetPayload(Hex("AA BB").data(), 2);
  EXPECT_EQ(*message.GetData(), Hex("00 00 10 EC 0007 00 00 00 29 AA BB 02"));
  message.Reset();
  EXPECT_EQ(*message.GetData(), Hex("00 00 10 00 0002 00 00"));
}

TEST(MessageTest, BecomesExactlyTheBytesReceived) {
  CIsiMessage message;
  message.At(19) = 1;
  message.SetData(Hex("01 02 03 04 05"));
  EXPECT_EQ(message.GetLength(), 5u);
  EXPECT_THROW(message.GetData(), std::out_of_range);
  EXPECT_THROW(message.SetData({}), std::out_of_range);
}

TEST(MessageTest, LengthFieldNeverWraps) {
  CIsiMessage message;
  message.At(0xFFFF + 5) = 0;
  size_t length = 0;
  EXPECT_EQ(message.GetRawData(length)[4], 0xFF);
  message.AppendByte(0);
  EXPECT_THROW(message.GetData(), std::out_of_range);
}

}  // namespace
