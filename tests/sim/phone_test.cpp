// Every other test relies on the simulated phone noticing what is wrong.

#include "support/support.h"

using namespace support;
using namespace Xev::Communication;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

#define QRL(name) reinterpret_cast<name##Function*>(Export(#name))

class SimulatedPhone : public PhoneTest {
 protected:
  SimulatedPhone() {
    EXPECT_OK(QRL(QRLRegister)(nullptr, &handle, L"test", 9));
    EXPECT_OK(QRL(QRLEnableObjectIDFilter)(handle, TRUE));
  }
  ~SimulatedPhone() override {
    EXPECT_OK(QRL(QRLUnregister)(handle));
    HeapFree(GetProcessHeap(), 0, buffer);
  }

  void* Export(const char* name) { return reinterpret_cast<void*>(GetProcAddress(library.get(), name)); }

  HRESULT Send(const std::string& hex) {
    uint8_t transaction = 0;
    QRL(QRLGetUTID)(&transaction);
    const Bytes frame = sim::Hex(hex);
    return QRL(QRLSend)(handle, frame.data(), frame.size(), 3, 1, 5000, 0, 0, 0, nullptr);
  }

  std::string Receive() {
    DWORD length = 0, word = 0;
    const HRESULT result = QRL(QRLReceive)(handle, &buffer, &size, &length, &word, &word, 1000, 0, 0, 0);
    return result == sim::kTimedOut ? "silence" : sim::ToHex({buffer, length});
  }

  com::UniqueModule library{LoadLibraryA(sim::BuildPath("transports\\current\\ztlink.dll").c_str())};
  QrlHandle handle = 0;
  DWORD size = 10;
  uint8_t* buffer = static_cast<uint8_t*>(HeapAlloc(GetProcessHeap(), 0, size));
};

TEST_F(SimulatedPhone, RepliesGoBackTheWayTheRequestCame) {
  phone.Expect("91 27: 01 ?? FF*2")
      .To(0x60)
      .Reply("91 28: 0001")
      .Reply("91 29: 00")
      .CutTo(9)
      .Reply("?? ?? 33");
  EXPECT_OK(Send("00 60 10 91 0008 00 41 01 27 01 77 FFFF"));
  EXPECT_EQ(Receive(), "00 10 60 91 00 06 41 00 01 28 00 01");
  EXPECT_EQ(Receive(), "00 10 60 91 00 05 41 00 01");
  EXPECT_EQ(Receive(), "00 10 33");
  EXPECT_EQ(Receive(), "silence");
  EXPECT_EQ(size, 12u);
}

TEST_F(SimulatedPhone, AnyWrongByteIsAProblem) {
  const Bytes good = sim::Hex("00 00 10 EC 0005 00 41 00 27 55");
  for (size_t at = 0; at <= good.size(); ++at) {
    Bytes frame = good;
    frame[sim::kTransactionAt] = at + 1;
    frame.resize(std::max(frame.size(), at + 1));
    frame[at] ^= 0x80;
    phone.Expect("EC 27: 55");
    Send(sim::ToHex(frame));
    EXPECT_THAT(phone.TakeProblems(), ElementsAre(HasSubstr("^^"))) << "byte " << at;
  }
}

TEST_F(SimulatedPhone, UnexpectedAndMissingFramesAreProblems) {
  Send("01 02");
  phone.Expect("EC 29: 00 ...");
  EXPECT_THAT(phone.TakeProblems(), ElementsAre(HasSubstr("sent: 01 02"), HasSubstr("sent: EC 29: 00 ...")));
}

TEST_F(SimulatedPhone, ExpectationsComeBeforeRulesAndRulesBeforeTheResponder) {
  phone.Respond([](const sim::SentFrame&) { return std::vector<sim::Frame>{"03"}; });
  phone.Always("AA ...").Reply("02");
  phone.Expect("AA").Reply("01");
  for (const auto& [request, reply] : {std::pair{"BB", "03"}, {"AA 00", "02"}, {"AA", "01"}, {"AA", "02"}}) {
    Send(request);
    EXPECT_EQ(Receive(), reply);
  }
}

TEST_F(SimulatedPhone, ACallFailsAtTheChosenTurn) {
  phone.FailOnce(sim::TransportCall::kClearBuffer, E_ABORT, 1);
  for (const HRESULT expected : {S_OK, E_ABORT, S_OK}) EXPECT_HR(QRL(QRLClearBuffer)(handle), expected);
}

DWORD QRL_CALL NoteThread(uintptr_t, uintptr_t, uintptr_t, uintptr_t, void* thread) {
  return *static_cast<DWORD*>(thread) = GetCurrentThreadId();
}

TEST_F(SimulatedPhone, PushedFramesArriveOnAnotherThread) {
  DWORD thread = GetCurrentThreadId();
  EXPECT_OK(QRL(QRLSetOnReceivedCallBack)(handle, NoteThread, &thread));
  EXPECT_EQ(phone.Push("C2 05: 01"), 1u);
  EXPECT_NE(thread, GetCurrentThreadId());
}

}  // namespace
