#include "kw_radiokit_impl/feature_commontemperaturesensorcalibration/commontemperaturesensorcalibration_idl.h"
#include "support/perm_frames.h"
#include "support/support.h"

namespace {

using namespace support;
using namespace testing;
using ISensor = ICommonTemperatureSensorCalibration;

class TemperatureSensorTest : public FeatureTest {
 protected:
  sim::Exchange& ExpectRead() { return phone.Expect(perm::ReadRequest(24, 84)); }
  sim::Exchange& ExpectWrite(const std::string& record) {
    return phone.Expect(perm::WriteRequest(24, record));
  }

  com::Ptr<ISensor> feature = Create<ISensor, CommonTemperatureSensorCalibration>();
  long value = 77;
};

TEST_F(TemperatureSensorTest, ReadsASignedValueAndTracesTheAccess) {
  ExpectRead().Reply(perm::ReadReply("11*38 FE0C 22*44"));
  EXPECT_EQ(Get(feature, &ISensor::ReadCalibrationValue), -500);
  const std::string access = "CPermanentMemory<class CCommonTemperatureSensorCalibration>::";
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit),
              IsSupersetOf({access + "SetIndex", access + "ReadRecord"}));
}

TEST_F(TemperatureSensorTest, WritesOnlyTheTwoBytesOfTheValue) {
  ExpectRead().Reply(perm::ReadReply("A1*38 FE0C B2*44"));
  ExpectWrite("A1*38 1170 B2*44").Reply(perm::kWritten);
  EXPECT_OK(feature->WriteCalibrationValue(70000));

  for (const std::string rest : {"", "B2*47"}) {  // a record of another size keeps that size
    ExpectRead().Reply(perm::ReadReply("A1*38 FE0C " + rest));
    ExpectWrite("A1*38 FFFF " + rest).Reply(perm::kWritten);
    EXPECT_OK(feature->WriteCalibrationValue(-1));
  }
}

TEST_F(TemperatureSensorTest, AMissingRecordReadsAsZeroAndIsWrittenAfresh) {
  ExpectRead().Reply(perm::kNotFound);
  EXPECT_HR(feature->ReadCalibrationValue(&value), 0x84050303);
  EXPECT_EQ(value, 0);

  ExpectRead().Reply(perm::kNotFound);
  ExpectWrite("00*38 012C 00*44").Reply(perm::kWritten);
  EXPECT_OK(feature->WriteCalibrationValue(300));
}

TEST_F(TemperatureSensorTest, AFailedReadGivesNoValueAndWritesNothing) {
  const std::tuple<std::string, HRESULT, const char*> kCases[] = {
      {"23 05: 13 00", 0x84050300, "PMM_ACCESS_DENIED"},
      {"23 05: 18 00", 0x84050300, "PMM_OUT_OF_DEVICE"},
      {"23 05: 19 00", 0x84050300, "Error - Unknown status code from Perm server"},
      {"23 05: 00 00", 0x84050300, "PMM_OK"},
      {"23 05: 00 02 000000000000000C00000000*2", 0x84050300, "PMM_OK"},
      {perm::ReadReply("00*39"), 0x84050300, "39 of the 40 bytes"},
      {"23 F0: 17 00", 0x8403002E, "not authenticated"},
  };
  for (const auto& [reply, code, text] : kCases) {
    ExpectRead().Times(2).Reply(reply);
    EXPECT_HR(feature->ReadCalibrationValue(&value), code) << reply;
    EXPECT_HR(feature->WriteCalibrationValue(1), code) << reply;
    EXPECT_THAT(ErrorDescription(), HasSubstr(text));
  }
  for (const char* damaged : {"23 05: 11", "23 05: 00 01  00 000000 00000060 00000054 00*60",
                              "23 05: 00 01  00 000000 00000034 00000054 11*84"}) {
    ExpectRead().Reply(damaged);
    EXPECT_TRUE(FAILED(feature->WriteCalibrationValue(1))) << damaged;
  }
  host.ClearLog();
  ExpectRead();
  EXPECT_HR(feature->WriteCalibrationValue(1), sim::kTimedOut);
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit), Contains(EndsWith("::GetPmmStatus")));
  EXPECT_EQ(value, 77);
}

TEST_F(TemperatureSensorTest, AFailedWriteIsLoggedAndDescribedByItsOwnCause) {
  ExpectRead().Reply(perm::ReadReply("00*84"));
  ExpectWrite("00*84").Reply("23 03: 0E 00");
  EXPECT_HR(feature->WriteCalibrationValue(0), 0x84050301);
  EXPECT_THAT(ErrorDescription(), HasSubstr("PMM_RECORD_LOCKED"));
  EXPECT_THAT(host.LoggedErrors(), ElementsAre(0x84050301, 0x84050301));
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kText),
              Contains(ContainsRegex("^Error in PMM operation. Error description: .*permanentmemory")));

  ExpectRead().Reply(perm::kNotFound);
  ExpectWrite("00*84");
  EXPECT_HR(feature->WriteCalibrationValue(0), sim::kTimedOut);
  EXPECT_THAT(ErrorDescription(), Not(HasSubstr("PMM_RECORD_NOT_FOUND")));
}

TEST_F(TemperatureSensorTest, AFailedExchangeNamesThePlaceOfTheRecordAccess) {
  constexpr char kFailedInTheAccess[] =
      R"(Error in PMM operation\. Error description: feature_hidden_permanentmemory\\permanentmemory\(\d+\) : Warning: )";
  host.ClearLog();
  ExpectRead();
  EXPECT_HR(feature->ReadCalibrationValue(&value), sim::kTimedOut);
  ExpectRead().Reply(perm::ReadReply("00*84"));
  ExpectWrite("00*84");
  EXPECT_HR(feature->WriteCalibrationValue(0), sim::kTimedOut);
  const auto texts = host.LogTexts(sim::LogRecord::kText);
  EXPECT_THAT(texts, ElementsAre(MatchesRegex(kFailedInTheAccess), MatchesRegex(kFailedInTheAccess)));
  EXPECT_NE(texts.at(0), texts.at(1)) << "the read and the write name the same place";
}

TEST_F(TemperatureSensorTest, Measures) {
  phone.Expect("EC 07: 00 00").Reply("EC 08: 00 00 02BC");
  EXPECT_EQ(Get(feature, &ISensor::Measure), -74);

  const std::pair<int, HRESULT> kCases[] = {
      {1, 0x84050603}, {2, 0x84050604}, {3, 0x84050605}, {255, 0x84050606}, {9, 0x84050601}};
  for (const auto& [status, code] : kCases) {
    phone.Expect("EC 07: 00 00").Reply("EC 08: 00" + sim::U8(status) + "0258");
    EXPECT_HR(feature->Measure(&value), code);
  }
  EXPECT_EQ(value, 77);
  EXPECT_HR(feature->Measure(nullptr), E_POINTER);
}

TEST_F(TemperatureSensorTest, SubscribesToDetectionAndOffersNoConnectionPoint) {
  EXPECT_EQ(host.DetectionSinks(), 1u);
  const auto points = Get(feature, &IConnectionPointContainer::EnumConnectionPoints);
  com::Ptr<IConnectionPoint> point;
  EXPECT_HR(points->Next(1, point.Put(), nullptr), S_FALSE);
}

}  // namespace
