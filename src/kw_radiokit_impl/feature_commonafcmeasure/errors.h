#pragma once

#include "portable/error_code.h"

namespace commonafcmeasure {

KW_ERROR(kNullArgument, 0x84051400, "AFC measure: a required object or pointer is null.");
KW_ERROR(kOutOfRange, 0x84051401, "AFC measure: the value is outside the range of the property.");
KW_ERROR(kMeasurementFailed, 0x84051402,
         "AFC measure: the phone reported a failed measurement, or its reply is incomplete or unexpected.");

}  // namespace commonafcmeasure
