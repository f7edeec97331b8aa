#include "kw_radiokit_impl/feature_rftxvbat/rftxvbat_idl.h"
#include "support/perm_frames.h"
#include "support/support.h"

namespace {

using namespace support;

class RfTxVbatTest : public FeatureTest {
 protected:
  com::Ptr<IRfTxVbat> feature = Create<IRfTxVbat, RfTxVbat>();
};

TEST_F(RfTxVbatTest, KeepsItsValueInARecordOfTwoBytes) {
  phone.Expect(perm::ReadRequest(12, 2)).Reply(perm::ReadReply("8000"));
  EXPECT_EQ(Get(feature, &IRfTxVbat::ReadCalibrationValue), -32768);

  phone.Expect(perm::ReadRequest(12, 2)).Reply(perm::kNotFound);
  phone.Expect(perm::WriteRequest(12, "FFFF")).Reply(perm::kWritten);
  EXPECT_OK(feature->WriteCalibrationValue(-1));

  phone.Expect(perm::ReadRequest(12, 2)).Reply(perm::ReadReply("80"));
  EXPECT_HR(feature->WriteCalibrationValue(-1), 0x84050300);
}

TEST_F(RfTxVbatTest, MeasuresTheUnsignedAdcValue) {
  phone.Expect("EC 07: 00 02").Reply("EC 08: 00 00 9C40");
  EXPECT_EQ(Get(feature, &IRfTxVbat::Measure), 40000);

  const std::pair<int, HRESULT> kCases[] = {
      {1, 0x84050C01}, {2, 0x84050C02}, {3, 0x84050C03}, {255, 0x84050C04}, {4, 0x84050C05}};
  for (const auto& [status, code] : kCases) {
    phone.Expect("EC 07: 00 02").Reply("EC 08: 00" + sim::U8(status) + "0000");
    EXPECT_HR(CallByName(feature, L"Measure").result, code);
  }
}

}  // namespace
