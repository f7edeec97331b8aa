#pragma once

#include "portable/error_code.h"

namespace eutrantxiqselftuning {

KW_ERROR(kNullArgument, 0x84051652, "E-UTRAN TX IQ self tuning: a required object or pointer is null.");
KW_ERROR(kBadBand, 0x84051653,
         "E-UTRAN TX IQ self tuning: the band must be 46 to 77 (E-UTRAN bands 1 to 32).");
KW_ERROR(kBadProperty3, 0x84051654, "E-UTRAN TX IQ self tuning: Property3 must be 1, 2 or 3.");
KW_ERROR(kBadProperty1, 0x84051661, "E-UTRAN TX IQ self tuning: Property1 must be at most 7, and not 0.");
KW_ERROR(kBadReply, 0x84051662,
         "E-UTRAN TX IQ self tuning: the reply is cut short, damaged or another message. %1 %2");

}  // namespace eutrantxiqselftuning
