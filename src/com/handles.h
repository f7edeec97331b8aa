#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace com {

template <auto Close>
struct Closer {
  void operator()(auto* handle) const { Close(handle); }
};

template <class Handle, auto Close>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

using UniqueHandle = Unique<HANDLE, &CloseHandle>;
using UniqueModule = Unique<HMODULE, &FreeLibrary>;
using UniqueKey = Unique<HKEY, &RegCloseKey>;
using UniqueLocalText = Unique<char*, &LocalFree>;

}  // namespace com
