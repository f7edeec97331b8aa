#include "sim/installation.h"

#include <stdexcept>

extern "C" IMAGE_DOS_HEADER __ImageBase;  // placed by the linker

namespace sim {

std::string BuildPath(std::string_view relative) {
  char module[MAX_PATH] = "";
  GetModuleFileNameA(reinterpret_cast<HMODULE>(&__ImageBase), module, MAX_PATH);
  std::string path = module;
  path.erase(path.rfind('\\'));
  path.erase(path.rfind('\\') + 1);
  return path.append(relative);
}

void SetRegistryText(HKEY root, const std::string& key, const char* name, const std::string& text) {
  if (RegSetKeyValueA(root, key.c_str(), name, REG_SZ, text.c_str(), text.size() + 1) != ERROR_SUCCESS) {
    throw std::runtime_error("cannot write the registry key " + key);
  }
}

void InstallTransports(std::string_view variant) {
  const std::string folder = BuildPath("transports\\").append(variant);
  SetRegistryText(HKEY_LOCAL_MACHINE, kCmnQrlKey, kCmnQrlValue, folder);
  SetRegistryText(HKEY_LOCAL_MACHINE, kZtlinkKey, kZtlinkValue, folder);
}

}  // namespace sim
