#pragma once

#include "portable/error_code.h"

namespace antennapowerreduction {

KW_ERROR(kNullArgument, 0x84051100, "Antenna power reduction: a required object or pointer is null.");
KW_ERROR(kBadReduction, 0x84051101,
         "Antenna power reduction: a reduction value must lie between -8.704 and 8.704.");
KW_ERROR(kBadIndex, 0x84051103, "Antenna power reduction: the index of a reduction value must be 0 to 7.");
KW_ERROR(kBadBandOrIndex, 0x84051104,
         "TX channel compensation: the band must be 1 to 4, and the index of a value 0 to 2.");
KW_ERROR(kBadCompensation, 0x84051105,
         "TX channel compensation: a compensation value must lie between -8.704 and 8.704.");
KW_ERROR(
    kBadMidChannel, 0x84051106,
    "TX channel compensation: the mid channel must lie in its band. Band 1: 128 to 251; band 2: 0 to 124 "
    "or 975 to 1023; band 3: 512 to 885; band 4: 512 to 810.");
KW_ERROR(kBadThreshold, 0x84051107, "TX channel compensation: the PCL threshold must be 0 to 31.");

}  // namespace antennapowerreduction
