#include <thread>

#include "kw_radiokit_impl/feature_haltxcontrol/haltxcontrol_idl.h"
#include "kw_radiokit_impl/feature_tuningvalueswriteandread/tuningvalueswriteandread_idl.h"
#include "sim/installation.h"
#include "support/support.h"

namespace {

using namespace support;

class ModuleTest : public FeatureTest {
 protected:
  com::Ptr<IClassFactory> Factory() {
    com::Ptr<IClassFactory> factory;
    EXPECT_OK(GetClassObject(__uuidof(HalTxControl), __uuidof(IClassFactory), factory.PutVoid()));
    return factory;
  }
};

TEST_F(ModuleTest, HandsOutOneClassObjectAClass) {
  EXPECT_EQ(Factory().Get(), Factory().Get());
  void* result = this;
  EXPECT_HR(GetClassObject(__uuidof(IHalTxControl), __uuidof(IClassFactory), &result),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(result, nullptr);
  EXPECT_HR(GetClassObject(__uuidof(HalTxControl), __uuidof(IDispatch), &result), E_NOINTERFACE);
  EXPECT_HR(GetClassObject(__uuidof(HalTxControl), __uuidof(IClassFactory), nullptr), E_POINTER);
  EXPECT_HR(Factory()->CreateInstance(host.Access(), __uuidof(IUnknown), &result), CLASS_E_NOAGGREGATION);
  EXPECT_HR(Factory()->CreateInstance(nullptr, __uuidof(IClassFactory), &result), E_NOINTERFACE);
}

TEST_F(ModuleTest, AnythingThatTheHostHoldsKeepsItLoaded) {
  auto factory = Factory();
  EXPECT_HR(CanUnloadNow(), S_FALSE);
  factory->LockServer(TRUE);
  factory.Reset();
  EXPECT_HR(CanUnloadNow(), S_FALSE);
  Factory()->LockServer(FALSE);
  EXPECT_OK(CanUnloadNow());
  const auto child = Get(Create<IHalTxControl, HalTxControl>(), &IHalTxControl::CreateGsmTxControlParameter);
  EXPECT_HR(CanUnloadNow(), S_FALSE);
}

// Where no text is found for a code, the last error's text is looked for in the host's image before the
// system's table. This program's message table stands for a host's.
TEST_F(ModuleTest, MissingTextComesFromTheHostsImageFirst) {
  const auto feature = Create<ITuningValuesWriteAndRead, TuningValuesWriteAndRead>();
  phone.Fail(sim::TransportCall::kSend, 0xA005FFFF);
  com::Ptr<IRftsTuningValuesReadCollection> reads;
  EXPECT_HR(feature->ReadTuningIdsFromRfTestServer(0, reads.Put()), 0xA005FFFF);
  EXPECT_EQ(ErrorDescription(), "The host has no message %1 either.");
}

DWORD FirstFreeThreadSlot() {
  const DWORD slot = TlsAlloc();
  TlsFree(slot);
  return slot;
}

// Loads the library, hands TX control to `use`, and frees the library again.
template <class Use>
void LoadUseAndFree(const Use& use) {
  const com::UniqueModule library(LoadLibraryA(sim::BuildPath("dist\\kw_radiokit_impl.dll").c_str()));
  const auto address = reinterpret_cast<void*>(GetProcAddress(library.get(), "DllGetClassObject"));
  com::Ptr<IClassFactory> factory;
  ASSERT_OK(reinterpret_cast<LPFNGETCLASSOBJECT>(address)(__uuidof(HalTxControl), __uuidof(IClassFactory),
                                                          factory.PutVoid()));
  com::Ptr<IHalTxControl> feature;
  ASSERT_OK(factory->CreateInstance(nullptr, __uuidof(IHalTxControl), feature.PutVoid()));
  use(feature);
}

// A failing call throws inside, which is when the run-time library takes its thread-local slot.
void LoadFailAndFree() {
  LoadUseAndFree(
      [](com::Ptr<IHalTxControl>& feature) { EXPECT_HR(CallByName(feature, L"RfStop").result, 0x840E0005); });
}

// Calls that succeed throw nothing; these run on two threads, and a failing one follows.
void LoadExchangeAndFree(sim::Host& host) {
  LoadUseAndFree([&](com::Ptr<IHalTxControl>& feature) {
    ASSERT_OK(host.Bind(feature.Get()));
    EXPECT_OK(feature->RfStop());
    std::thread([&] { EXPECT_OK(feature->RfStop()); }).join();
    EXPECT_HR(feature->GsmTxControl(nullptr), 0x84052050);
  });
}

using ReloadTest = HostTest;

TEST_F(ReloadTest, LoadsAndFreesWithoutUsingUpThreadSlots) {
  phone.Always("EC 29: 0000").Reply("EC 2A: 00 00");
  LoadFailAndFree();
  const DWORD before = FirstFreeThreadSlot();
  for (int i = 0; i < 20; ++i) {
    LoadFailAndFree();
    LoadExchangeAndFree(host);
  }
  EXPECT_EQ(FirstFreeThreadSlot(), before);
  EXPECT_EQ(GetModuleHandleA("kw_radiokit_impl.dll"), nullptr);
}

#ifndef _WIN64
TEST_F(ReloadTest, FailsSafelyInAHostThatUsesTheCompilersSharedRuntime) {
  const com::UniqueModule runtime(LoadLibraryA("libgcc_s_dw2-1.dll"));
  ASSERT_TRUE(runtime);
  LoadFailAndFree();
}
#endif

}  // namespace
