#include "helpers/exception.h"
#include "kw_common/communicationstream/message.h"
#include "kw_common/communicationstream/xevcommunicationstream.h"
#include "sim/installation.h"
#include "support/recording_log.h"
#include "support/support.h"

namespace {

using namespace support;
using namespace Xev::Communication;
using sim::ConnectionKind;
using sim::TransportCall;
using testing::ElementsAre;
using testing::HasSubstr;

class StreamTest : public HostTest {
 protected:
  StreamTest() { request.SetData(sim::Hex("00 00 10 EC 0000 00 00 00 29 0000")); }

  HRESULT Open(ConnectionKind kind = ConnectionKind::kPlain) {
    host.SetConnectionKind(kind);
    stream.reset();
    return Guarded([&] { stream.emplace(host.StreamConnection(), L"client", kReceiveBufferSize, &log); });
  }

  RecordingLog log;
  std::optional<CStream> stream;
  CIsiMessage request, reply;
};

TEST_F(StreamTest, ChoosesTheTransportByTheConnection) {
  for (const auto& [kind, library] : {std::pair{ConnectionKind::kPlain, "cmn_qrl.dll"},
                                      {ConnectionKind::kProvided, "ztlink.dll"},
                                      {ConnectionKind::kReserved, "ztlink.dll"}}) {
    ASSERT_OK(Open(kind));
    const sim::Registration registration = phone.Registrations().back();
    EXPECT_EQ(registration.library, library);
    EXPECT_EQ(registration.connection, host.RegistrationObject());
    EXPECT_EQ(registration.clientName, L"client");
    EXPECT_EQ(registration.mode, 9u);
    EXPECT_TRUE(registration.objectIdFilter);
    stream.reset();
    EXPECT_EQ(GetModuleHandleA(library), nullptr);
  }
}

TEST_F(StreamTest, ChecksTheTransportLibrary) {
  const struct {
    const char* variant;
    ConnectionKind kind;
    DWORD code;
    const char* insert = "";
  } kCases[] = {
      {"version4", ConnectionKind::kPlain, S_OK},
      {"version3", ConnectionKind::kPlain, 0x8400A00A},
      {"no_version", ConnectionKind::kPlain, 0x8400A009},
      {"version5_incomplete", ConnectionKind::kPlain, 0x8400A006},
      {"missing_export", ConnectionKind::kPlain, 0x8400A006, "QRLGetUTID"},
      {"missing_export", ConnectionKind::kReserved, 0x8400A006, "QRLSetReservationKey"},
      {"nowhere", ConnectionKind::kPlain, 0x8400A005},
      {"nowhere", ConnectionKind::kProvided, 0x8400A005},
  };
  for (const auto& c : kCases) {
    sim::InstallTransports(c.variant);
    EXPECT_HR(Open(c.kind), c.code) << c.variant;
    EXPECT_THAT(ErrorDescription(), HasSubstr(c.insert));
  }
}

TEST_F(StreamTest, SaysWhatTheRegistryLacks) {
  RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, sim::kCmnQrlKey, sim::kCmnQrlValue);
  EXPECT_HR(Open(), 0x8400A008);
  EXPECT_THAT(ErrorDescription(), HasSubstr("StreamsDll"));
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software\\Movra");
  EXPECT_HR(Open(), 0x8400A007);
  EXPECT_THAT(ErrorDescription(), HasSubstr(sim::kCmnQrlKey));
  EXPECT_HR(Open(ConnectionKind::kReserved), 0x8400A00E);
  EXPECT_THAT(ErrorDescription(), testing::AllOf(HasSubstr("error 2 "), HasSubstr(sim::kZtlinkKey)));
}

TEST_F(StreamTest, TransportFailuresComeBackUndescribedAndLeaveNoRegistration) {
  for (const auto call :
       {TransportCall::kRegister, TransportCall::kGetObjectId, TransportCall::kEnableObjectIdFilter}) {
    phone.FailOnce(call, E_ABORT);
    EXPECT_HR(Open(), E_ABORT);
    EXPECT_EQ(phone.OpenRegistrations(), 0u);
  }
  ASSERT_OK(Open());
  phone.Always("EC 29: 0000").Reply("EC 2A:");
  for (const auto call : {TransportCall::kClearBuffer, TransportCall::kGetTransactionId, TransportCall::kSend,
                          TransportCall::kReceive}) {
    phone.FailOnce(call, E_ABORT);
    EXPECT_HR(stream->SendAndWait(request, reply), E_ABORT);
  }
  EXPECT_FALSE(HasErrorInfo());
}

TEST_F(StreamTest, ExchangesAndLogsAFrame) {
  ASSERT_OK(Open());
  phone.Enqueue("EC 01:");  // stale, and cleared away
  phone.Expect("EC 29: 0000").Reply("EC 77: AB");
  EXPECT_HR(stream->SendAndWait(request, reply), 0x04000000);
  EXPECT_EQ(reply.At(10), 0xAB);
  EXPECT_EQ(phone.Sent().at(0).messageType, 3u);
  const char *send = "Xev::Communication::CStream::Send", *wait = "Xev::Communication::CStream::Wait";
  EXPECT_THAT(log.Texts(), ElementsAre(send, "Message sent", send, wait, "Message received", wait));
}

TEST_F(StreamTest, AcceptsOnlyTheAnswerToTheRequest) {
  ASSERT_OK(Open());
  phone.Expect("EC 29: 0000").Reply("EE 2A: 01");
  EXPECT_HR(stream->SendAndWait(request, reply), 0x8400A00C);
  EXPECT_EQ(reply.At(10), 1);
  phone.Expect("EC 29: 0000").Reply("?? ?? ?? EC ???? ?? ?? 77 2A");
  EXPECT_HR(stream->SendAndWait(request, reply), 0x8400A00C);
  phone.Expect("EC 29: 0000").Reply("EC 2A:").ClaimLength(8);
  EXPECT_HR(stream->SendAndWait(request, reply), 0x8400A00C);
  phone.Enqueue("58 83:");
  EXPECT_HR(stream->Wait(reply), kStreamOk);
}

TEST_F(StreamTest, NeverGoesBeyondAFrameOrTheBuffer) {
  ASSERT_OK(Open());
  phone.Expect("EC 29: 0000").Reply("EC 2A:").ClaimLength(kReceiveBufferSize + 1);
  EXPECT_HR(stream->SendAndWait(request, reply), 0x840E0503);
  phone.Expect("EC 29: 0000").Reply("EC 2A: 55*3000");
  EXPECT_HR(stream->SendAndWait(request, reply), kStreamOk);
  EXPECT_EQ(reply.GetLength(), 3010u);
  request.Reset();
  EXPECT_HR(stream->Send(request), 0x840E0503);
  request.At(70000) = 0;
  EXPECT_HR(stream->Send(request), 0x840E0503);
}

TEST_F(StreamTest, ReportsADecoderFailureWithItsOrigin) {
  struct Undecodable : CIsiMessage {
    void SetData(ByteView) override { throw Xev::ServerApi::CException("origin", 0x8403002E, {}); }
  } undecodable;
  ASSERT_OK(Open());
  phone.Expect("EC 29: 0000").Reply("EE 2A:");
  EXPECT_HR(stream->SendAndWait(request, undecodable), 0x8403002E);
  const ErrorInfo info = TakeErrorInfo();
  EXPECT_EQ(info.source, "origin");
  EXPECT_THAT(info.description, Xev::ServerApi::DescribeError(0x8403002E, {}));
  const char *send = "Xev::Communication::CStream::Send", *wait = "Xev::Communication::CStream::Wait";
  EXPECT_THAT(log.Texts(),
              ElementsAre(send, "Message sent", send, wait, "Message received", info.description, wait));
}

TEST_F(StreamTest, KeepsItsTimeouts) {
  ASSERT_OK(Open());
  DWORD value = 0;
  EXPECT_HR(stream->SetOption(2, 1), 0x8400A001);
  EXPECT_HR(stream->GetOption(2, &value), 0x8400A001);
  EXPECT_HR(stream->GetOption(0, nullptr), 0x8400A002);
  stream->SetOption(0, 111);
  stream->SetOption(1, 222);
  EXPECT_HR(stream->GetOption(0, &value), kStreamOk);
  EXPECT_EQ(value, 111u);
  phone.Expect("EC 29: 0000");
  EXPECT_HR(stream->SendAndWait(request, reply), sim::kTimedOut);
  EXPECT_EQ(phone.Sent().at(0).timeoutMs, 222u);
  EXPECT_THAT(phone.ReceiveTimeouts(), ElementsAre(111));
}

TEST_F(StreamTest, PushesFramesToItsCallback) {
  struct Callback : CStreamCallback {
    DWORD OnDataReceived(uintptr_t frame, uintptr_t, uintptr_t, uintptr_t) override {
      return size = FrameAt(frame).size(), 0;
    }
    size_t size = 0;
  } callback;
  ASSERT_OK(Open());
  const DWORD filter[] = {1, 2};
  EXPECT_HR(stream->EnableObjectIDFilter(false), kStreamOk);
  EXPECT_HR(stream->DefineFilter(filter, 2), kStreamOk);
  EXPECT_HR(stream->SetOnReceivedCallBack(&callback), kStreamOk);
  phone.Push("C2 05: 03 04");
  EXPECT_EQ(callback.size, 12u);
  EXPECT_THAT(phone.Registrations().at(0).filter, ElementsAre(1, 2));
  EXPECT_EQ(phone.Count(TransportCall::kGetObjectId), 1u);
}

}  // namespace
