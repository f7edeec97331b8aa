#include <chrono>

#include "kw_radiokit_impl/feature_networkselection/networkselection_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using namespace std::chrono_literals;
using sim::HostCall;
using sim::U8;
using testing::Contains;
using testing::ElementsAre;

constexpr char kVersionQuery[] = "0A F0: 12 00";
constexpr char kRegistrationQuery[] = "C8 00:";
constexpr char kRegistered[] = "C8 01: 00 01  00 04 07 00";

class NetworkSelectionTest : public FeatureTest {
 protected:
  static std::string Key(const char* name) {
    return std::string("/ProductConfiguration/CallControlConfiguration/") + name;
  }

  NetworkSelectionTest() { DetectProduct("NetServer", 14.0); }

  void DetectProduct(const std::string& server, double version) {
    host.Configure(Key("IsiServer"), server);
    host.Configure(Key("NetworkIsiVersion"), version);
    host.RaiseDetectionEvent2({.flag2 = true});
  }

  void ConfigureQuery(bool repeat, long timeMs) {
    host.Configure(Key("CsIsInServQuery/Enabled"), repeat);
    host.Configure(Key("CsIsInServQuery/Timeout"), timeMs);
  }

  HRESULT Query() { return feature->GetCsRegistrationStatus(&status); }

  void ExpectClearOn(const std::string& resource) {
    phone.Expect(resource + " 11: 01 00").Reply(resource + " 12: 00");
    EXPECT_OK(feature->ClearCarrier());
  }

  com::Ptr<INetworkSelection3> feature = Create<INetworkSelection3, NetworkSelection>();
  long status = -1;
};

TEST_F(NetworkSelectionTest, SendsCarriersToEitherServer) {
  for (const auto& [name, resource] :
       {std::pair<std::string, std::string>{"NetServer", "C8"}, {"netserver", "0A"}, {"", "0A"}}) {
    DetectProduct(name, 14.0);
    phone.Expect(resource + " 11: 00 01  05 08 0304 02 01 00 00").Reply(resource + " 12: 00");
    EXPECT_OK(As<INetworkSelection>(feature)->SetCarrier(1, 2, 0x304));
    phone.Expect(resource + " 11: 00 01  2D 08 0203 0405 01 00").Reply(resource + " 12: 00");
    EXPECT_OK(As<INetworkSelection2>(feature)->SetWcdmaCarrier(1, 0x203, 0x405));
    ExpectClearOn(resource);
    EXPECT_HR(feature->SetCarrier(0x100, 2, 3), 0x84030024);
  }
}

TEST_F(NetworkSelectionTest, SendsTdScdmaCarrierToTheModemOnly) {
  phone.Expect("C8 11: 00 01  2E 08 0304 05 02 01 00").Reply("C8 12: 00");
  EXPECT_OK(CallByName(feature, L"SetTdScdmaCarrier", {0x101L, 2L, 0x10304L, 5L}).result);
  phone.Expect("C8 11: ...").Reply("C8 12:");
  EXPECT_HR(feature->SetTdScdmaCarrier(1, 2, 3, 4), 0x84050208);

  feature->put_ServerMode(1);
  EXPECT_HR(feature->SetTdScdmaCarrier(1, 2, 3, 4), 0x8405020F);
}

TEST_F(NetworkSelectionTest, CarrierResultsBecomeCodes) {
  for (const auto& [result, code] : {std::pair{1, 0x84050206}, {2, 0x84050207}, {3, 0x84050208}}) {
    phone.Expect("C8 11: ...").Times(2).Reply("C8 12:" + U8(result));
    EXPECT_HR(feature->SetTdScdmaCarrier(1, 2, 3, 4), code);
    EXPECT_HR(feature->ClearCarrier(), code);
    EXPECT_THAT(ErrorDescription(), testing::ContainsRegex("Request: .*,11,01,00 Reply: .*,12,0.$"));
  }
}

TEST_F(NetworkSelectionTest, CsServiceAlwaysUsesTheModem) {
  feature->put_ServerMode(1);
  phone.Expect("C8 0D: 03 00").Reply("C8 0E: 09 00 09");
  EXPECT_OK(feature->SetCsState(3));

  phone.Expect("C8 3A:").Reply("C8 3B: 00 81 02");
  const auto state = Get(feature, &INetworkSelection2::GetCsState);
  EXPECT_EQ(Get(state, &INetworkCsStatus::get_State), 0x81);
  EXPECT_EQ(Get(state, &INetworkCsStatus::get_OperationMode), 2);
  EXPECT_HR(state->get_State(nullptr), 0x84050203);
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kEntry), Contains("CNetworkCsStatus::get_OperationMode"));
  phone.Expect("C8 3A:").Reply("C8 3B: 00 81 02");
  EXPECT_HR(feature->GetCsState(nullptr), E_POINTER);

  const std::pair<int, HRESULT> kCases[] = {{2, 0x8405020B},  {3, 0x8405020C},  {7, 0x84050209},
                                            {18, 0x8405020E}, {22, 0x8405020D}, {1, 0x8405020A}};
  for (const auto& [result, code] : kCases) {
    phone.Expect("C8 0D: 01 00").Reply("C8 0E: 00" + U8(result) + "00");
    EXPECT_HR(feature->SetCsState(1), code);
    phone.Expect("C8 3A:").Reply("C8 3B:" + U8(result) + "00 00");
    INetworkCsStatus* none = state.Get();
    EXPECT_HR(feature->GetCsState(&none), code);
    EXPECT_EQ(none, nullptr);
    if (none != state.Get()) com::Ptr<INetworkCsStatus>::Attach(none);  // released, should a state come out
  }
}

TEST_F(NetworkSelectionTest, ServerModeOverridesTheConfigurationUntilADetection) {
  EXPECT_OK(feature->put_ServerMode(2));
  EXPECT_HR(feature->put_ServerMode(3), 0x8405020F);
  ExpectClearOn("C8");
  EXPECT_EQ(host.Count(HostCall::kReadSetting), 0u);
  EXPECT_HR(Query(), 0x84050205) << "the version was never read";

  EXPECT_OK(PutByName(feature, L"ServerMode", {1L}).result);
  host.RaiseDetectionEvent2({.flag1 = true});
  EXPECT_EQ(Get(feature, &INetworkSelection2::get_ServerMode), 1);
  ExpectClearOn("0A");

  host.RaiseDetectionEvent2({.flag3 = true});
  EXPECT_EQ(Get(feature, &INetworkSelection2::get_ServerMode), 0);
  ExpectClearOn("C8");

  host.Configure(Key("IsiServer"), "Other");
  ExpectClearOn("C8");
  feature->put_ServerMode(0);
  ExpectClearOn("0A");
}

TEST_F(NetworkSelectionTest, UnreadableServerNameMeansTheKnownServerOrElseTheModem) {
  host.Unconfigure(Key("IsiServer"));
  ExpectClearOn("C8");
  phone.Expect(kRegistrationQuery).Reply(kRegistered);
  EXPECT_OK(Query());
  phone.Expect("C8 11: ...").Reply("C8 12: 00");
  EXPECT_OK(feature->SetTdScdmaCarrier(1, 2, 3, 4));

  host.Configure(Key("IsiServer"), "Other");
  ExpectClearOn("0A");
  host.Unconfigure(Key("IsiServer"));
  host.RaiseDetectionEvent2({.flag2 = true});
  ExpectClearOn("0A");
}

TEST_F(NetworkSelectionTest, WithoutAVersionTheNetServerIsAskedBriefly) {
  ExpectClearOn("C8");  // the version 14 of this product must not outlast it
  host.Unconfigure(Key("NetworkIsiVersion"));
  host.RaiseDetectionEvent2({.flag2 = true});
  phone.Expect(kVersionQuery).Reply("0A F0: 13 0D FF 000000");
  phone.Expect("0A 00:").Reply("0A 01: 00 01  00 04 07 00");
  EXPECT_OK(Query());

  feature->put_ServerMode(0);
  phone.Expect(kVersionQuery).Reply("0A F0: 13 0E 00 000000");
  EXPECT_HR(Query(), sim::kNoSuchSetting);

  feature->put_ServerMode(0);
  host.Fail(HostCall::kQueryConfigurationAccess, E_NOINTERFACE);
  phone.Expect(kVersionQuery);
  ExpectClearOn("0A");
  EXPECT_THAT(phone.ReceiveTimeouts(), ElementsAre(5000, 1000, 5000, 1000, 1000, 5000));

  feature->put_ServerMode(0);
  host.Fail(HostCall::kGetConfigurationService, E_ACCESSDENIED);
  EXPECT_HR(Query(), E_ACCESSDENIED) << "and the phone is not asked";
}

TEST_F(NetworkSelectionTest, RegistrationQueryFollowsServerAndVersion) {
  const std::tuple<const char*, double, const char*, std::string> kCases[] = {
      {"NetServer", 14.0, "C8 00:", "C8 01:"},
      {"Other", 14.0, "0A E0:", "0A E1:"},
      {"Other", 13.99, "0A 00:", "0A 01:"}};
  for (const auto& [server, version, request, reply] : kCases) {
    DetectProduct(server, version);
    phone.Expect(request).Reply(reply + "00 02  05 04 11 00  00 04 83 00");
    EXPECT_EQ(Get(feature, &INetworkSelection::GetCsRegistrationStatus), 0x83);
  }
  DetectProduct("NetServer", 13.99);
  EXPECT_HR(Query(), 0x84050205);
  EXPECT_HR(feature->GetCsRegistrationStatus(nullptr), 0x84050203);
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kText),
              Contains("Unable to read configuration, " + std::to_string(sim::kNoSuchSetting)));
}

TEST_F(NetworkSelectionTest, MalformedRegistrationReplyEndsTheQueryAtOnce) {
  ConfigureQuery(false, 3000);
  for (const char* reply : {"C8 01:", "C8 01: 00", "C8 02: 00 01  00 04 07 00", "C8 F0: 01 00"}) {
    phone.Expect(kRegistrationQuery).Reply(reply);
    EXPECT_HR(Query(), 0x84050205) << reply;
  }
  phone.Expect(kRegistrationQuery).Reply(kRegistered).CutTo(9);
  EXPECT_HR(Query(), 0x84050205);
}

TEST_F(NetworkSelectionTest, FailedAttemptsAreCountedDownEvenWithoutRepeat) {
  const std::pair<std::string, HRESULT> kCases[] = {
      {"01 00", 0x84050200},
      {"05 00", 0x84050201},
      {"11 00", 0x84050204},
      {"02 01  00 04 07 00", 0x84050205},
      {"00 01  05 04 11 00  00 04 07 00", 0x84050205},  // beyond the count
      {"00 02  05 00  00 04 07 00", 0x84050205},
      {"00 02  05 01  00 04 07 00", 0x84050205},
      {"00 02  05 40  00 04 07 00", 0x84050205},
      {"00 02  00 02  05 04 11 00", 0x84050205},
      {"00 01  00 04", 0x84050205},
  };
  ConfigureQuery(false, 3500);
  const auto start = std::chrono::steady_clock::now();
  for (const auto& [body, code] : kCases) {
    phone.Expect(kRegistrationQuery).Times(3).Reply("C8 01:" + body);
    EXPECT_HR(Query(), code) << body;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 15s) << "no pauses";
  EXPECT_EQ(status, -1);
}

TEST_F(NetworkSelectionTest, RepeatPausesBetweenAttempts) {
  ConfigureQuery(true, 500);
  phone.Expect(kRegistrationQuery).Reply("C8 01: 05 00");
  EXPECT_HR(Query(), 0x84050201);

  ConfigureQuery(true, 3500);
  phone.Expect(kRegistrationQuery).Reply("C8 01: 05 00");
  phone.Expect(kRegistrationQuery).Reply(kRegistered);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_OK(Query());
  EXPECT_GT(std::chrono::steady_clock::now() - start, 900ms);
  EXPECT_EQ(status, 7);
}

}  // namespace
