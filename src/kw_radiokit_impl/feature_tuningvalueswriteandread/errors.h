#pragma once

#include "portable/error_code.h"

namespace tuningvalues {

KW_ERROR(kNothingToRestore, 0x84051670, "Tuning values: the collection to restore is empty.");
KW_ERROR(kBadArgument, 0x84051671,
         "Tuning values: a required object or pointer is null, the collection is empty, or the values do not "
         "fit in one message.");
KW_ERROR(kShortReply, 0x84051672, "Tuning values: the phone's reply is too short for what it announces.");
KW_ERROR(kUnexpectedReply, 0x84051673, "Tuning values: the %1 sent an unexpected reply: %3");
KW_ERROR(kRefused, 0x84051674,
         "Tuning values: the %1 refused the request; byte 11 of the reply is its status. Reply: %3");
KW_ERROR(kStatus2, 0x84051675, "Tuning values: the %1 refused the request with status 2. Reply: %3");
KW_ERROR(kStatus3, 0x84051676, "Tuning values: the %1 refused the request with status 3. Reply: %3");
KW_ERROR(kStatus4, 0x84051677, "Tuning values: the %1 refused the request with status 4. Reply: %3");
KW_ERROR(kStatus5, 0x84051678, "Tuning values: the %1 refused the request with status 5. Reply: %3");
KW_ERROR(kStatus6, 0x84051679, "Tuning values: the %1 refused the request with status 6. Reply: %3");
KW_ERROR(kStatus255, 0x8405167A, "Tuning values: the %1 refused the request with status 255. Reply: %3");

KW_ERROR(kRftsBadArgument, 0x8405167B,
         "Tuning values on the RF test server: a required object or pointer is null, the collection is "
         "empty, or the values do not fit in one message.");
KW_ERROR(kRftsShortReply, 0x8405167C,
         "Tuning values on the RF test server: the phone's reply is too short for what it announces.");
KW_ERROR(kRftsUnexpectedReply, 0x8405167D,
         "Tuning values on the RF test server: the %1 sent another message in place of the results: %3");
KW_ERROR(kTuningIdsRefused, 0x8405167E,
         "Tuning values on the RF test server: the phone refused to list its tuning ids.");

}  // namespace tuningvalues
