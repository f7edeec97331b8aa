#pragma once

#include "portable/error_code.h"

namespace modemcontrol {

KW_ERROR(kNullArgument, 0x84052000, "Modem control: a required pointer is null.");
KW_ERROR(kServerUnavailable, 0x84052001,
         "Modem control: the %1 cannot be reached or does not know the request. Request: %2 Reply: %3");
KW_ERROR(kStateRefused, 0x84052002,
         "Modem control: the %1 refused the RF state; byte 10 of the reply is its status. "
         "Request: %2 Reply: %3");
KW_ERROR(kStatus6, 0x84052003,
         "Modem control: the %1 refused the RF state with status 6. Request: %2 Reply: %3");
KW_ERROR(kStatus22, 0x84052004,
         "Modem control: the %1 refused the RF state with status 22. Request: %2 Reply: %3");
KW_ERROR(kUnexpectedReply, 0x84052005,
         "Modem control: the %1 sent an unexpected or incomplete reply. Request: %2 Reply: %3");
KW_ERROR(kWaitFailed, 0x84052006, "Modem control: Windows could not wait for the RF to become ready.");
KW_ERROR(kNotReadyInTime, 0x84052007, "Modem control: the modem did not report its RF ready in time.");

}  // namespace modemcontrol
