#pragma once

#include <future>

#include "kw_radiokit_impl/feature_calltest/calltest_idl.h"
#include "support/support.h"

namespace support {

constexpr HRESULT kCallEnded = 0x8405010E;
constexpr HRESULT kUnexpectedReply = 0x8405010B;

inline auto HasTypeStatusCause(long type, long status, long cause) {
  return testing::ResultOf(
      [](const com::Ptr<ICall>& call) {
        return std::tuple(Get(call, &ICall::get_Type), Get(call, &ICall::get_Status),
                          Get(call, &ICall::get_Cause));
      },
      std::tuple(type, status, cause));
}

inline bool HasEnded(const com::Ptr<ICall>& call) {
  long id = 0;
  return call->get_Id(&id) == kCallEnded;
}

class CallFixture : public FeatureTest {
 protected:
  // A failed dial must null `call`.
  HRESULT Dial(long type, std::wstring_view number, std::wstring_view destinationSubaddress = L"",
               std::wstring_view originSubaddress = L"") {
    ICall* dialled = reinterpret_cast<ICall*>(this);
    const HRESULT result =
        feature->Dial(type, com::Bstr(number).Get(), com::Bstr(destinationSubaddress).Get(),
                      com::Bstr(originSubaddress).Get(), &dialled);
    if (dialled == reinterpret_cast<ICall*>(this)) throw std::runtime_error("the call was not written");
    call = com::Ptr<ICall>::Attach(dialled);
    return result;
  }

  // Makes `call` a live call of type 1 with the id 3.
  void DialCall3() {
    phone.Expect("01 01: ...").Reply("01 02: 03 00");
    Require(Dial(1, L"1"), "dialling");
  }

  // The log as it reads, less the start of the call test's event thread, which may come at any time.
  std::vector<std::string> Trail() const {
    auto trail = host.LogTrail();
    std::erase(trail, "> CCallTest::FireEvents");
    return trail;
  }

  // The entries to the setters of call objects since the log was cleared, and the given texts among them.
  std::vector<std::string> CallSetUp(std::initializer_list<std::string_view> texts = {}) const {
    auto trail = host.LogTrail({sim::LogRecord::kEntry, sim::LogRecord::kText});
    std::erase_if(trail, [&](const std::string& line) {
      return !line.starts_with("> CCall::put_") && std::find(texts.begin(), texts.end(), line) == texts.end();
    });
    return trail;
  }

  com::Ptr<ICallTest> feature = Create<ICallTest, CallTest>();
  com::Ptr<ICall> call;
};

}  // namespace support
