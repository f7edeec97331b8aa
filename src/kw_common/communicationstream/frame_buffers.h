#pragma once

#include "portable/bytes.h"
#include "portable/counting_ptr.h"

namespace Xev::Communication {

// An empty byte vector with room for a usual frame. A vector comes back for reuse when its last user lets
// go, on whichever thread: otherwise an exchange spends as long in the heap as in all the rest.
counting_ptr<Bytes> NewFrameBuffer();

}  // namespace Xev::Communication
