#include "com/collection.h"
#include "com/object.h"
#include "kw_radiokit_impl/feature_antennacontrol/antennacontrol_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using namespace testing;

constexpr char kOlder[] = "00 1B", kNewer[] = "00 1C";
constexpr char kAccepted[] = "EC 16: 000000 00 0000";
constexpr char kOneResult[] = "EC 16: 000000 00 0001  0011 0008 0000 FF80";
constexpr char kTwoResults[] = "EC 16: 000000 00 0002  0011 0008 0001 FF80  0011 0008 0002 0A40";
constexpr char kNotAuthenticated[] = "EC F0: 17 00";
constexpr char kNotIdentified[] = "EC F0: 01 15 00 00 0000";

using ReplyCase = std::pair<const char*, HRESULT>;

constexpr char kSendFailedInTheFeature[] =
    R"(Error in Sending the message: feature_antennacontrol\\antennacontrol\(\d+\) : Warning: )";

// A table that the host made itself: one system of the given number, with one pair.
class CHostPair final : public com::Implements<IAntennaParams> {
 public:
  STDMETHODIMP get_Parameter1(long* value) override { return *value = -2, S_OK; }
  STDMETHODIMP put_Parameter1(long) override { return E_UNEXPECTED; }
  STDMETHODIMP get_Parameter2(long* value) override { return *value = 0x7FFF, S_OK; }
  STDMETHODIMP put_Parameter2(long) override { return E_UNEXPECTED; }
};

class CHostSystem final : public com::Implements<com::Collection<IAntennaSystem, IAntennaParams>> {
 public:
  explicit CHostSystem(long system) : system_(system) { Append(com::Make<CHostPair>()); }
  STDMETHODIMP get_System(long* value) override { return *value = system_, S_OK; }

 private:
  const long system_;
};

class CHostTable final : public com::Implements<com::Collection<IAntennaSystems, IAntennaSystem>> {
 public:
  explicit CHostTable(long system) { Append(com::Make<CHostSystem>(system)); }
};

class AntennaControlTest : public FeatureTest {
 protected:
  sim::Exchange& ExpectVersionQuery() { return phone.Expect("EC F0: 12 00"); }
  void ExpectVersion(const std::string& version) {
    ExpectVersionQuery().Reply("EC F0: 13 " + version + " 000000");
  }
  void ExpectStop(bool gsm) { phone.Expect(gsm ? "F1 0F:" : "EE 08: 0000").Reply(gsm ? "F1 0F:" : "EE 1D:"); }
  sim::Exchange& ExpectRequest(const std::string& fromType) {
    return phone.Expect("EC 15: 0000 " + fromType);
  }

  com::Ptr<IAntennaSystems> ReadTable(const std::string& fromCount) {
    ExpectRequest("0005 0000").Reply("EC 16: 000000 00 " + fromCount);
    return Get(feature, &IAntennaControl2::ReadAntennaSystems);
  }

  com::Ptr<IAntennaControl4> feature = Create<IAntennaControl4, AntennaControl>();
  com::Ptr<IAntennaMeasurementResults> results;
  com::Ptr<IAntennaMeasurementResult> result;
  double level = 0;
};

TEST_F(AntennaControlTest, SetsUpTheBandAsThePhonesVersionNeeds) {
  const std::tuple<const char*, long, const char*> kCases[] = {
      {kOlder, 3, "0010 0008 0102 0003"},
      {kOlder, 5, "0013 0008 0102 0002"},
      {kOlder, 15, "0013 0008 0102 0001"},
      {kOlder, 18, "0013 0008 0102 0003"},
      {kNewer, 3, "0010 0008 0102 0003"},
      {kNewer, 7, "001C 000C 0102 00000010 0000"},
      {"01 00", 45, "001C 000C 0102 80000000 0000"},
  };
  for (const auto& [version, band, setup] : kCases) {
    ExpectVersion(version);
    ExpectStop(band == 3);
    ExpectRequest(std::string("0004 0001 ") + setup).Reply(kTwoResults);
    result = Get(feature, &IAntennaControl::ReadRssi, band, 0x0102L);
    EXPECT_EQ(Get(result, &IAntennaMeasurementResult::get_RssiValue), -2.0);
  }
}

TEST_F(AntennaControlTest, AnUnknownBandStopsNothing) {
  ExpectVersionQuery();  // a silent phone is an old one, and those lack band 16
  EXPECT_HR(feature->ReadRssi(16, 1, result.Put()), 0x84050A07);
  ExpectVersion(kNewer);
  EXPECT_HR(feature->ReadRssi(8, 1, result.Put()), 0x84050A07);
}

TEST_F(AntennaControlTest, ARefusedVersionQueryDoesNotDescribeALaterFailure) {
  ExpectVersionQuery().Reply(kNotAuthenticated);
  phone.Expect("F1 0F:");
  EXPECT_HR(feature->ReadRssi(1, 1, result.Put()), sim::kTimedOut);
  EXPECT_THAT(ErrorDescription(), Not(HasSubstr("authenticated")));
}

TEST_F(AntennaControlTest, AFailedStepIsLoggedOnceInsideItsOwnTrace) {
  ExpectVersion(kOlder);
  phone.Expect("EE 08: 0000").Reply("EE 1E:");
  EXPECT_HR(feature->ReadRssi(14, 1, result.Put()), 0x84050A09);
  EXPECT_THAT(host.LoggedErrors(), ElementsAre(0x84050A09));
  const auto log = host.Log();
  const auto error = std::ranges::find(log, sim::LogRecord::kError, &sim::LogRecord::kind);
  ASSERT_GE(log.end() - error, 2);
  EXPECT_EQ(error[1].text, "CAntennaControl::StopWcdmaRf");
}

TEST_F(AntennaControlTest, AToggleMeasurementNeedsTwoResults) {
  const auto toggle = [&](const char* reply) {
    ExpectVersion(kNewer);
    ExpectStop(true);
    ExpectRequest("0001 0001  0010 0008 003E 0002").Reply(reply);
    return feature->RunToggleMeasurement(2, 62, results.Put());
  };
  ASSERT_OK(toggle(kTwoResults));
  const auto items = Enumerate<IAntennaMeasurementResult>(results);
  ASSERT_THAT(items, SizeIs(2));
  EXPECT_EQ(Get(items[1], &IAntennaMeasurementResult::get_AntennaState), 2);
  EXPECT_EQ(Get(items[1], &IAntennaMeasurementResult::get_RssiValue), 41.0);

  const ReplyCase kCases[] = {{kOneResult, 0x84050A0A},
                              {"EC 16: 000000 01 0000", 0x84050A00},
                              {"EC 16: 000000 02 0000", 0x84050A01},
                              {"EC 16: 000000 03 0000", 0x84050A03},
                              {"EC 16: 000000 07 0000", 0x84050A0D},
                              {"EC 16: 000000 09 0000", 0x84050A0F},
                              {"EC 16: 000000 10 0000", 0x84050A0E}};
  for (const auto& [reply, code] : kCases) {
    EXPECT_HR(toggle(reply), code) << reply;
    EXPECT_THAT(ErrorDescription(), ContainsRegex(",00,3e,00,02 .*,16,00,00,00,"));
  }
}

TEST_F(AntennaControlTest, ForcesAStateAfterStoppingItsSystem) {
  ExpectStop(true);
  ExpectRequest("0002 0001  0012 0008 0004 0000").Reply(kAccepted);
  EXPECT_OK(CallByName(feature.Get(), L"SetAntennaState", {4L}).result);
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kText), Contains("Rf has been stopped"));

  ExpectStop(false);
  ExpectRequest("0002 0001  0012 0008 0005 0000").Reply("EC 16: 000000 07 0000");
  EXPECT_HR(feature->SetAntennaState(5), 0x84050A04);

  phone.Expect("EE 08: 0000").Reply("EE 1E:");
  EXPECT_HR(feature->SetAntennaState(7), 0x84050A09);
  for (const long state : {0, 8}) EXPECT_HR(feature->SetAntennaState(state), 0x84050A04);
}

TEST_F(AntennaControlTest, MeasuresAnRfLevel) {
  constexpr char kLevel[] = "EC 16: 000000 00 0001  0038 0008 1234 FFC0";
  ExpectRequest("0009 0001  0037 0014 0000 0001 00000004 FFFF 0840 001B 0000").Reply(kLevel);
  EXPECT_EQ(Get(feature, &IAntennaControl3::MeasureRfLevel, 3L, 0xFFFFL, 33.0, 27L), -1.0);

  const ReplyCase kCases[] = {{kLevel, S_OK},
                              {"EC 16: 000000 09", 0x84050A0F},
                              {"EC 16: 000000 00 0001  0038 0008 1234 FF", 0x84050A03},
                              {"EC 16: 000000 00 0001  0039 0008 1234 FFC0", 0x84050A0B},
                              {kNotAuthenticated, 0x8403002E}};
  for (const auto& [reply, code] : kCases) {
    ExpectRequest("0009 0001  0037 0014 0000 0002 00000004 0000 0001 0000 0000").Reply(reply);
    EXPECT_HR(feature->MeasureRfLevel(16, 0, 0.01, 0, &level), code) << reply;
  }
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kText),
              Contains(StartsWith("Error in Sending the message: ")).Times(1));
}

TEST_F(AntennaControlTest, BadLevelArgumentsSendNothing) {
  const std::tuple<long, double, long> kCases[] = {{-1, 0, 0},  {0x10000, 0, 0}, {0, -0.01, 0}, {0, 33.01, 0},
                                                   {0, NAN, 0}, {0, 0, -1},      {0, 0, 28}};
  for (const auto& [channel, wanted, index] : kCases) {
    EXPECT_HR(feature->MeasureRfLevel(1, channel, wanted, index, &level), 0x84050A0C);
  }
  EXPECT_HR(feature->MeasureRfLevel(13, 0, 0, 0, &level), 0x84050A07);
}

TEST_F(AntennaControlTest, DetectsAnAntenna) {
  constexpr char kDetect[] = "000A 0001  004F 0004";
  ExpectRequest(kDetect).Reply("EC 16: 000000 00 0002  0051 0008 0000 0000  0050 0008 0007 0001");
  EXPECT_EQ(Get(feature, &IAntennaControl4::DetectAntenna), 1);

  const ReplyCase kCases[] = {{"EC 16: 000000 00 0001  0050 0008 0000 0002", 0x84050A10},
                              {"EC 16: 000000 09 0000", 0x84050A00},
                              {kAccepted, 0x84050A0A},
                              {kNotAuthenticated, 0x84050A11},
                              {"EC 16: 000000 00 0001  0051 0004  0050 0008 0000 0001", 0x84050A11},
                              {"EC 16: 000000 00 0001  0050 0008 0000", 0x84050A11},
                              {"EC 16: 000000 00 FFFF  0051 0000  0050 0008 0000 0001", 0x84050A11},
                              {"EC 16: 000000 00 0002  0051 FFF0  0050 0008 0000 0001", 0x84050A11}};
  for (const auto& [reply, code] : kCases) {
    long detected = 77;
    ExpectRequest(kDetect).Reply(reply);
    EXPECT_HR(feature->DetectAntenna(&detected), code) << reply;
    EXPECT_THAT(ErrorDescription(), HasSubstr(",00,4f,00,04 "));
    EXPECT_EQ(detected, 77);
  }
}

TEST_F(AntennaControlTest, ReadsChangesAndWritesTheTable) {
  const auto table = ReadTable("0002  0018 0010 0000 0002 0001 FFFD 0002 0005  0019 0008 0000 0000");
  const auto systems = ItemsOf(table);
  ASSERT_THAT(systems, SizeIs(2));
  EXPECT_EQ(Get(systems[1], &IAntennaSystem::get_System), 2);
  const auto pairs = ItemsOf(systems[0]);
  EXPECT_EQ(Get(pairs.at(0), &IAntennaParams::get_Parameter2), -3);

  pairs.at(1)->put_Parameter1(0x12345);
  ExpectRequest("0007 0002  0018 0010 0000 0002 0001 FFFD 2345 0005  0019 0008 0000 0000").Reply(kAccepted);
  EXPECT_OK(feature->WriteAntennaSystems(table.Get()));
}

TEST_F(AntennaControlTest, WritesATableThatTheHostMade) {
  const std::pair<long, const char*> kCases[] = {{1, "0018"}, {2, "0019"}, {3, "0000"}};
  for (const auto& [system, id] : kCases) {
    ExpectRequest(std::string("0007 0001 ") + id + " 000C 0000 0001 FFFE 7FFF").Reply(kAccepted);
    EXPECT_OK(feature->WriteAntennaSystems(com::Make<CHostTable>(system).Get())) << system;
  }
}

TEST_F(AntennaControlTest, WritesBackTheLargestTable) {
  const std::string largest = "0002  0018 0048 0000 0010 01020304*16  0019 0048 0000 0010 05060708*16";
  const auto table = ReadTable(largest);
  ExpectRequest("0007 " + largest).Reply("EC 16: 000000 00");
  EXPECT_OK(feature->WriteAntennaSystems(table.Get()));
}

TEST_F(AntennaControlTest, AnUnknownSubBlockEndsTheTableAndAMalformedOneFails) {
  EXPECT_THAT(ItemsOf(ReadTable("0003  0019 0008 0000 0000  0020 0004  0018 0008 0000 0000")), SizeIs(1));
  for (const std::string fromCount : {"0001  0018 004C 0000 0000", "0001  0018 0004 0000 0000",
                                      "0001  0018 0010 0000 0002 0001 0002", "0002  0018 0008 0000 0000"}) {
    com::Ptr<IAntennaSystems> table;
    ExpectRequest("0005 0000").Reply("EC 16: 000000 00 " + fromCount);
    EXPECT_HR(feature->ReadAntennaSystems(table.Put()), E_FAIL) << fromCount;
    EXPECT_FALSE(table);
  }
}

TEST_F(AntennaControlTest, TheTableNeedsAnAcceptingReply) {
  const auto table = ReadTable("0000");
  const ReplyCase kCases[] = {{"EC 16: 000000", 0x84050A03},
                              {kNotIdentified, 0x84050A03},
                              {kNotAuthenticated, 0x8403002E},
                              {"EC 16: 000000 02", 0x84050A01}};
  for (const auto& [reply, code] : kCases) {
    com::Ptr<IAntennaSystems> read;
    phone.Expect("EC 15: ...").Times(2).Reply(reply);
    EXPECT_HR(feature->ReadAntennaSystems(read.Put()), code) << reply;
    EXPECT_HR(feature->WriteAntennaSystems(table.Get()), code) << reply;
  }
}

TEST_F(AntennaControlTest, AFailedSendNamesTheFeaturesOwnPlace) {
  const auto table = ReadTable("0000");
  for (const char* reply : {"", kNotAuthenticated}) {
    host.ClearLog();
    const std::function<HRESULT()> calls[] = {
        [&] { return feature->MeasureRfLevel(16, 0, 0.01, 0, &level); },
        [&] { return feature->WriteAntennaSystems(table.Get()); },
    };
    for (const auto& call : calls) {
      auto& request = phone.Expect("EC 15: ...");
      if (*reply) request.Reply(reply);
      EXPECT_TRUE(FAILED(call())) << reply;
    }
    EXPECT_THAT(host.LogTexts(sim::LogRecord::kText),
                ElementsAre(MatchesRegex(kSendFailedInTheFeature), MatchesRegex(kSendFailedInTheFeature)))
        << reply;
  }
}

TEST_F(AntennaControlTest, AnUnreadableTableIsNotSent) {
  EXPECT_HR(feature->WriteAntennaSystems(nullptr), 0x84050A02);
  EXPECT_HR(feature->WriteAntennaSystems(Foreign<IAntennaSystems>(E_ACCESSDENIED).Get()), E_ACCESSDENIED);
}

}  // namespace
