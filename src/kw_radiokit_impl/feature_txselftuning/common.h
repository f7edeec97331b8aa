#pragma once

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_txselftuning/errors.h"
#include "kw_radiokit_impl/feature_txselftuning/txselftuning_idl.h"
#include "kw_radiokit_impl/txtuning/power_reduction_objects.h"
#include "kw_radiokit_impl/txtuning/run.h"

namespace txselftuning {

using namespace txtuning;

inline constexpr PropertyRules kPropertyRules{.nullPointer = Reported(kNullArgument),
                                              .outOfRange = Reported(kOutOfRange)};

}  // namespace txselftuning
