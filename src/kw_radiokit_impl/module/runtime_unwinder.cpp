// On 32 bits the compiler's start-up code looks for its shared run-time library in the process and, if the
// host has loaded that, gives it our unwind tables. The unwinder that is linked in then finds none, and our
// first exception ends the process. So the start-up code must not find that library.

#include <windows.h>

#include <string_view>

#ifndef _WIN64

namespace {

HMODULE WINAPI FindModuleButSharedRuntime(const char* name) {
  if (name && std::string_view(name).starts_with("libgcc_s")) return nullptr;
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, name, &module);
  return module;
}

}  // namespace

// Takes the place of the import of GetModuleHandleA.
decltype(&GetModuleHandleA) importOfGetModuleHandle asm("__imp__GetModuleHandleA@4") =
    FindModuleButSharedRuntime;

#endif
