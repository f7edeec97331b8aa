#pragma once

#include "portable/bytes.h"
#include "portable/counting_ptr.h"

namespace Xev::Communication {

// An empty byte vector with room for a usual frame. Vectors come back for reuse when their last user lets go:
// otherwise an exchange spends as long in the heap as in all the rest.
counting_ptr<Bytes> NewFrameBuffer();

}  // namespace Xev::Communication
