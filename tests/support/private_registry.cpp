#include "support/private_registry.h"

#include "com/handles.h"
#include "sim/installation.h"
#include "support/results.h"

namespace support {
namespace {

void Redirect(HKEY root, const std::string& path) {
  HKEY key = nullptr;
  Require(HRESULT_FROM_WIN32(RegCreateKeyA(HKEY_CURRENT_USER, path.c_str(), &key)), "RegCreateKey");
  const com::UniqueKey owner(key);
  Require(HRESULT_FROM_WIN32(RegOverridePredefKey(root, key)), "RegOverridePredefKey");
}

}  // namespace

PrivateRegistry::PrivateRegistry()
    : path_("Software\\RadiokitTests\\" + std::to_string(GetCurrentProcessId())) {
  RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());  // left by a process that crashed
  Redirect(HKEY_LOCAL_MACHINE, path_ + "\\Machine");
  Redirect(HKEY_CLASSES_ROOT, path_ + "\\Classes");
}

PrivateRegistry::~PrivateRegistry() {
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
  RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
}

void RegisterTypeLibrary() {
  const std::string key = "TypeLib\\{94772645-AC35-4A1B-83E6-D2EC7C2E62DF}\\1.0\\0\\win";
  sim::SetRegistryText(HKEY_CLASSES_ROOT, key + std::to_string(sizeof(void*) * CHAR_BIT), nullptr,
                       sim::BuildPath("dist\\kw_radiokit_lib.dll"));
}

}  // namespace support
