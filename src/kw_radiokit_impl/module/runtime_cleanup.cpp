// The compiler's run-time library is linked in, and expects to last as long as the process: at every load
// it takes a thread-local slot and a reserve of memory, and never gives them back. A host that loads and
// frees us again and again would run out of slots after about a thousand rounds.

#include <windows.h>

namespace __gnu_cxx {
void __freeres();
}

namespace {

DWORD runtimeSlot = TLS_OUT_OF_INDEXES;

DWORD WINAPI AllocateRuntimeSlot() {
  const auto address = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "TlsAlloc"));
  return runtimeSlot = reinterpret_cast<decltype(&TlsAlloc)>(address)();
}

// The lowest priority there is, so that it runs after every static destructor.
[[gnu::destructor(101)]] void ReleaseRuntime() {
  __gnu_cxx::__freeres();
  if (runtimeSlot != TLS_OUT_OF_INDEXES) TlsFree(runtimeSlot);
}

}  // namespace

// Takes the place of the import of TlsAlloc, which only the run-time library calls, and only once.
#ifdef _WIN64
decltype(&TlsAlloc) importOfTlsAlloc asm("__imp_TlsAlloc") = AllocateRuntimeSlot;
#else
decltype(&TlsAlloc) importOfTlsAlloc asm("__imp__TlsAlloc@0") = AllocateRuntimeSlot;
#endif
