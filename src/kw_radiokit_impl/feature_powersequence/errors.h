#pragma once

#include "portable/error_code.h"

namespace powersequence {

KW_ERROR(kNullArgument, 0x84050F01, "Power sequence: a required object, collection item or pointer is null.");
KW_ERROR(kStatus5, 0x84050F02, "Power sequence: the %1 ended the run with status 5. Reply: %2");
KW_ERROR(kStatus2, 0x84050F04, "Power sequence: the %1 ended the run with status 2. Reply: %2");
KW_ERROR(kStatus3, 0x84050F05, "Power sequence: the %1 ended the run with status 3. Reply: %2");
KW_ERROR(kStatus4, 0x84050F06, "Power sequence: the %1 ended the run with status 4. Reply: %2");
KW_ERROR(kStatus255, 0x84050F07, "Power sequence: the %1 ended the run with status 255. Reply: %2");
KW_ERROR(kNotGsmBand, 0x84050F09, "Power sequence: the band of a PA compression step must be 1 to 4 (GSM).");

// These two come with and without inserts.
KW_ERROR(kRunFailed, 0x84050F03,
         "Power sequence: the phone reported a failed run, or its reply is incomplete or unexpected. %1 %2");
KW_ERROR(kBadSequence, 0x84050F08,
         "Power sequence: the collection passed in is empty, or the phone's reply holds a result of the "
         "wrong kind or length. %1 %2");

}  // namespace powersequence
