#include "support/fixtures.h"

#include "sim/installation.h"
#include "support/foreign_object.h"

namespace support {
namespace {

// How long a thread of the library may take to let go of the last object.
constexpr DWORD kUnloadLimitMs = 2000;
constexpr DWORD kUnloadPollMs = 10;

template <class Function>
Function* Export(HMODULE library, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

void Report(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

}  // namespace

PhoneTest::PhoneTest() {
  sim::InstallTransports();
  RegisterTypeLibrary();
  SetErrorInfo(0, nullptr);
}

PhoneTest::~PhoneTest() {
  Report(phone.TakeProblems());
  EXPECT_EQ(phone.OpenRegistrations(), 0u);
}

HostTest::~HostTest() { Report(host.Problems()); }

FeatureTest::FeatureTest() : library_(LoadLibraryA(sim::BuildPath("dist\\kw_radiokit_impl.dll").c_str())) {
  Require(library_ ? S_OK : HRESULT_FROM_WIN32(GetLastError()), "loading kw_radiokit_impl.dll");
}

FeatureTest::~FeatureTest() {
  for (DWORD waited = 0; CanUnloadNow() != S_OK && waited < kUnloadLimitMs; waited += kUnloadPollMs) {
    Sleep(kUnloadPollMs);
  }
  EXPECT_OK(CanUnloadNow()) << "an object of the library is still alive";
  EXPECT_EQ(LiveForeignObjects(), 0);
}

HRESULT FeatureTest::GetClassObject(REFCLSID classId, REFIID iid, void** result) {
  return Export<decltype(DllGetClassObject)>(library_.get(), "DllGetClassObject")(classId, iid, result);
}

HRESULT FeatureTest::CanUnloadNow() {
  return Export<decltype(DllCanUnloadNow)>(library_.get(), "DllCanUnloadNow")();
}

void FeatureTest::CreateInstance(REFCLSID classId, REFIID iid, void** result) {
  com::Ptr<IClassFactory> factory;
  Require(GetClassObject(classId, __uuidof(IClassFactory), factory.PutVoid()), "DllGetClassObject");
  Require(factory->CreateInstance(nullptr, iid, result), "CreateInstance");
}

}  // namespace support
