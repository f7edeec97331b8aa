#pragma once

#include "portable/error_code.h"

namespace rfchipsetapimessaging {

KW_ERROR(kNullResultPointer, 0x84051701,
         "RF chipset messaging: the pointer that is to receive a value of the result is null.");

}  // namespace rfchipsetapimessaging
