#pragma once

#include "portable/error_code.h"

namespace haltxcontrol {

KW_ERROR(kNullArgument, 0x84052050, "TX control: a required object or pointer is null.");
KW_ERROR(kBadSelector, 0x84052051,
         "TX control: set Property10 of the GSM parameters to 0 (send Property11) or 1 (send Property12).");
KW_ERROR(kShortReply, 0x84052052, "TX control: the phone's reply is too short.");
KW_ERROR(kUnexpectedReply, 0x84052053, "TX control: the %1 sent an unexpected reply. Request: %2 Reply: %3");
KW_ERROR(kStatus2, 0x84052054,
         "TX control: the %1 refused the settings with status 2. Request: %2 Reply: %3");
KW_ERROR(kStatus3, 0x84052055,
         "TX control: the %1 refused the settings with status 3. Request: %2 Reply: %3");
KW_ERROR(kStatus4, 0x84052056,
         "TX control: the %1 refused the settings with status 4. Request: %2 Reply: %3");
KW_ERROR(kStatus5, 0x84052057,
         "TX control: the %1 refused the settings with status 5. Request: %2 Reply: %3");
KW_ERROR(kStatus255, 0x84052058,
         "TX control: the %1 refused the settings with status 255. Request: %2 Reply: %3");
KW_ERROR(
    kOtherStatus, 0x84052059,
    "TX control: the %1 refused the settings; byte 11 of the reply is its status. Request: %2 Reply: %3");

}  // namespace haltxcontrol
