// The library's entry points. Each feature enters its own classes in the object map (KW_CREATABLE).

#include "com/class_factory.h"
#include "com/dual.h"
#include "com/module.h"

namespace {

constexpr GUID LIBID_KwRadiokitLib = {
    0x94772645, 0xAC35, 0x4A1B, {0x83, 0xE6, 0xD2, 0xEC, 0x7C, 0x2E, 0x62, 0xDF}};

using Ckw_radiokit_implModule = com::Module;

}  // namespace

const com::TypeLibraryId com::kTypeLibrary = {LIBID_KwRadiokitLib, 1, 0};

// Loading starts nothing and cannot fail.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, void*) { return TRUE; }

STDAPI DllGetClassObject(REFCLSID id, REFIID iid, void** classObject) {
  return com::ClassFactory::GetClassObject(id, iid, classObject);
}

STDAPI DllCanUnloadNow() { return Ckw_radiokit_implModule::GetLockCount() == 0 ? S_OK : S_FALSE; }
