#pragma once

#include "portable/error_code.h"

namespace zol_tuning {

KW_ERROR(kNullArgument, 0x84051000, "RF tuning: a required object or pointer is null.");
KW_ERROR(kUnknownKind, 0x84051001,
         "RF tuning: unknown request kind. The kinds are 0 to 42, and kind 4 cannot be sent.");
KW_ERROR(kWrongKind, 0x84051002,
         "RF tuning: the request or response is of another kind than the interface that was used on it.");
KW_ERROR(kNotAvailable, 0x84051003, "RF tuning: the phone's response does not hold this value.");
KW_ERROR(kOutOfRange, 0x84051005,
         "RF tuning: a value or an index is out of range, a list has the wrong number of elements, or the "
         "sequence is too long for one message.");
KW_ERROR(kBadBand, 0x84051006, "RF tuning: this kind of request does not accept the band number.");

}  // namespace zol_tuning
