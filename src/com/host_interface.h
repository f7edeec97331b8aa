#pragma once

#include <ole2.h>

// Gives a hand-declared interface its identifier, for __uuidof. Use it at global scope.
#define KW_INTERFACE_ID(type, ...) __CRT_UUID_DECL(type, __VA_ARGS__)

// Holds a vtable slot of a host's interface that we never call.
#define KW_UNUSED_SLOT(slot) \
  virtual HRESULT STDMETHODCALLTYPE UnusedSlot##slot() { return E_NOTIMPL; }
