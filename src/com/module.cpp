#include "com/module.h"

#include <cstdint>

extern "C" IMAGE_DOS_HEADER __ImageBase;  // placed by the linker

namespace com {

HMODULE Module::Handle() { return reinterpret_cast<HMODULE>(&__ImageBase); }

bool Module::Contains(const void* address) {
  const auto base = reinterpret_cast<uintptr_t>(&__ImageBase);
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + __ImageBase.e_lfanew);
  return reinterpret_cast<uintptr_t>(address) - base < headers->OptionalHeader.SizeOfImage;
}

}  // namespace com
