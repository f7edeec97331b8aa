// The simulated host and phone as an automation object, "Radiokit.Simulator", for scripts.

#include "com/bstr.h"
#include "kw_common/objects/child_objects.h"
#include "kw_common/objects/object_map.h"
#include "kw_radiokit_impl/core/text.h"
#include "sim/host.h"
#include "sim/installation.h"
#include "sim/phone.h"
#include "simulator_idl.h"

const com::TypeLibraryId com::kTypeLibrary = {
    {0x0C6F3B52, 0x7D19, 0x4E84, {0xA5, 0xB3, 0x92, 0xE4, 0x1D, 0x7C, 0x60, 0xF8}}, 1, 0};

namespace {

class CSimulator final : public com::Implements<ISimulator> {
 public:
  STDMETHODIMP Bind(IDispatch* feature) override {
    return Guarded([&] { return feature ? host_.Bind(feature) : E_POINTER; });
  }

  STDMETHODIMP Expect(BSTR request, BSTR reply) override {
    return Guarded(
        [&] { phone_.Expect(Narrow(com::Bstr::ViewOf(request))).Reply(Narrow(com::Bstr::ViewOf(reply))); });
  }

  STDMETHODIMP TakeTraffic(BSTR* lines) override {
    return Guarded([&] {
      ClearOut(lines);
      std::string text;
      const auto addLine = [&](const std::string& line) { text += (text.empty() ? "  " : "\r\n  ") + line; };
      for (const sim::LogRecord& record : host_.Log()) {
        if (record.kind != sim::LogRecord::kData) continue;
        addLine((record.direction == CLogEntry::kSent ? "-> " : "<- ") + sim::ToHex(record.bytes));
      }
      host_.ClearLog();
      for (const std::string& problem : phone_.TakeProblems()) addLine(problem);
      *lines = com::Bstr(Widen(text)).Detach();
    });
  }

 private:
  sim::Phone phone_;
  sim::Host host_;
};

KW_CREATABLE(CSimulator, Simulator);

void RegisterSimulator(const std::string& library) {
  wchar_t id[40];
  StringFromGUID2(__uuidof(Simulator), id, std::size(id));
  const std::string server = "CLSID\\" + Narrow(id) + "\\InprocServer32";
  sim::SetRegistryText(HKEY_CLASSES_ROOT, "Radiokit.Simulator\\CLSID", nullptr, Narrow(id));
  sim::SetRegistryText(HKEY_CLASSES_ROOT, server, nullptr, library);
  sim::SetRegistryText(HKEY_CLASSES_ROOT, server, "ThreadingModel", "Both");
}

}  // namespace

STDAPI DllGetClassObject(REFCLSID id, REFIID iid, void** classObject) {
  return com::ClassFactory::GetClassObject(id, iid, classObject);
}

// Also makes the simulated transports the machine's: not for one that has real ones.
STDAPI DllRegisterServer() {
  return Guarded([] {
    const std::string library = sim::BuildPath("bin\\simulator.dll");
    com::Ptr<ITypeLib> types;
    ThrowIfFailed(LoadTypeLibEx(Widen(library).c_str(), REGKIND_REGISTER, types.Put()));
    RegisterSimulator(library);
    sim::InstallTransports();
  });
}
