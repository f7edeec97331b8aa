/*
 * Failure code for null arguments and collection items in the open-loop calibration.
 */
#pragma once

#include "portable/error_code.h"

namespace gsmtxopenloopcalibration {

KW_ERROR(kNullArgument, 0x84051500,
         "GSM open-loop calibration: a required object, collection item, array or pointer is null.");

}  // namespace gsmtxopenloopcalibration
