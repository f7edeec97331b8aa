#pragma once

#include "portable/error_code.h"

namespace rftxvbat {

KW_ERROR(kStatus1, 0x84050C01,
         "Battery voltage: the %1 refused the measurement with status 1. Request: %2 Reply: %3");
KW_ERROR(kStatus2, 0x84050C02,
         "Battery voltage: the %1 refused the measurement with status 2. Request: %2 Reply: %3");
KW_ERROR(kStatus3, 0x84050C03,
         "Battery voltage: the %1 refused the measurement with status 3. Request: %2 Reply: %3");
KW_ERROR(kStatus255, 0x84050C04,
         "Battery voltage: the %1 refused the measurement with status 255. Request: %2 Reply: %3");
KW_ERROR(kOtherStatus, 0x84050C05,
         "Battery voltage: the %1 refused the measurement; byte 11 of the reply is its status. Request: %2 "
         "Reply: %3");

}  // namespace rftxvbat
