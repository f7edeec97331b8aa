#pragma once

#include "portable/error_code.h"

namespace commontemperaturesensorcalibration {

KW_ERROR(kOtherStatus, 0x84050601,
         "Temperature sensor: the %1 refused the measurement; byte 11 of the reply is its status. Request: "
         "%2 Reply: %3");
KW_ERROR(kStatus1, 0x84050603,
         "Temperature sensor: the %1 refused the measurement with status 1. Request: %2 Reply: %3");
KW_ERROR(kStatus2, 0x84050604,
         "Temperature sensor: the %1 refused the measurement with status 2. Request: %2 Reply: %3");
KW_ERROR(kStatus3, 0x84050605,
         "Temperature sensor: the %1 refused the measurement with status 3. Request: %2 Reply: %3");
KW_ERROR(kStatus255, 0x84050606,
         "Temperature sensor: the %1 refused the measurement with status 255. Request: %2 Reply: %3");

}  // namespace commontemperaturesensorcalibration
