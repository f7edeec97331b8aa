/*
 * Finds the libraries installed beside this one and maps them for their resources. The search
 * starts from this module's own folder, not the process's, and falls back to the common program
 * files. Failures show up as empty strings or a null module.
 */
#include "kw_radiokit_impl/core/paths.h"

#include <shlobj.h>

#include "com/module.h"

namespace {

std::string CommonProgramFiles() {
  // Zeroed, so that a failed call, whose result is not checked, yields an empty string.
  char folder[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, SHGFP_TYPE_CURRENT, folder);
  return folder;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

std::string OwnFolder() {
  char buffer[MAX_PATH];
  const DWORD length = GetModuleFileNameA(com::Module::Handle(), buffer, MAX_PATH);
  // A length that fills the buffer means the path was cut, and a cut path would name the wrong
  // folder.
  if (length >= MAX_PATH) return {};
  const std::string_view path(buffer, length);
  // "C:\a\b.dll" gives "C:\a\". If the call failed, the length is 0, rfind gives npos, and npos +
  // 1 wraps to 0, so the result is empty.
  return std::string(path.substr(0, path.rfind('\\') + 1));
}

std::string JoinPath(std::string folder, std::string_view name) {
  // An empty folder gets a backslash too: "" and "x.dll" give "\x.dll".
  if (!folder.ends_with('\\')) folder += '\\';
  return folder.append(name);
}

std::string FindSiblingDll(std::string_view name) {
  if (const std::string own = OwnFolder(); !own.empty()) {
    // The order decides which copy wins: the one next to this library comes before the one in the
    // neighbouring kw_libs folder.
    for (const std::string& path : {JoinPath(own, name), JoinPath(own + "..\\kw_libs", name)}) {
      if (Exists(path)) return path;
    }
  }
  const std::string common = CommonProgramFiles();
  const std::string path = JoinPath(common + "\\Movra\\Xev\\Product API Libraries", name);
  return Exists(path) ? path : JoinPath(common + "\\Movra\\Xev\\Communication API", name);
}

com::UniqueModule LoadAsData(const std::string& path) {
  if (path.empty()) return nullptr;
  // Mapped as data, the library runs no code of its own and its dependencies are not loaded.
  return com::UniqueModule(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}
