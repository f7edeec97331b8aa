#include "kw_radiokit_impl/feature_haltxcontrol/haltxcontrol_idl.h"
#include "robustness/failing_allocations.h"
#include "support/support.h"

namespace {

using namespace robustness;
using namespace support;

// How long the library's threads may take to let go of the objects of a run.
constexpr DWORD kReleaseMs = 2000;

class FailuresTest : public FeatureTest {
 protected:
  FailuresTest() {
    phone.Respond([](const sim::SentFrame& request) {
      std::vector<sim::Frame> replies;
      if (request.bytes.size() > sim::kMessageIdAt) {
        replies.emplace_back(sim::Frame(request.Resource(), request.MessageId() + 1, sim::Hex("00 00")));
      }
      return replies;
    });
  }

  // A representative run: create, bind, set a parameter, switch the transmitter on and off. It gives the
  // first failure.
  HRESULT Run() {
    com::Ptr<IClassFactory> factory;
    com::Ptr<IHalTxControl> feature;
    com::Ptr<IGsmTxControlParameter> parameter;
    const std::function<HRESULT()> steps[] = {
        [&] { return GetClassObject(__uuidof(HalTxControl), __uuidof(IClassFactory), factory.PutVoid()); },
        [&] { return factory->CreateInstance(nullptr, __uuidof(IHalTxControl), feature.PutVoid()); },
        [&] { return host.Bind(feature.Get()); },
        [&] { return feature->CreateGsmTxControlParameter(parameter.Put()); },
        [&] { return parameter->put_Property10(0); },
        [&] { return feature->GsmTxControl(parameter.Get()); },
        [&] { return feature->RfStop(); },
    };
    for (const auto& step : steps) {
      if (const HRESULT result = step(); FAILED(result)) return result;
    }
    return S_OK;
  }

  template <class Call>
  void FailEachCallInTurn(sim::StandIn<Call>& standIn, const std::string& what) {
    ASSERT_OK(Run());
    for (size_t skip = 0;; ++skip) {
      const size_t calls = standIn.Calls().size();
      standIn.FailAnyOnce(skip);
      const HRESULT result = Run();
      standIn.StopFailing();
      if (standIn.Calls().size() - calls <= skip) break;
      RecordProperty(what + "s", static_cast<int>(skip + 1));
      ExpectRecovery(what + " " + std::to_string(skip), result);
    }
  }

  // After each failure: the run returned, nothing of it is left, and the next run works.
  void ExpectRecovery(const std::string& failure, HRESULT result) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    SCOPED_TRACE(failure + " failed, and the run gave " + code);
    for (DWORD waited = 0; CanUnloadNow() != S_OK && waited < kReleaseMs; waited += 10) Sleep(10);
    EXPECT_OK(CanUnloadNow()) << "an object of the run is still alive";
    EXPECT_EQ(phone.OpenRegistrations(), 0u);
    EXPECT_OK(Run());
  }
};

TEST_F(FailuresTest, EachHostCallFailingInTurn) { FailEachCallInTurn(host, "host call"); }

TEST_F(FailuresTest, EachTransportCallFailingInTurn) { FailEachCallInTurn(phone, "transport call"); }

TEST_F(FailuresTest, EachAllocationFailingInTurn) {
  ASSERT_OK(Run());
  FailingAllocations allocations(GetModuleHandleA("kw_radiokit_impl.dll"));
  for (size_t skip = 0;; ++skip) {
    allocations.FailOnce(skip);
    const HRESULT result = Run();
    if (!allocations.StopFailing()) break;
    RecordProperty("allocations", static_cast<int>(skip + 1));
    ExpectRecovery("allocation " + std::to_string(skip), result);
  }
}

}  // namespace
