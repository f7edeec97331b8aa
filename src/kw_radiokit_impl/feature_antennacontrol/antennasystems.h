#pragma once

// The antenna-system table: for each radio system a list of parameter pairs.

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_antennacontrol/antennacontrol_idl.h"

namespace antennacontrol {

com::Ptr<IAntennaSystems> TableOf(const Reply& reply);

// The table may be the host's own object.
FrameWriter TableWriteRequest(IAntennaSystems& table);

}  // namespace antennacontrol
