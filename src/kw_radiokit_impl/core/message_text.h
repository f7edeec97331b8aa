#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "portable/insert.h"

enum class MessageSource : DWORD {
  kModule = FORMAT_MESSAGE_FROM_HMODULE,
  kModuleThenSystem = FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM,
};

// A message-table text with its inserts filled in and without its line end; nothing if the table lacks it.
// An insert that the text uses but `inserts` lacks is empty.
std::optional<std::string> FormatMessageText(MessageSource source, HMODULE module, DWORD id,
                                             const Inserts& inserts, LANGID language = 0);

// The system's text for one of its own error codes.
std::optional<std::string> SystemErrorText(DWORD error);
// The same, unless the host process's own image has a text for the code.
std::optional<std::string> HostOrSystemErrorText(DWORD error);
