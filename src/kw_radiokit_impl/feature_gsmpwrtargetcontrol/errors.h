/*
 * Failure codes for writing a band's power targets; a refusal with status 2 is told apart from the
 * others.
 */
#pragma once

#include "portable/error_code.h"

namespace gsmpwrtargetcontrol {

KW_ERROR(kWriteRefused, 0x84050C50, "GSM power targets: the phone refused to store the targets.");
KW_ERROR(kStatus2, 0x84050C51, "GSM power targets: the phone refused to store the targets with status 2.");
KW_ERROR(kNullArgument, 0x84050C52, "GSM power targets: a required object, array or pointer is null.");

}  // namespace gsmpwrtargetcontrol
