#pragma once

// What the features' codes have in common. Each feature's own block is in its errors.h.

#include "portable/error_code.h"

KW_ERROR_TITLE(0x84050000, "Radiokit");

// The WCDMA RX diversity delay and the WCDMA TX band response share this code.
KW_ERROR(kWcdmaTuningBadArgument, 0x84051200,
         "A required argument is missing or was not made by this feature.");
