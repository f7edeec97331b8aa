#pragma once

// Apart from the library's other codes, since features report it too, with the component's texts.

#include "portable/error_code.h"

namespace Xev::ServerApi {

KW_ERROR(kServiceNotAuthenticated, 0x8403002E,
         "The phone refused the request because the service is not authenticated.");

}  // namespace Xev::ServerApi
