#pragma once

// A list of tuning values as the host passes it and as the phone sends it.

#include <ole2.h>

#include <vector>

#include "kw_common/frames/frame_reader.h"

namespace tuningvalues {

// The elements of a one-dimensional array of numbers; none for no array. Reals are rounded. Another array,
// or a number beyond 32 bits, fails with E_INVALIDARG.
std::vector<long> SafeArrayLongToVector(SAFEARRAY* array);

// A count and that many words, all signed. A negative count fails like one that runs past the frame.
std::vector<long> ReadValueList(FrameReader& reader);

// Steps to the next sub-block. The last one may come without its fill, which holds nothing.
void SkipFill(FrameReader& reader);

}  // namespace tuningvalues
