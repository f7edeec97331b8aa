#include "kw_radiokit_impl/feature_gsmpwrtargetcontrol/gsmpwrtargetcontrol_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using Values = IGsmPwrTargetControlValues;

class GsmPwrTargetControlTest : public FeatureTest {
 protected:
  HRESULT Write(const char* request, const char* reply = "EC 20: 00 00") {
    phone.Expect(request).Reply(reply);
    return feature->WriteGsmPwrTargetValues(values.Get());
  }
  std::vector<double> Targets() { return ValuesOf<double>(Get(values, &Values::get_TargetValues)); }

  com::Ptr<IGsmPwrTargetControl> feature = Create<IGsmPwrTargetControl, GsmPwrTargetControl>();
  com::Ptr<Values> values = Get(feature, &IGsmPwrTargetControl::CreateGsmPwrTargetValues);
};

TEST_F(GsmPwrTargetControlTest, AlwaysWritesSixteenTargets) {
  EXPECT_EQ(Targets(), std::vector<double>(13));
  EXPECT_OK(Write("EC 1F: 0001 00000002 00000001  006B 0024 00*32"));

  std::vector<double> targets(16, 33);
  targets.back() = -1.3;
  EXPECT_OK(values->put_TargetValues(ArrayOf(targets, 1).Address()));
  EXPECT_EQ(Targets(), targets);
  values->put_Band(4);
  values->put_Flag(VARIANT_TRUE);
  EXPECT_OK(Write("EC 1F: 0001 00000008 00000001  006C 0024 0108*15 FFF6"));

  values->put_TargetValues(ArrayOf<double>({1}).Address());
  values->put_Band(5);
  values->put_Flag(1);
  EXPECT_OK(Write("EC 1F: 0001 00000000 00000001  006B 0024 0008 00*30"));
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit),
              testing::IsSupersetOf({"CGsmPwrTargetControl::CreateGsmPwrTargetValues",
                                     "CGsmPwrTargetControl::WriteGsmPwrTargetValues"}));
}

TEST_F(GsmPwrTargetControlTest, JudgesTheReply) {
  const std::pair<const char*, HRESULT> kCases[] = {{"EC 20: 00", S_OK},
                                                    {"EC 77: 00 00", S_OK},
                                                    {"EC 20: 00 02", 0x84050C51},
                                                    {"EC 20: 00 07", 0x84050C50},
                                                    {"EC F0: 17", 0x84050C50}};
  for (const auto& [reply, code] : kCases) EXPECT_HR(Write("EC 1F: ...", reply), code) << reply;
  EXPECT_THAT(ErrorDescription(), testing::HasSubstr("GSM power targets: "));
}

TEST_F(GsmPwrTargetControlTest, BadArgumentsChangeAndSendNothing) {
  EXPECT_HR(values->get_Flag(nullptr), 0x84050C52);
  EXPECT_TRUE(HasErrorInfo());
  EXPECT_HR(values->get_TargetValues(nullptr), 0x84050C52);
  EXPECT_EQ(Targets().size(), 13u);

  EXPECT_HR(feature->WriteGsmPwrTargetValues(nullptr), 0x84050C52);
  EXPECT_OK(values->put_TargetValues(ArrayOf(std::vector<double>(17)).Address()));
  EXPECT_HR(feature->WriteGsmPwrTargetValues(values.Get()), E_INVALIDARG);
}

TEST_F(GsmPwrTargetControlTest, RefusesEveryArrayButDoublesOfOneDimension) {
  // Bound, so that its log would show an error record of a refusal: its trace records are there.
  ASSERT_OK(host.Bind(values.Get()));
  const std::vector<double> kept{1.5, -2, 3};
  ASSERT_OK(values->put_TargetValues(ArrayOf(kept, 1).Address()));
  host.ClearLog();

  struct Refused {
    const char* what;
    com::SafeArray array;
    bool pointer = true;
  } cases[] = {{"no pointer", {}, false},
               {"no array", {}},
               {"VT_I4", ArrayOf<long>({1})},
               {"VT_R4", ArrayOfShape(VT_R4, {{1, 0}})},
               {"VT_BSTR", ArrayOfShape(VT_BSTR, {{1, 0}})},
               {"VT_VARIANT", ArrayOfVariants({1.0})},
               {"two dimensions", ArrayOfShape(VT_R8, {{1, 0}, {1, 0}})}};
  for (auto& [what, array, pointer] : cases) {
    EXPECT_HR(values->put_TargetValues(pointer ? array.Address() : nullptr), E_FAIL) << what;
    EXPECT_THAT(ErrorDescription(), testing::Not(testing::IsEmpty())) << what;
  }
  EXPECT_EQ(Targets(), kept);
  EXPECT_THAT(host.LoggedErrors(), testing::IsEmpty());
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit),
              testing::Contains("CGsmPwrTargetControlValues::put_TargetValues"));
}

}  // namespace
