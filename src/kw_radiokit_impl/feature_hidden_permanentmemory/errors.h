#pragma once

#include "portable/error_code.h"

namespace permanentmemory {

KW_ERROR(kReadFailed, 0x84050300, "A record of the phone's permanent memory could not be read: %1");
KW_ERROR(kWriteFailed, 0x84050301, "A record of the phone's permanent memory could not be written: %1");
KW_ERROR(kRecordMissing, 0x84050303,
         "The record does not exist in the phone's permanent memory. No value has been written yet.");

}  // namespace permanentmemory
