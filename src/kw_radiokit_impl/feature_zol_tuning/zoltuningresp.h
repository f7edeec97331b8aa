#pragma once

// The response object. Its class is large, and known to its own source alone.

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_zol_tuning/zolrftuning_idl.h"

namespace zol_tuning {

// The response keeps a copy of the sub-block, whether or not its id is known.
com::Ptr<IZolTuningResp> MakeResponse(const SubBlock& subBlock);

}  // namespace zol_tuning
