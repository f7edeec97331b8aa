#pragma once

// The request object. Its class is large, and known to its own source alone.

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_zol_tuning/zolrftuning_idl.h"

namespace zol_tuning {

// Fails for a number that is no request kind.
com::Ptr<IZolTuningReq> MakeRequest(long kind);

// Appends the request's sub-block. Fails for a request that MakeRequest did not make.
void WriteRequest(IZolTuningReq& request, FrameWriter& out);

}  // namespace zol_tuning
