#include "fixture.h"

namespace {

using namespace support;
using sim::U8;
using testing::ElementsAre;

constexpr char kRelease[] = "01 08: FC 85";
constexpr HRESULT kNotWithIsa2 = 0x84050115;

class Isa2Test : public CallFixture {
 protected:
  Isa2Test() { ConfigureServer("ISA2"); }

  void ConfigureServer(const std::string& name) {
    host.Configure("/ProductConfiguration/CallControlConfiguration/CallServer", name);
  }

  HRESULT DialWithReply(const std::string& reply) {
    phone.Expect("01 01: 01 0031 05 00").Reply(reply);
    return Dial(1, L"1");
  }
};

TEST_F(Isa2Test, DialsTheNumberAsGivenWithinItsOwnTimeout) {
  feature->put_Timeout(1234);
  phone.Expect("01 01: 03 002B 0031 20AC 01 00").Reply("01 03: 0A 01");
  host.ClearLog();
  ASSERT_OK(Dial(2, L"+1\u20AC", L"ignored", L"ignored"));
  EXPECT_EQ(Get(call, &ICall::get_Id), 2);
  EXPECT_THAT(call, HasTypeStatusCause(2, 1, 0));
  EXPECT_THAT(CallSetUp(), ElementsAre("> CCall::put_Timeout", "> CCall::put_ServerType", "> CCall::put_Id",
                                       "> CCall::put_Status", "> CCall::put_Cause", "> CCall::put_Type"));

  phone.Expect("01 01: FF 0031*255 05 00");
  EXPECT_HR(Dial(1, std::wstring(255, L'1')), sim::kTimedOut);
  ConfigureServer("isa2");
  DialCall3();
  EXPECT_THAT(phone.ReceiveTimeouts(), testing::ElementsAre(1234, 1234, 5000));
}

TEST_F(Isa2Test, AnUnreadableConfigurationMeansTheCallServer) {
  for (const auto failing : {sim::HostCall::kGetConfigurationService, sim::HostCall::kReadSetting}) {
    host.FailOnce(failing, E_ACCESSDENIED);
    DialCall3();
    EXPECT_THAT(call, HasTypeStatusCause(1, -1, -1));
  }
}

TEST_F(Isa2Test, RefusesWhatTheServerCannotDo) {
  EXPECT_HR(Dial(3, L"1"), 0x84050114);
  EXPECT_HR(Dial(1, std::wstring(256, L'1')), 0x84050101);
  EXPECT_HR(feature->WaitForIncomingCall(call.Put()), kNotWithIsa2);
  ASSERT_OK(DialWithReply("01 02: 01 05"));
  EXPECT_THAT(call, HasTypeStatusCause(1, 1, 0));
  for (const auto method : {&ICall::AnswerCall, &ICall::RejectIncomingCall, &ICall::WaitForAnswer}) {
    EXPECT_HR((call.Get()->*method)(), kNotWithIsa2);
  }
}

TEST_F(Isa2Test, StreamThatCannotBeBuiltEndsTheDialBeforeTheMode) {
  phone.Fail(sim::TransportCall::kRegister, E_ABORT);
  EXPECT_HR(Dial(3, L"1"), E_ABORT);
  EXPECT_FALSE(call);

  phone.StopFailing();
  DialCall3();
  host.OnCall(sim::HostCall::kReadSetting, [&] {
    host.InitializeConnection();  // drops the stream that the dial has just checked
    phone.Fail(sim::TransportCall::kRegister, E_ABORT);
  });
  EXPECT_HR(Dial(3, L"1"), E_ABORT);
  host.OnCall(sim::HostCall::kReadSetting, nullptr);
  EXPECT_FALSE(call);
}

TEST_F(Isa2Test, FailedDialCarriesItsCause) {
  const std::pair<std::vector<int>, long> kCases[] = {
      {{104, 108, 139}, 7},  {{105}, 8},       {{106}, 1},  {{107, 172}, 9}, {{111}, 31},      {{112}, 10},
      {{113}, 23},           {{114}, 22},      {{124}, 17}, {{127}, 12},     {{130}, 6},       {{133}, 3},
      {{138, 141, 143}, 16}, {{140, 153}, 24}, {{152}, 4},  {{160}, 20},     {{162, 167}, 14}, {{163}, 15},
      {{168, 170}, 30},      {{169}, 32},      {{171}, 5},  {{0, 109}, -1}};
  for (const auto& [values, cause] : kCases) {
    for (const int value : values) {
      host.ClearLog();
      ASSERT_OK(DialWithReply("01 04: 01 05" + U8(value)));
      EXPECT_THAT(call, HasTypeStatusCause(-1, 15, cause)) << value;
    }
  }
  EXPECT_THAT(CallSetUp(), ElementsAre("> CCall::put_Timeout", "> CCall::put_ServerType", "> CCall::put_Id",
                                       "> CCall::put_Status", "> CCall::put_Cause"))
      << "a failed call has no type";
}

TEST_F(Isa2Test, UnusableDialReplyGivesNoCall) {
  for (const char* reply : {"01 05: 01 05 00", "01 F0: 01 01 00", "01 02: 01", "01 04: 01 05"}) {
    EXPECT_HR(DialWithReply(reply), kUnexpectedReply) << reply;
    EXPECT_FALSE(call);
  }
}

TEST_F(Isa2Test, ReleaseEndsTheCallUnlessItIsRefused) {
  ASSERT_OK(DialWithReply("01 02: 01 09"));
  for (const char* reply : {"01 F0: 01 85 00", "01 09: 01"}) {
    phone.Expect(kRelease).Reply(reply);
    EXPECT_HR(call->ReleaseCall(), kUnexpectedReply) << reply;
    EXPECT_FALSE(HasEnded(call));
  }
  for (const auto& [value, cause] : {std::pair{130, 6}, {133, 3}, {152, 9}, {171, 5}, {104, -1}}) {
    phone.Expect(kRelease).Reply("01 09: 01" + U8(value));
    EXPECT_OK(call->ReleaseCall());
    EXPECT_THAT(call, HasTypeStatusCause(-1, 1, cause));
    EXPECT_TRUE(HasEnded(call));
  }
}

}  // namespace
