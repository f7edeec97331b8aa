#pragma once

#include "portable/error_code.h"

namespace networkselection {

KW_ERROR(kNullArgument, 0x84050203, "Network selection: a required pointer is null.");
KW_ERROR(
    kWrongServer, 0x8405020F,
    "Network selection: ServerMode must be 0, 1 or 2, and a TD-SCDMA carrier needs the NetModem server.");

KW_ERROR(kRegistrationResult1, 0x84050200,
         "Registration query: the %1 refused with result 1. Request: %2 Reply: %3");
KW_ERROR(kRegistrationResult5, 0x84050201,
         "Registration query: the %1 refused with result 5. Request: %2 Reply: %3");
KW_ERROR(kRegistrationResult17, 0x84050204,
         "Registration query: the %1 refused with result 17. Request: %2 Reply: %3");
// Also raised before anything is sent, when the inserts are blank.
KW_ERROR(kNoRegistrationStatus, 0x84050205,
         "Registration query: the phone gave no status, or the NetModem server was not asked because no "
         "NetworkIsiVersion of 14 or more has been read. Server: %1 Request: %2 Reply: %3");

KW_ERROR(kCarrierResult1, 0x84050206, "Test carrier: the %1 refused with result 1. Request: %2 Reply: %3");
KW_ERROR(kCarrierResult2, 0x84050207, "Test carrier: the %1 refused with result 2. Request: %2 Reply: %3");
KW_ERROR(kOtherCarrierResult, 0x84050208,
         "Test carrier: the %1 did not accept; byte 10 of the reply is its result. Request: %2 Reply: %3");

KW_ERROR(kCsResult2, 0x8405020B, "CS service: the %1 refused with result 2. Request: %2 Reply: %3");
KW_ERROR(kCsResult3, 0x8405020C, "CS service: the %1 refused with result 3. Request: %2 Reply: %3");
KW_ERROR(kCsResult7, 0x84050209, "CS service: the %1 refused with result 7. Request: %2 Reply: %3");
KW_ERROR(kCsResult18, 0x8405020E, "CS service: the %1 refused with result 18. Request: %2 Reply: %3");
KW_ERROR(kCsResult22, 0x8405020D, "CS service: the %1 refused with result 22. Request: %2 Reply: %3");
KW_ERROR(kOtherCsResult, 0x8405020A,
         "CS service: the %1 refused with an unknown result. Request: %2 Reply: %3");

}  // namespace networkselection
