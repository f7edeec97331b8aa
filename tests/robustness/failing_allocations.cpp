#include "robustness/failing_allocations.h"

#include <oleauto.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace robustness {
namespace {

std::atomic<size_t> allocations = 0;
std::atomic<long long> failAt = -1;  // the number of the allocation that fails
std::atomic<bool> failed = false;

bool Fails() {
  const size_t number = allocations++;
  if (static_cast<long long>(number) != failAt) return false;
  failed = true;
  return true;
}

void* __cdecl Malloc(size_t size) { return Fails() ? nullptr : std::malloc(size); }
void* __cdecl Calloc(size_t count, size_t size) { return Fails() ? nullptr : std::calloc(count, size); }
void* __cdecl Realloc(void* block, size_t size) { return Fails() ? nullptr : std::realloc(block, size); }
LPVOID WINAPI AllocateOnHeap(HANDLE heap, DWORD flags, SIZE_T size) {
  return Fails() ? nullptr : HeapAlloc(heap, flags, size);
}
BSTR WINAPI AllocStringLen(const OLECHAR* text, UINT length) {
  return Fails() ? nullptr : SysAllocStringLen(text, length);
}
SAFEARRAY* WINAPI CreateArray(VARTYPE type, UINT dimensions, SAFEARRAYBOUND* bounds) {
  return Fails() ? nullptr : SafeArrayCreate(type, dimensions, bounds);
}

struct Replacement {
  const char* name;
  void* hook;
  void* original = nullptr;  // what the import table held
};

Replacement replacements[] = {
    {"malloc", reinterpret_cast<void*>(&Malloc)},
    {"calloc", reinterpret_cast<void*>(&Calloc)},
    {"realloc", reinterpret_cast<void*>(&Realloc)},
    {"HeapAlloc", reinterpret_cast<void*>(&AllocateOnHeap)},  // what C++ allocates, and the receive buffer
    {"SysAllocStringLen", reinterpret_cast<void*>(&AllocStringLen)},
    {"SafeArrayCreate", reinterpret_cast<void*>(&CreateArray)},
};

// Points each imported function that has a replacement at its hook, or back at the original.
void Patch(HMODULE module, bool hook) {
  auto* base = reinterpret_cast<uint8_t*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  size_t patched = 0;
  for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       library->Name; ++library) {
    auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
    auto* addresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++addresses) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      for (Replacement& replacement : replacements) {
        if (std::strcmp(reinterpret_cast<const char*>(byName->Name), replacement.name) != 0) continue;
        DWORD protection = 0;
        VirtualProtect(&addresses->u1.Function, sizeof(void*), PAGE_READWRITE, &protection);
        if (hook) replacement.original = reinterpret_cast<void*>(addresses->u1.Function);
        addresses->u1.Function = reinterpret_cast<uintptr_t>(hook ? replacement.hook : replacement.original);
        VirtualProtect(&addresses->u1.Function, sizeof(void*), protection, &protection);
        ++patched;
      }
    }
  }
  if (patched == 0) throw std::runtime_error("the module imports no allocation function");
}

}  // namespace

FailingAllocations::FailingAllocations(HMODULE module) : module_(module) { Patch(module_, true); }

FailingAllocations::~FailingAllocations() {
  StopFailing();
  Patch(module_, false);
}

void FailingAllocations::FailOnce(size_t skip) {
  failed = false;
  failAt = static_cast<long long>(allocations + skip);
}

bool FailingAllocations::StopFailing() {
  failAt = -1;
  return failed.exchange(false);
}

size_t FailingAllocations::Allocations() const { return allocations; }

}  // namespace robustness
