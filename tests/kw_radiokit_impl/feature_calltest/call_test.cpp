#include "fixture.h"

namespace {

using namespace support;
using sim::U8;
using testing::Contains;
using testing::ElementsAre;

constexpr char kRelease3[] = "01 09: 03 01  08 04 01 04";
constexpr char kAnswered3[] = "01 0F: 03 02  0A 04 08 00  07 04 02 00";
constexpr char kTerminated3[] = "01 0C: 03 02  08 04 01 11  07 04 05 00";
constexpr char kReleased3[] = "01 0B: 03 01  08 04 01 10";

class CallObjectTest : public CallFixture {
 protected:
  CallObjectTest() { DialCall3(); }

  // Waits on another thread, and indicates `frame` as soon as the wait has begun.
  HRESULT WaitForAnswerMeeting(const char* frame) {
    auto waited = std::async(std::launch::async, [&] { return call->WaitForAnswer(); });
    const auto begun = testing::Matches(Contains("Waiting for the call to be answered..."));
    // One more round after the line, which is logged just before the wait.
    for (bool last = false;
         waited.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready && !last;) {
      last = begun(host.LogTexts(sim::LogRecord::kText));
    }
    host.Indicate(frame);
    return waited.get();
  }

  // Dials anew, and indicates `frame` while the call's object is set up: right after it has logged `line`.
  void DialCall3Meeting(const char* frame, sim::LogRecord::Kind kind, const char* line) {
    host.ClearLog();
    bool indicated = false;
    host.OnCall(sim::HostCall::kWriteLog, [&, dialler = GetCurrentThreadId()] {
      if (GetCurrentThreadId() != dialler || !testing::Value(host.LogTexts(kind), Contains(line))) return;
      if (!std::exchange(indicated, true)) host.Indicate(frame);
    });
    DialCall3();
    host.OnCall(sim::HostCall::kWriteLog, nullptr);
    EXPECT_TRUE(indicated);
  }
};

TEST_F(CallObjectTest, DialledCallRunsFromAnswerToReleaseOnItsOwnStream) {
  feature.Reset();
  EXPECT_OK(WaitForAnswerMeeting(kAnswered3));
  EXPECT_THAT(call, HasTypeStatusCause(2, 8, -1));
  EXPECT_OK(call->WaitForAnswer()) << "already answered";

  phone.Expect(kRelease3).Reply("01 0A: 03 01  08 04 01 04");
  EXPECT_OK(call->ReleaseCall());
  EXPECT_THAT(call, HasTypeStatusCause(2, 8, 4));
  EXPECT_EQ(phone.Registrations().back().clientName, L"class CCall");
  for (const auto method :
       {&ICall::AnswerCall, &ICall::ReleaseCall, &ICall::RejectIncomingCall, &ICall::WaitForAnswer}) {
    EXPECT_HR((call.Get()->*method)(), kCallEnded);
  }

  host.Indicate(kTerminated3);
  EXPECT_THAT(call, HasTypeStatusCause(5, 15, 0x11));
}

TEST_F(CallObjectTest, IndicationsCountFromTheMomentTheCallHasItsId) {
  DialCall3Meeting(kAnswered3, sim::LogRecord::kText, "New call id: 3");
  EXPECT_THAT(call, HasTypeStatusCause(2, 8, -1));

  DialCall3Meeting("01 0C: 00 02  08 04 01 11  07 04 05 00", sim::LogRecord::kEntry, "CCall::put_Id");
  EXPECT_THAT(call, HasTypeStatusCause(1, -1, -1)) << "a call whose id is not yet set is not call 0";
  EXPECT_FALSE(HasEnded(call));
}

TEST_F(CallObjectTest, TerminationEndsTheWait) {
  EXPECT_HR(WaitForAnswerMeeting(kTerminated3), kCallEnded);
  EXPECT_THAT(call, HasTypeStatusCause(5, 15, 0x11));
}

TEST_F(CallObjectTest, ReleaseIndicationEndsTheCall) {
  host.Indicate(kAnswered3);
  host.Indicate(kReleased3);
  EXPECT_THAT(call, HasTypeStatusCause(-1, -1, 0x10));
  EXPECT_TRUE(HasEnded(call));
}

TEST_F(CallObjectTest, ReleaseIndicationDoesNotEndTheWait) {
  feature->put_Timeout(500);
  DialCall3();
  EXPECT_HR(WaitForAnswerMeeting(kReleased3), 0x8405010C);
  EXPECT_TRUE(HasEnded(call));
}

TEST_F(CallObjectTest, WaitTimesOutUnlessTheCallIsActiveNow) {
  feature->put_Timeout(0);
  DialCall3();
  host.Indicate(kAnswered3);
  host.Indicate("01 0F: 03 02  0A 04 0A 00  07 04 02 00");
  EXPECT_HR(call->WaitForAnswer(), 0x8405010C);
  EXPECT_THAT(call, HasTypeStatusCause(2, 10, 2));
  EXPECT_FALSE(HasEnded(call));
}

TEST_F(CallObjectTest, StatusIndicationAppliesWhatPrecedesAnyDamage) {
  const std::tuple<int, const char*, long> kCases[] = {
      {3, "08 04 01 21", 0x21},
      {3, "08 04 01 21  00", 0x21},
      {2, "08 04 01 21", 0x21},  // the count leaves one out
      {1, "08 04 01 21", -1},
      {0, "08 04 01 21", -1},
      {4, "08 04 01 21  08 04 01 22", 0x21},
      {4, "BE 04 01 00  08 04 01 21", 0x21},
      {4, "08 04 01 21  77 04 00 00", 0x21},
      {4, "77 04 00 00  08 04 01 21", -1},
      {4, "19 08 01 00 0002 21 00  08 04 01 21", -1},
      {4, "1B 08 01 00 00 00 00 00  08 04 01 21", -1},
      {4, "00 04 00 00  08 04 01 21", -1},
      {3, "08 04 01", -1},
  };
  for (const auto& [count, further, cause] : kCases) {
    DialCall3();
    host.Indicate("01 0F: 83" + U8(count) + "0A 04 04 00  07 04 02 00 " + further);
    EXPECT_THAT(call, HasTypeStatusCause(2, 4, cause)) << count << ": " << further;
  }
  EXPECT_THAT(host.LoggedErrors(), testing::IsEmpty());
}

TEST_F(CallObjectTest, IgnoresWhatIsNotItsOwn) {
  for (const char* frame :
       {"01 0F: 04 02  0A 04 08 00  07 04 02 00", "01 0C: 04 02  08 04 01 11  07 04 05 00",
        "01 0B: 04 01  08 04 01 10", "0A 0F: 03 02  0A 04 08 00  07 04 02 00", "01 0F: 03 02  0A 04",
        "01 F0: 17 00"}) {
    host.Indicate(frame);
  }
  host.Indicate(kAnswered3, 2);
  host.IndicateVariant(InVariant(ArrayOf<uint8_t>({})));
  EXPECT_THAT(host.LoggedErrors(), testing::IsEmpty());
  host.IndicateVariant(com::Variant(1L));
  EXPECT_THAT(host.LoggedErrors(), Contains(0x840E03EC));

  EXPECT_THAT(call, HasTypeStatusCause(1, -1, -1));
  EXPECT_FALSE(HasEnded(call));
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kText), Contains("    Wrong call id."));
}

TEST_F(CallObjectTest, JudgesTheAnswerReply) {
  const std::tuple<const char*, HRESULT, long> kCases[] = {{"01 08: 43 01  08 04 01 09", S_OK, 9},
                                                           {"01 08: 04 00", kUnexpectedReply, 0},
                                                           {"01 F0: 17 00", 0x8403002E, 0}};
  for (const auto& [reply, code, cause] : kCases) {
    phone.Expect("01 07: 03 00").Reply(reply);
    EXPECT_HR(call->AnswerCall(), code);
    EXPECT_THAT(call, HasTypeStatusCause(1, -1, cause));
  }

  host.ClearLog();
  phone.Expect("01 07: 03 00");
  EXPECT_HR(call->AnswerCall(), sim::kTimedOut);
  EXPECT_THAT(host.LoggedErrors(), Contains(sim::kTimedOut));
}

TEST_F(CallObjectTest, StreamThatCannotBeBuiltEndsTheMethodBeforeAnythingElse) {
  phone.Fail(sim::TransportCall::kRegister, E_ABORT);
  const size_t sent = phone.Sent().size();
  const char *build = "> CConnectionClientImpl<class CCall>::InitDefaultStream",
             *built = "< CConnectionClientImpl<class CCall>::InitDefaultStream";
  host.ClearLog();
  EXPECT_HR(call->AnswerCall(), E_ABORT);
  EXPECT_TRUE(HasErrorInfo());
  EXPECT_THAT(Trail(),
              ElementsAre("> CCall::AnswerCall", build, built, "error 0x80004004", "< CCall::AnswerCall"))
      << "the id is not read";

  for (const auto& [method, name] : {std::pair{&ICall::ReleaseCall, "CCall::ReleaseCall"},
                                     {&ICall::RejectIncomingCall, "CCall::RejectIncomingCall"}}) {
    host.ClearLog();
    EXPECT_HR((call.Get()->*method)(), E_ABORT);
    EXPECT_THAT(Trail(), ElementsAre(std::string("> ") + name, "> CCall::ReleaseCall", build, built,
                                     "< CCall::ReleaseCall", std::string("< ") + name));
  }
  EXPECT_EQ(phone.Sent().size(), sent);
  EXPECT_FALSE(HasEnded(call));
}

TEST_F(CallObjectTest, FailedAnswerIsReportedThroughTheErrorAlone) {
  // The transport describes nothing, so the system's text is given; the ISI library's own text stays.
  const std::tuple<const char*, HRESULT, testing::Matcher<std::string>> kCases[] = {
      {nullptr, sim::kTimedOut, testing::Not(testing::IsEmpty())},
      {"01 F0: 17 00", 0x8403002E,
       "The phone refused the request because the service is not authenticated."}};
  for (const auto& [reply, code, description] : kCases) {
    host.ClearLog();
    auto& answer = phone.Expect("01 07: 03 00");
    if (reply) answer.Reply(reply);
    EXPECT_HR(call->AnswerCall(), code);
    EXPECT_THAT(ErrorDescription(), description);
    EXPECT_THAT(host.LoggedErrors(), Contains(code));
    EXPECT_THAT(host.LogTexts(sim::LogRecord::kText), testing::IsEmpty());
  }
}

TEST_F(CallObjectTest, JudgesTheReleaseReply) {
  const std::tuple<const char*, HRESULT, long, bool> kCases[] = {
      {"01 0A: 03 01  08 04 01 04", S_OK, 4, true},
      {"01 0A: 03 01  08 04 01 02", 0x84050109, 2, true},
      {"01 0A: 03 01  08 04 01 05", kUnexpectedReply, 5, true},
      {"01 0A: 03 00", 0x840E0001, -1, false}};
  for (const auto& [reply, code, cause, ended] : kCases) {
    DialCall3();
    phone.Expect(kRelease3).Reply(reply);
    EXPECT_HR(call->RejectIncomingCall(), code);
    EXPECT_THAT(call, HasTypeStatusCause(1, -1, cause));
    EXPECT_EQ(HasEnded(call), ended);
  }
}

}  // namespace
