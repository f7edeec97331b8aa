#pragma once

#include "portable/error_code.h"

namespace txselftuning {

KW_ERROR(kExchangeFailed, 0x84051501,
         "TX self tuning: the phone did not answer, refused the request, or sent an unexpected message or "
         "status. %1 %2");
KW_ERROR(kStatus2, 0x84051502, "TX self tuning: the %1 failed the run with status 2. Reply: %2");
KW_ERROR(kNullArgument, 0x84051503,
         "TX self tuning: a required object or pointer is null, the collection is empty, or one of its items "
         "was not made by this feature.");
KW_ERROR(kOutOfRange, 0x84051504,
         "TX self tuning: a value is out of range, or the system is neither 1 (WCDMA) nor 2 (GSM).");
KW_ERROR(kBadResult, 0x84051505,
         "TX self tuning: the reply is cut short, or holds a result of an unexpected kind or length. %1 %2");

}  // namespace txselftuning
