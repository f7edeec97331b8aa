#include "kw_common/communicationstream/message.h"

#include <optional>
#include <thread>

#include "kw_common/communicationstream/frame_buffers.h"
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

// Counts the lives of its kind.
struct Counted {
  explicit Counted(int& alive) : alive(alive) { ++alive; }
  ~Counted() { --alive; }
  int& alive;
};

TEST(CountingPtrTest, SharesItsObjectUntilTheLastCopyLetsGo) {
  int alive = 0;
  {
    counting_ptr<Counted> first(new Counted(alive));
    counting_ptr<Counted> second = first;
    second = second;
    counting_ptr<Counted> third = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_EQ(&*second, &*third);
    third = {};
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
  try {
    *counting_ptr<Counted>();
    ADD_FAILURE() << "no exception";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "use of NULL counting_ptr");
  }
}

// More buffers than the pool keeps, so that taking them empties it.
constexpr int kMoreThanThePoolKeeps = 64;

std::vector<counting_ptr<Bytes>> TakeBuffers() {
  std::vector<counting_ptr<Bytes>> taken;
  for (int i = 0; i < kMoreThanThePoolKeeps; ++i) taken.push_back(NewFrameBuffer());
  return taken;
}

// The capacity of the buffer at `address` if it is among the next ones handed out, which find it empty.
std::optional<size_t> HandedOutAgain(const Bytes* address) {
  std::vector<counting_ptr<Bytes>> taken;
  for (int i = 0; i < kMoreThanThePoolKeeps; ++i) {
    const Bytes& buffer = *taken.emplace_back(NewFrameBuffer());
    if (&buffer != address) continue;
    EXPECT_TRUE(buffer.empty());
    return buffer.capacity();
  }
  return std::nullopt;
}

TEST(FrameBufferTest, ABufferComesBackOnceNobodyHoldsIt) {
  const Bytes* address = nullptr;
  std::vector<counting_ptr<Bytes>> emptiedPool;
  {
    const counting_ptr<Bytes> first = NewFrameBuffer();
    EXPECT_TRUE(first->empty());
    EXPECT_GE(first->capacity(), 1024u);
    first->assign(100, 0xAA);
    address = &*first;
    const counting_ptr<Bytes> stillHeld = first;
    EXPECT_FALSE(HandedOutAgain(address));
    // Those buffers went back and filled the pool: without room there, the buffer would go to the heap, and
    // a fresh one at the same address would pass for it.
    emptiedPool = TakeBuffers();
  }
  EXPECT_TRUE(HandedOutAgain(address));
}

TEST(FrameBufferTest, AGrownBufferIsNotKept) {
  counting_ptr<Bytes> grown = NewFrameBuffer();
  grown->resize(5000);
  const Bytes* address = &*grown;
  grown = {};
  EXPECT_LE(HandedOutAgain(address).value_or(0), 4096u);
}

TEST(FrameBufferTest, BuffersLetGoOnAnotherThreadServeThisOne) {
  std::vector<const Bytes*> addresses;
  std::thread([&] {
    std::vector<counting_ptr<Bytes>> buffers(8);
    for (auto& buffer : buffers) addresses.push_back(&*(buffer = NewFrameBuffer()));
  }).join();
  for (const Bytes* address : addresses) EXPECT_TRUE(HandedOutAgain(address));
}

}  // namespace
