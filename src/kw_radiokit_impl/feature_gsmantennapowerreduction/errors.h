/*
 * Failure codes for writing a band's antenna power reduction: one for nulls, one for values out of
 * range, one for a write that was not confirmed.
 */
#pragma once

#include "portable/error_code.h"

namespace gsmantennapowerreduction {

KW_ERROR(kNullArgument, 0x84051350, "GSM antenna power reduction: a required object or pointer is null.");
KW_ERROR(kOutOfRange, 0x84051351,
         "GSM antenna power reduction: Enabled must be 0 or 1, and a reduction level 0 to 19.");
KW_ERROR(kWriteRefused, 0x84051354,
         "GSM antenna power reduction: the %1 did not confirm the settings. Request: %2 Reply: %3");

}  // namespace gsmantennapowerreduction
