#pragma once

#include "portable/error_code.h"

namespace commonafctuning {

KW_ERROR(kNullArgument, 0x84050D00, "AFC tuning: a required object, array or pointer is null.");
KW_ERROR(kOutOfRange, 0x84050D01, "AFC tuning: the value or index is outside the range of the property.");
KW_ERROR(kTuningFailed, 0x84050D02,
         "AFC tuning: the phone reported a failed measurement, or its reply is incomplete or unexpected.");
KW_ERROR(kWriteRefused, 0x84050D03, "AFC tuning: the phone refused to store the tuning values.");

}  // namespace commonafctuning
