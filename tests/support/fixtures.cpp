#include "support/fixtures.h"

#include "sim/installation.h"
#include "support/damage_mode.h"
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
  for (const std::string& problem : problems) ExpectAfterAnyTest(false, problem);
}

// A damaged reply ends a call early, so that the phone sees other requests than it expects. It must still
// be used properly.
void ReportPhoneProblems(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) {
    if (!DamageVariant() || problem.starts_with(sim::kMisuse)) ExpectAfterAnyTest(false, problem);
  }
}

}  // namespace

PhoneTest::PhoneTest() {
  sim::InstallTransports();
  RegisterTypeLibrary();
  SetErrorInfo(0, nullptr);
  if (const auto variant = DamageVariant()) phone.Damage(*variant);
}

PhoneTest::~PhoneTest() {
  ReportPhoneProblems(phone.TakeProblems());
  const size_t open = phone.OpenRegistrations();
  ExpectAfterAnyTest(open == 0, std::to_string(open) + " transport registrations are still open");
}

HostTest::~HostTest() { Report(host.Problems()); }

FeatureTest::FeatureTest() : library_(LoadLibraryA(sim::BuildPath("dist\\kw_radiokit_impl.dll").c_str())) {
  Require(library_ ? S_OK : HRESULT_FROM_WIN32(GetLastError()), "loading kw_radiokit_impl.dll");
}

FeatureTest::~FeatureTest() {
  for (DWORD waited = 0; CanUnloadNow() != S_OK && waited < kUnloadLimitMs; waited += kUnloadPollMs) {
    Sleep(kUnloadPollMs);
  }
  ExpectAfterAnyTest(CanUnloadNow() == S_OK, "an object of the library is still alive");
  const long foreign = LiveForeignObjects();
  ExpectAfterAnyTest(foreign == 0, std::to_string(foreign) + " objects of the host's are still alive");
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
