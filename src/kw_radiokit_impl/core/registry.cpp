/*
 * Reads one string value from the machine's registry into a fixed buffer. The result tells a
 * missing key from an unreadable value through keyOpened.
 */
#include "kw_radiokit_impl/core/registry.h"

#include "com/handles.h"

MachineString ReadMachineString(const char* keyPath, const char* valueName) {
  MachineString result;
  HKEY opened = nullptr;
  result.error = RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_READ, &opened);
  if (result.error != ERROR_SUCCESS) return result;
  const com::UniqueKey key(opened);
  result.keyOpened = true;

  char text[MAX_PATH + 2] = {};  // the last zero stays: a stored string need not be terminated
  // Offers 261 of the 262 bytes, so the final zero survives. A longer value fails with
  // ERROR_MORE_DATA.
  DWORD size = sizeof text - 1;
  result.error =
      RegQueryValueExA(key.get(), valueName, nullptr, &result.type, reinterpret_cast<BYTE*>(text), &size);
  if (result.error != ERROR_SUCCESS) return result;
  if (result.type == REG_SZ || result.type == REG_EXPAND_SZ) {
    // The copy ends at the first zero. Variables in a REG_EXPAND_SZ value stay unexpanded.
    result.text = text;
  } else {
    result.error = ERROR_UNSUPPORTED_TYPE;
  }
  return result;
}
