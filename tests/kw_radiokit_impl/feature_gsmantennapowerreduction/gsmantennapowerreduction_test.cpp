#include "kw_radiokit_impl/feature_gsmantennapowerreduction/gsmantennapowerreduction_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using Values = IGsmAntennaPowerReductionValues;

class GsmAntennaPowerReductionTest : public FeatureTest {
 protected:
  HRESULT Write() { return feature->WriteAntennaPowerReductionValues(values.Get()); }

  com::Ptr<IGsmAntennaPowerReduction> feature = Create<IGsmAntennaPowerReduction, GsmAntennaPowerReduction>();
  com::Ptr<Values> values = Get(feature, &IGsmAntennaPowerReduction::CreateReductionValues);
};

TEST_F(GsmAntennaPowerReductionTest, WritesOneBand) {
  phone.Expect("EC 1F: 0001 00000002 00000001  005E 0010 00*12").Reply("EC 20: 00 00");
  EXPECT_OK(Write());

  values->put_Enabled(1);
  values->put_Reduction1(1.5);
  values->put_Reduction2(-1.5);
  values->put_Reduction3(1.0 / 128);
  values->put_ReductionLevel1(7);
  values->put_ReductionLevel2(19);
  values->put_Band(5);
  EXPECT_HR(values->put_Enabled(-1), 0x84051351);
  EXPECT_HR(values->put_Enabled(2), 0x84051351);
  EXPECT_HR(values->put_ReductionLevel1(-1), 0x84051351);
  EXPECT_HR(values->put_ReductionLevel2(20), 0x84051351);
  phone.Expect("EC 1F: 0001 00000000 00000001  005E 0010 00 01 0060 FFA0 0001 00 07 00 13").Reply("EC 20:");
  EXPECT_OK(Write());
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit),
              testing::IsSupersetOf({"CGsmAntennaPowerReduction::CreateReductionValues",
                                     "CGsmAntennaPowerReduction::WriteAntennaPowerReductionValues"}));
}

TEST_F(GsmAntennaPowerReductionTest, AnUnconfirmedWriteFails) {
  for (const char* reply : {"EC 20: 00 01", "EC 22: 00 00", "EC F0: 17"}) {
    phone.Expect("EC 1F: ...").Reply(reply);
    EXPECT_HR(Write(), 0x84051354) << reply;
    EXPECT_THAT(ErrorDescription(), testing::ContainsRegex("Request: 00,00,10,ec,.* Reply: 00,10,00,ec,"));
  }
  phone.Expect("EC 1F: ...").Reply("EC 20:").CutTo(9);
  EXPECT_HR(Write(), 0x84051354);
  EXPECT_HR(feature->WriteAntennaPowerReductionValues(nullptr), 0x84051350);
}

TEST_F(GsmAntennaPowerReductionTest, OnlyValuesThatTheHostHasBoundLogTheirErrors) {
  EXPECT_HR(values->put_Enabled(2), 0x84051351);
  EXPECT_THAT(ErrorDescription(), testing::HasSubstr("0 or 1"));
  EXPECT_THAT(host.LoggedErrors(), testing::IsEmpty());

  values = Create<Values, GsmAntennaPowerReductionValues>();
  EXPECT_HR(values->put_Enabled(2), 0x84051351);
  EXPECT_HR(values->get_Band(nullptr), 0x84051350);
  EXPECT_THAT(host.LoggedErrors(), testing::ElementsAre(0x84051351, 0x84051350));
}

}  // namespace
