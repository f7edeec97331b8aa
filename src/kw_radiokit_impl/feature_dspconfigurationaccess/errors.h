#pragma once

#include "portable/error_code.h"

namespace dspconfiguration {

KW_ERROR(kNullArgument, 0x84050B00, "DSP configuration: a required object or pointer is null.");
KW_ERROR(kStatus2, 0x84050B01,
         "DSP configuration: the %1 refused the request with status 2. Request: %2 Reply: %3");
KW_ERROR(kUnsupportedId, 0x84050B02,
         "DSP configuration: the configuration id is unknown, or this method cannot transfer it. 124 and 125 "
         "can only be written; 173, 178 and 189 need ReadConfigurations or WriteConfigurations.");
KW_ERROR(kBadValue, 0x84050B03,
         "DSP configuration: the band or the radio system is not valid for this kind of item.");
KW_ERROR(kWriteFailed, 0x84050B04,
         "DSP configuration: the %1 refused the write or did not confirm it. Request: %2 Reply: %3");
KW_ERROR(kReadFailed, 0x84050B05,
         "DSP configuration: the %1 refused the read or sent no complete item. Request: %2 Reply: %3");
KW_ERROR(kWrongKind, 0x84050B06,
         "DSP configuration: this interface is not the one for the object's configuration id.");
KW_ERROR(kServerTooOld, 0x84050B07,
         "DSP configuration: the WCDMA supported bands need a phone with ISI version 0.28 or later.");
KW_ERROR(kBadBandIndex, 0x84050B08,
         "DSP configuration: the index of a supported band must be from 0 to BandCount - 1.");
KW_ERROR(kScalerUnset, 0x84050B09,
         "DSP configuration: set all four PA temperature compensation scalers before writing them; 255 marks "
         "one as unset.");

}  // namespace dspconfiguration
