#pragma once

#include <cstdint>

// Declares a failure code together with its text. The build collects the texts from the errors.h
// files into the message-text libraries. A text takes string inserts as %1, %2 ... and numbers as
// %1!u!, %1!d! or %1!02x!.
#define KW_ERROR(name, code, text) [[maybe_unused]] constexpr int32_t name = static_cast<int32_t>(code)

// The title that stands before every text of a family; `family` is a code with its low 16 bits clear.
#define KW_ERROR_TITLE(family, text) static_assert(((family)&0xFFFF) == 0)
