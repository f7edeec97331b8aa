#pragma once

#include "com/ptr.h"
#include "kw_common/frames/frame_reader.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/sequenceresponses_idl.h"

namespace rfchipsetapimessaging {

// The response keeps a copy of the sub-block, and decodes it when the host reads it.
com::Ptr<IControlSeqResponse> MakeStepResponse(const SubBlock& block);

}  // namespace rfchipsetapimessaging
