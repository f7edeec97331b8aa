#pragma once

#include <string>

namespace support {

// While it lives, this process sees an empty HKEY_LOCAL_MACHINE and HKEY_CLASSES_ROOT of its own.
class PrivateRegistry {
 public:
  PrivateRegistry();
  PrivateRegistry(const PrivateRegistry&) = delete;
  ~PrivateRegistry();

 private:
  const std::string path_;
};

// Registers dist/kw_radiokit_lib.dll.
void RegisterTypeLibrary();

}  // namespace support
