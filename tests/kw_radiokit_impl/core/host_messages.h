#pragma once

#include "portable/error_code.h"

// The message table of the test program, which stands for a host's own image. Its one text answers the
// error that a search for a missing message leaves behind.
KW_ERROR(kHostTextForMissingMessage, 0x0000013D, "The host has no message %1 either.");
