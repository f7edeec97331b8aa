#pragma once

#include "portable/error_code.h"

namespace iqfilteralign {

KW_ERROR(kOtherStatus, 0x84050501,
         "Channel filter tuning: the %1 refused the alignment; byte 13 of the reply is its status. Request: "
         "%2 Reply: %3");
KW_ERROR(kNoResult, 0x84050502,
         "Channel filter tuning: the phone accepted the alignment but sent no result.");
KW_ERROR(kStatus1, 0x84050504,
         "Channel filter tuning: the %1 refused the alignment with status 1. Request: %2 Reply: %3");
KW_ERROR(kStatus2, 0x84050505,
         "Channel filter tuning: the %1 refused the alignment with status 2. Request: %2 Reply: %3");
KW_ERROR(kStatus3, 0x84050506,
         "Channel filter tuning: the %1 refused the alignment with status 3. Request: %2 Reply: %3");
KW_ERROR(kStatus255, 0x84050507,
         "Channel filter tuning: the %1 refused the alignment with status 255. Request: %2 Reply: %3");

}  // namespace iqfilteralign
