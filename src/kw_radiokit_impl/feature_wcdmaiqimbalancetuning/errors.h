#pragma once

#include "portable/error_code.h"

namespace wcdmaiqimbalancetuning {

KW_ERROR(kExchangeFailed, 0x84051201,
         "WCDMA IQ imbalance tuning: the phone could not be reached, did not answer, or asks for "
         "authentication.");
KW_ERROR(kStatus2, 0x84051202, "WCDMA IQ imbalance tuning: the %1 failed the run with status 2. Reply: %2");
KW_ERROR(kNullArgument, 0x84051203,
         "WCDMA IQ imbalance tuning: a required object or pointer is null, or a parameter was not made by "
         "this feature.");
KW_ERROR(kOutOfRange, 0x84051204,
         "WCDMA IQ imbalance tuning: Property1 takes 0 to 65535 for a band and -1000 to 1000 for the "
         "collection.");
KW_ERROR(kBadReply, 0x84051205,
         "WCDMA IQ imbalance tuning: the reply is cut short, is another message, or holds a result of an "
         "unexpected kind or length. %1 %2");

}  // namespace wcdmaiqimbalancetuning
