#include "kw_radiokit_impl/feature_padetection/padetection_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using namespace testing;

constexpr char kDetect[] = "EC 01: 0003 00 00 0002 0000 0001";

// System 2, version 0x0103, vendor "AB CD"; then system 1 with four bias values.
std::string ChipAndBias(int entryStatus, int status = 0) {
  return "EC 02: 000000" + sim::U8(status) + "0002" +                         //
         "0000 0010 00" + sim::U8(entryStatus) + "0002 0103 4142204344 00" +  //
         "0001 0010 00" + sim::U8(entryStatus) + "0001 8001 0002 0003 0004";
}

class PaDetectionTest : public FeatureTest {
 protected:
  com::Ptr<IPaDetection> feature = Create<IPaDetection, PaDetection>();

  static auto Chips(const auto& result) {
    return ItemsOf(Get(result, &IPaInformation::get_PaChipInformations));
  }
  static auto Biases(const auto& result) {
    return ItemsOf(Get(result, &IPaInformation::get_PaBiasInformations));
  }
  static auto Chips2(const auto& result) {
    return ItemsOf(Get(result, &IPaInformation2::get_PaChipInformations2));
  }
  static auto Biases2(const auto& result) {
    return ItemsOf(Get(result, &IPaInformation2::get_PaBiasInformations2));
  }
};

TEST_F(PaDetectionTest, FillsTheCollectionsOfItsGeneration) {
  phone.Expect(kDetect).Reply(ChipAndBias(0));
  const auto result = Get(feature, &IPaDetection::DetectPa);
  const auto chip = Chips(result).at(0);
  EXPECT_EQ(Get(chip, &IPaChipInformation::get_System), 2);
  EXPECT_EQ(Get(chip, &IPaChipInformation::get_PaVersion), 259);
  EXPECT_EQ(Get(chip, &IPaChipInformation::get_PaVendor), "AB");
  const auto bias = Biases(result).at(0);
  EXPECT_EQ(Get(bias, &IPaBiasInformation::get_Bias1Constant), 0x8001);
  EXPECT_EQ(Get(bias, &IPaBiasInformation::get_Bias1Current), 2);
  EXPECT_EQ(Get(bias, &IPaBiasInformation::get_Bias2Default), 3);
  EXPECT_EQ(Get(bias, &IPaBiasInformation::get_TuningTarget), 4);
  EXPECT_THAT(Chips2(result), IsEmpty());
  EXPECT_EQ(Get(result, &IPaInformation::get_PaChipInformations).Get(),
            Get(result, &IPaInformation::get_PaChipInformations).Get());
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit), Contains("CPaBiasInformations::AddItem"));

  phone.Expect("EC 01: 0005 00 01 0002 0000 0001").Reply(ChipAndBias(0));
  const auto result2 = Get(feature, &IPaDetection2::DetectPaAndUpdatePm2, 0x10005L);
  EXPECT_EQ(CallByName(Chips2(result2).at(0).Get(), L"PaVersion").value.lVal, 259);
  EXPECT_EQ(Get(Biases2(result2).at(0), &IPaBiasInformation2::get_Status), 0);
  EXPECT_THAT(Chips(result2), IsEmpty());
}

TEST_F(PaDetectionTest, KeepsALongVendorText) {
  phone.Expect(kDetect).Reply("EC 02: 000000 00 0001  0000 0138 00 00 0001 0001 41*301 00");
  const auto chip = Chips(Get(feature, &IPaDetection::DetectPa)).at(0);
  EXPECT_EQ(Get(chip, &IPaChipInformation::get_PaVendor), std::string(301, 'A'));
}

TEST_F(PaDetectionTest, AnEntryStatusFailsTheFirstGenerationAndIsAPropertyOfTheSecond) {
  const std::tuple<int, HRESULT, long> kCases[] = {
      {1, 0x84050401, 1}, {2, 0x84050402, 2}, {3, 0x84050406, 3}, {255, 0x84050403, 255}, {7, 0x84050404, 1}};
  for (const auto& [status, code, rawStatus] : kCases) {
    phone.Expect(kDetect).Times(2).Reply(ChipAndBias(status));
    const auto first = Get(feature, &IPaDetection::DetectPa);
    long value = 77;
    EXPECT_HR(Chips(first).at(0)->get_PaVersion(&value), code);
    EXPECT_HR(Biases(first).at(0)->get_TuningTarget(&value), code);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(Get(Biases(first).at(0), &IPaBiasInformation::get_System), 1);

    const auto second = Get(feature, &IPaDetection2::DetectPa2, 3L);
    EXPECT_EQ(Get(Chips2(second).at(0), &IPaChipInformation2::get_Status), rawStatus);
    EXPECT_EQ(Get(Chips2(second).at(0), &IPaChipInformation::get_PaVendor), "");
    EXPECT_EQ(Get(Biases2(second).at(0), &IPaBiasInformation::get_Bias1Constant), 0);
  }
}

TEST_F(PaDetectionTest, OnlyStatus1FailsAndStillGivesTheResult) {
  com::Ptr<IPaInformation> result;
  phone.Expect(kDetect).Reply(ChipAndBias(0, 2));
  EXPECT_OK(feature->DetectPa(result.Put()));

  phone.Expect(kDetect).Reply(ChipAndBias(0, 1));
  EXPECT_HR(feature->DetectPa(result.Put()), 0x84050405);
  EXPECT_THAT(Chips(result), SizeIs(1));
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kText), Contains(HasSubstr("C_TEST_FAILED")));
}

TEST_F(PaDetectionTest, UpdatesThePhoneEvenWithoutAPlaceForTheResult) {
  phone.Expect("EC 01: 0003 00 01 0002 0000 0001").Reply("EC 02: 000000 00 0000");
  EXPECT_HR(feature->DetectPaAndUpdatePm(nullptr), E_POINTER);
}

}  // namespace
