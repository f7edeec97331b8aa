#pragma once

#include "portable/error_code.h"

namespace antennacontrol {

// "%1 %2 %3" are the server, the request and the reply. They have no labels where a code may come without.
KW_ERROR(kStatus1, 0x84050A00, "Antenna control: the phone reports that the operation failed. %1 %2 %3");
KW_ERROR(kStatus2, 0x84050A01, "Antenna control: the phone refused the request with status 2. %1 %2 %3");
KW_ERROR(kNullArgument, 0x84050A02, "Antenna control: a required object or pointer is null.");
KW_ERROR(
    kBadReply, 0x84050A03,
    "Antenna control: the phone's reply is too short, is another message, or has an unknown status in byte "
    "13. %1 %2 %3");
KW_ERROR(kBadState, 0x84050A04,
         "Antenna control: the antenna state is not one of 1 to 7, or the phone refused it. %1 %2 %3");
KW_ERROR(kUnknownBand, 0x84050A07,
         "Antenna control: the band is unknown. Use 1 to 7 or 14 to 45; of the WCDMA bands, older phones "
         "measure only 14, 15 and 18.");
// Reserved: every failure that an RF stop can meet has a code of its own.
KW_ERROR(kRfStopFailed, 0x84050A08, "Antenna control: stopping the RF failed for an unknown reason.");
KW_ERROR(kUnexpectedStopReply, 0x84050A09,
         "Antenna control: the phone answered the WCDMA RF stop with another message.");
KW_ERROR(kTooFewResults, 0x84050A0A, "Antenna control: the %1 sent too few results. Request: %2 Reply: %3");
KW_ERROR(kNoLevelResult, 0x84050A0B, "Antenna control: the %1 sent no RF level. Request: %2 Reply: %3");
KW_ERROR(
    kLevelArgumentOutOfRange, 0x84050A0C,
    "Antenna control: an RF level measurement takes a channel of 0 to 65535, a level of 0 to 33 and an index "
    "of 0 to 27.");
KW_ERROR(kStatus7, 0x84050A0D, "Antenna control: the phone refused the request with status 7. %1 %2 %3");
KW_ERROR(kStatus16, 0x84050A0E, "Antenna control: the phone refused the request with status 16. %1 %2 %3");
KW_ERROR(kStatus9, 0x84050A0F, "Antenna control: the phone refused the request with status 9. %1 %2 %3");
KW_ERROR(kBadDetectionValue, 0x84050A10,
         "Antenna control: the %1 sent a detection value other than 0 or 1. Request: %2 Reply: %3");
KW_ERROR(kNoDetectionResult, 0x84050A11,
         "Antenna control: the %1 sent no complete detection result. Request: %2 Reply: %3");

}  // namespace antennacontrol
