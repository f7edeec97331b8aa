#pragma once

#include "portable/error_code.h"

namespace padetection {

KW_ERROR(kNullPointer, 0x84050400, "PA detection: the pointer for the result is null.");
KW_ERROR(kEntryStatus1, 0x84050401, "PA detection: this entry has no values; the phone gave it status 1.");
KW_ERROR(kEntryStatus2, 0x84050402, "PA detection: this entry has no values; the phone gave it status 2.");
KW_ERROR(kEntryStatus255, 0x84050403,
         "PA detection: this entry has no values; the phone gave it status 255.");
KW_ERROR(kOtherEntryStatus, 0x84050404,
         "PA detection: this entry has no values; the phone gave it an unknown status.");
KW_ERROR(kDetectionFailed, 0x84050405,
         "PA detection: the %1 failed to detect or to store the PA information. Request: %2 Reply: %3");
KW_ERROR(kEntryStatus3, 0x84050406, "PA detection: this entry has no values; the phone gave it status 3.");

}  // namespace padetection
