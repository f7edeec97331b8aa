#pragma once

#include <windows.h>

#include <string>

// A string value under HKEY_LOCAL_MACHINE, or why there is none.
struct MachineString {
  LSTATUS error = ERROR_SUCCESS;
  bool keyOpened = false;
  DWORD type = REG_NONE;
  std::string text;
};

// A value that is no string, or longer than a path can be, is an error: it is never cut to fit.
MachineString ReadMachineString(const char* keyPath, const char* valueName);
