#include "kw_radiokit_impl/feature_rfmultiplexercontrol/rfmultiplexercontrol_idl.h"
#include "support/support.h"

namespace {

using namespace support;

class RfMultiplexerControlTest : public FeatureTest {
 protected:
  com::Ptr<IRfMultiplexerControl> feature = Create<IRfMultiplexerControl, RfMultiplexerControl>();
};

TEST_F(RfMultiplexerControlTest, SendsTheLowBitsOfTheRouteAndFiresNothing) {
  const EventRecorder events(feature, __uuidof(IRfMultiplexerControlEvents));
  phone.Expect("EC 09: 0102").Reply("EC 0A: 00 00");
  EXPECT_OK(feature->SetRoute(0x30102));
  EXPECT_TRUE(events.Events().empty());
}

TEST_F(RfMultiplexerControlTest, ARefusalShowsBothFrames) {
  const std::pair<int, HRESULT> kCases[] = {
      {1, 0x84050700}, {2, 0x84050701}, {3, 0x84050702}, {255, 0x84050703}, {4, 0x84050704}};
  for (const auto& [status, code] : kCases) {
    phone.Expect("EC 09: 0002").Reply("EC 0A: 00" + sim::U8(status));
    EXPECT_HR(feature->SetRoute(2), code);
    EXPECT_THAT(ErrorDescription(), testing::ContainsRegex("Request: .*,09,00,02 Reply: .*,0a,00,..$"));
  }
}

}  // namespace
