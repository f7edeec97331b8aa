#include "kw_radiokit_impl/feature_packetdata/packetdata_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using sim::U8;

constexpr char kOldDetach[] = "31 16:";
constexpr char kNewDetach[] = "31 16: 00 00";
constexpr char kDetached[] = "31 17: 01 01";

class PacketDataTest : public FeatureTest {
 protected:
  void ExpectVersionQuery(int major, int minor) {
    phone.Expect("31 F0: 12 00").Reply("31 F0: 13" + U8(major) + U8(minor) + "000000");
  }

  com::Ptr<IPacketData> feature = Create<IPacketData, PacketData>();
};

TEST_F(PacketDataTest, AttachSendsTheLowByteAndGivesTheResult) {
  const EventRecorder events(feature, __uuidof(IPacketDataEvents));
  phone.Expect("31 13: 02").Reply("31 14: 01 07 C8");
  EXPECT_EQ(Get(feature, &IPacketData::Attach, 0x102), 200);
  EXPECT_HR(feature->Attach(1, nullptr), E_POINTER);
  EXPECT_THAT(events.Events(), testing::IsEmpty());
}

TEST_F(PacketDataTest, AttachFailsWithItsCauseOnStatusZero) {
  const std::pair<int, int> kCases[] = {{2, 0x00},   {3, 0x01},   {6, 0x02},   {7, 0x03},   {8, 0x04},
                                        {9, 0x05},   {10, 0x06},  {11, 0x07},  {12, 0x08},  {13, 0x09},
                                        {14, 0x0A},  {16, 0x0B},  {17, 0x0C},  {22, 0x0D},  {111, 0x0E},
                                        {162, 0x19}, {249, 0x0F}, {250, 0x10}, {251, 0x11}, {252, 0x12},
                                        {253, 0x13}, {254, 0x14}, {255, 0x15}, {15, 0x16},  {0, 0x16}};
  for (const auto& [cause, code] : kCases) {
    phone.Expect("31 13: 01").Reply("31 14: 00" + U8(cause) + "05");
    long result = 0;
    EXPECT_HR(feature->Attach(1, &result), 0x84050900 + code) << cause;
    EXPECT_EQ(result, 0xFF);
    EXPECT_THAT(ErrorDescription(),
                testing::ContainsRegex("Attach: .* Request: .*,13,01 Reply: .*,14,00,..,05$"));
  }
}

TEST_F(PacketDataTest, DetachRequestFollowsTheServersVersion) {
  const std::tuple<int, int, const char*> kCases[] = {
      {15, 9, kOldDetach}, {16, 0, kOldDetach}, {16, 1, kNewDetach}, {17, 0, kNewDetach}};
  for (const auto& [major, minor, request] : kCases) {
    ExpectVersionQuery(major, minor);
    phone.Expect(request).Reply(kDetached);
    EXPECT_OK((Create<IPacketData, PacketData>()->Detach()));
  }
}

TEST_F(PacketDataTest, VersionIsKeptUntilAnotherProductIsDetected) {
  phone.Expect("31 F0: 12 00");
  EXPECT_HR(feature->Detach(), sim::kTimedOut);

  ExpectVersionQuery(16, 0);
  phone.Expect(kOldDetach).Times(2).Reply(kDetached);
  EXPECT_OK(feature->Detach());
  host.RaiseDetectionEvent1();
  host.RaiseDetectionEvent2({.flag1 = true});
  EXPECT_OK(feature->Detach());

  for (const sim::DetectionEvent& event : {sim::DetectionEvent{}, {true, true, false}, {true, false, true}}) {
    host.RaiseDetectionEvent2(event);
    ExpectVersionQuery(19, 5);
    phone.Expect(kNewDetach).Reply(kDetached);
    EXPECT_OK(feature->Detach());
  }
}

TEST_F(PacketDataTest, JudgesTheDetachReply) {
  const std::pair<const char*, HRESULT> kCases[] = {{"31 17: 02 01", S_OK},
                                                    {"31 17: 00 01", 0x84050917},
                                                    {"31 17: 01 00", 0x84050918},
                                                    {"31 17: 01", 0x84030016},
                                                    {"31 F0: 17 00", 0x8403002E}};
  ExpectVersionQuery(16, 0);
  for (const auto& [reply, code] : kCases) {
    phone.Expect(kOldDetach).Reply(reply);
    EXPECT_HR(feature->Detach(), code) << reply;
  }
}

}  // namespace
