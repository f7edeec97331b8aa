#pragma once

#include "portable/error_code.h"

namespace calltest {

KW_ERROR(kBadArgument, 0x84050101,
         "Call test: a required pointer is null, or the number is empty or too long.");
KW_ERROR(kReleasedWithCause2, 0x84050109,
         "Call test: the phone ended the call with cause 2 in place of the one asked for.");
KW_ERROR(kUnexpectedReply, 0x8405010B,
         "Call test: the phone refused, or its reply is too short or names another call or cause.");
KW_ERROR(kTimedOut, 0x8405010C, "Call test: no call came in, or none was answered, within the time-out.");
// Never raised: a stream that cannot be built fails with its own code.
KW_ERROR(kNoStream, 0x8405010D, "Call test: there is no stream to the phone.");
KW_ERROR(kCallEnded, 0x8405010E, "Call test: the call has ended or was never set up. Its Cause says why.");
KW_ERROR(kNegativeTimeout, 0x84050110, "Call test: the time-out must not be negative.");
KW_ERROR(kWaitFailed, 0x84050113, "Call test: the wait ended without a call, an answer or a time-out.");
KW_ERROR(kBadIsa2CallType, 0x84050114, "Call test: the ISA2 call server dials only calls of type 1 or 2.");
KW_ERROR(kNotWithIsa2, 0x84050115, "Call test: the ISA2 call server can only dial and release.");

}  // namespace calltest
