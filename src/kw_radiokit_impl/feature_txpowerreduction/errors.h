#pragma once

#include "portable/error_code.h"

namespace txpowerreduction {

KW_ERROR(
    kExchangeFailed, 0x84051551,
    "TX power reduction: the phone did not answer, refused the request, or sent an unexpected message or "
    "status. %1 %2");
KW_ERROR(kStatus2, 0x84051552, "TX power reduction: the %1 failed the run with status 2. Reply: %2");
KW_ERROR(kNullArgument, 0x84051553,
         "TX power reduction: a required object or pointer is null, the collection is empty, or one of its "
         "items was not made by this feature.");
KW_ERROR(kOutOfRange, 0x84051554, "TX power reduction: a value is out of range.");
KW_ERROR(
    kBadResult, 0x84051555,
    "TX power reduction: the reply is cut short, or holds a result of an unexpected kind or length. %1 %2");
KW_ERROR(kGsmBandForHspa, 0x84051556, "TX power reduction: HSPA needs a WCDMA band; 1 to 4 are GSM bands.");

}  // namespace txpowerreduction
