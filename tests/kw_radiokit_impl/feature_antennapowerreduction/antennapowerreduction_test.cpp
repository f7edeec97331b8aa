#include <cmath>

#include "kw_radiokit_impl/feature_antennapowerreduction/antennapowerreduction_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

using ICompensation = IAntennaDependentTxChannelCompensation;
using ICompensationValues = IAntennaDependentTxChannelCompensationValues;

constexpr char kWritten[] = "23 03: 00 00";

class AntennaPowerReductionTest : public FeatureTest {
 protected:
  HRESULT WriteReductions() { return feature->WriteAntennaPowerReductionValues(reductions.Get()); }
  HRESULT WriteCompensations() {
    return As<ICompensation>(feature)->WriteAntennaDependentTxChannelCompensationValues(compensations.Get());
  }

  com::Ptr<IAntennaPowerReduction> feature = Create<IAntennaPowerReduction, AntennaPowerReduction>();
  com::Ptr<IAntennaPowerReductionValues> reductions =
      Get(feature, &IAntennaPowerReduction::CreateReductionValues);
  com::Ptr<ICompensationValues> compensations =
      Get(feature, &ICompensation::CreateAntennaDependentTxChannelCompensationValues);
};

TEST_F(AntennaPowerReductionTest, WritesTheReductionRecord) {
  EXPECT_OK(reductions->SetValue(0, -1.5));
  EXPECT_OK(reductions->SetValue(3, 8.704));
  EXPECT_OK(reductions->SetValue(7, -8.704));
  for (const double value : {8.705, -8.705, double{NAN}})
    EXPECT_HR(reductions->SetValue(3, value), 0x84051101);
  for (const long index : {8, -1}) EXPECT_HR(reductions->SetValue(index, 99), 0x84051103);
  phone.Expect("23 02: 0001 0013 0000 00000010  FFA0 0000 0000 022D 0000 0000 0000 FDD3").Reply(kWritten);
  EXPECT_OK(WriteReductions());
}

TEST_F(AntennaPowerReductionTest, WritesTheCompensationRecordWithBand1Last) {
  for (long position = 0; position < 12; ++position) {
    EXPECT_OK(compensations->SetCompensationValue(1, position, position - 4));
  }
  EXPECT_EQ(Get(compensations, &ICompensationValues::GetCompensationValue, 2, 2), 1.0);
  compensations->SetMidChannelNumber(1, 190);
  compensations->SetPclTresholdValue(1, 5);
  compensations->SetMidChannelNumber(2, 1023);
  compensations->SetPclTresholdValue(3, 31);
  phone
      .Expect(
          "23 02: 0001 0014 0000 00000020  FFC0 0000 0040  0080 00C0 0100  0140 0180 01C0  FF00 FF40 FF80"
          " 7FE0 001F 0000 17C5")
      .Reply(kWritten);
  EXPECT_OK(WriteCompensations());
}

TEST_F(AntennaPowerReductionTest, CompensationValuesKeepToTheirRanges) {
  EXPECT_HR(compensations->SetCompensationValue(4, 3, 99), 0x84051104);
  EXPECT_HR(compensations->SetCompensationValue(0, 2, 0), 0x84051104);
  EXPECT_HR(compensations->SetCompensationValue(4, 2, 8.705), 0x84051105);
  EXPECT_HR(compensations->SetCompensationValue(4, 2, NAN), 0x84051105);
  EXPECT_HR(compensations->SetPclTresholdValue(0, 32), 0x84051104);
  for (const long threshold : {32, -1})
    EXPECT_HR(compensations->SetPclTresholdValue(4, threshold), 0x84051107);
  EXPECT_HR(compensations->SetMidChannelNumber(5, 600), 0x84051104);
  EXPECT_HR(compensations->GetMidChannelNumber(5, nullptr), 0x84051100);

  const long kChannels[][3] = {{1, 128, 251}, {2, 0, 124}, {2, 975, 1023}, {3, 512, 885}, {4, 512, 810}};
  for (const auto& [band, first, last] : kChannels) {
    EXPECT_OK(compensations->SetMidChannelNumber(band, first));
    EXPECT_OK(compensations->SetMidChannelNumber(band, last));
    EXPECT_HR(compensations->SetMidChannelNumber(band, first - 1), 0x84051106);
    EXPECT_HR(compensations->SetMidChannelNumber(band, last + 1), 0x84051106);
    EXPECT_EQ(Get(compensations, &ICompensationValues::GetMidChannelNumber, band), last);
  }
}

TEST_F(AntennaPowerReductionTest, AWriteThatThePhoneDoesNotConfirmFails) {
  phone.Expect("23 02: ...").Reply("23 03: 13 00").Times(2);
  EXPECT_HR(WriteReductions(), 0x84050301);
  EXPECT_HR(WriteCompensations(), 0x84050301);
  EXPECT_THAT(ErrorDescription(), HasSubstr("PMM_ACCESS_DENIED"));
  for (const char* reply : {"23 05: 00 00", "23 03:", "23 F0: 17 00"}) {
    phone.Expect("23 02: ...").Reply(reply);
    EXPECT_HR(WriteReductions() & 0xFFFF0000, 0x84030000) << reply;
  }
  phone.Expect("23 02: ...");
  EXPECT_HR(WriteCompensations(), sim::kTimedOut);
}

TEST_F(AntennaPowerReductionTest, ValuesThatCannotBeReadAreNotWritten) {
  EXPECT_HR(feature->WriteAntennaPowerReductionValues(nullptr), 0x84051100);
  reductions = Foreign<IAntennaPowerReductionValues>(E_ACCESSDENIED);
  compensations = Foreign<ICompensationValues>(E_ACCESSDENIED);
  EXPECT_HR(WriteReductions(), E_ACCESSDENIED);
  EXPECT_HR(WriteCompensations(), E_ACCESSDENIED);
}

TEST_F(AntennaPowerReductionTest, OnlyValuesThatTheHostBindsWriteToItsLog) {
  EXPECT_HR(reductions->GetValue(0, nullptr), 0x84051100);
  EXPECT_TRUE(HasErrorInfo());
  reductions = Create<IAntennaPowerReductionValues, AntennaPowerReductionValues>();
  compensations = Create<ICompensationValues, AntennaDependentTxChannelCompensationValues>();
  reductions->SetValue(8, 0);
  compensations->SetPclTresholdValue(1, 32);
  EXPECT_THAT(host.LoggedErrors(), ElementsAre(0x84051103, 0x84051107));
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit),
              testing::Contains("CAntennaPowerReductionValues::SetValue"));
}

}  // namespace
