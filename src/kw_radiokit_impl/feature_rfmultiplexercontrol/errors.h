#pragma once

#include "portable/error_code.h"

namespace rfmultiplexercontrol {

KW_ERROR(kStatus1, 0x84050700,
         "RF multiplexer: the %1 refused the route with status 1. Request: %2 Reply: %3");
KW_ERROR(kStatus2, 0x84050701,
         "RF multiplexer: the %1 refused the route with status 2. Request: %2 Reply: %3");
KW_ERROR(kStatus3, 0x84050702,
         "RF multiplexer: the %1 refused the route with status 3. Request: %2 Reply: %3");
KW_ERROR(kStatus255, 0x84050703,
         "RF multiplexer: the %1 refused the route with status 255. Request: %2 Reply: %3");
KW_ERROR(
    kOtherStatus, 0x84050704,
    "RF multiplexer: the %1 refused the route; byte 11 of the reply is its status. Request: %2 Reply: %3");

}  // namespace rfmultiplexercontrol
