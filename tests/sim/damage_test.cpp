#include "sim/damage.h"

#include <set>

#include "support/support.h"

namespace {

// "EC 28: 00 05": a header and two bytes of body, its length field 6.
const Bytes kFrame = sim::Hex("00 10 00 EC 0006 41 00 01 28 00 05");

TEST(Damage, EachVariantDamagesTheFrameInAnotherWay) {
  const size_t count = sim::DamageCount(kFrame.size());
  ASSERT_EQ(count, 12 + 4 + 2 * 2 + 1u);
  std::set<std::pair<Bytes, DWORD>> seen;
  for (size_t variant = 0; variant < count; ++variant) {
    const sim::Delivered damaged = sim::Damage(kFrame, variant);
    seen.emplace(damaged.bytes, damaged.length);
  }
  EXPECT_EQ(seen.size(), count);
  EXPECT_EQ(sim::Damage(kFrame, count).bytes, sim::Damage(kFrame, 0).bytes);

  std::set<std::pair<std::string, DWORD>> expected;
  for (size_t cut = 0; cut < kFrame.size(); ++cut) {
    expected.emplace(sim::ToHex({kFrame.data(), cut}), cut);
  }
  for (const char* lengthField : {"0000", "0005", "0007", "FFFF"}) {
    expected.emplace(sim::ToHex(sim::Hex(std::string("00 10 00 EC") + lengthField + "41 00 01 28 00 05")),
                     12);
  }
  for (const char* body : {"00 05", "FF 05", "00 00", "00 FF"}) {
    expected.emplace(sim::ToHex(sim::Hex(std::string("00 10 00 EC 0006 41 00 01 28") + body)), 12);
  }
  expected.emplace(sim::ToHex(kFrame), 13);
  std::set<std::pair<std::string, DWORD>> actual;
  for (const auto& [bytes, length] : seen) actual.emplace(sim::ToHex(bytes), length);
  EXPECT_EQ(actual, expected);
}

}  // namespace
