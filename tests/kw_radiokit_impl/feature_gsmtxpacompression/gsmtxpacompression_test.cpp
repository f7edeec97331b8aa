#include "kw_radiokit_impl/feature_gsmtxpacompression/gsmtxpacompression_idl.h"
#include "support/support.h"

namespace {

using namespace support;

class GsmTxPaCompressionTest : public FeatureTest {
 protected:
  com::Ptr<IGsmTxPaCompression> feature = Create<IGsmTxPaCompression, GsmTxPaCompression>();
};

TEST_F(GsmTxPaCompressionTest, TurnsDecibelsIntoAnAmplitudeRatio) {
  EXPECT_DOUBLE_EQ(Get(feature, &IGsmTxPaCompression::CalculateGsmTxPaCompression, 25, 1, 2, 6), 10.0);
  EXPECT_HR(feature->CalculateGsmTxPaCompression(0, 0, 0, 0, nullptr), E_POINTER);
}

TEST_F(GsmTxPaCompressionTest, WritesOneBand) {
  phone.Expect("EC 1F: 0001 00000004 00000001  0070 0008 0060 0000").Reply("EC 20: 00 00");
  EXPECT_OK(feature->WriteGsmTxPaCompression(3, 1.5));
  phone.Expect("EC 1F: 0001 00000000 00000001  0070 0008 FFA0 0000").Reply("EC 20: 00");
  EXPECT_OK(feature->WriteGsmTxPaCompression(7, -1.5));
}

TEST_F(GsmTxPaCompressionTest, ARefusedWriteFails) {
  for (const char* reply : {"EC 20: 00 01", "EC F0: 17", "EC F0: 17 00"}) {
    phone.Expect("EC 1F: ...").Reply(reply);
    EXPECT_HR(feature->WriteGsmTxPaCompression(1, 1), E_FAIL) << reply;
    EXPECT_TRUE(HasErrorInfo());
  }
}

}  // namespace
