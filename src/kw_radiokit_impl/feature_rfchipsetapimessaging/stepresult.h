#pragma once

#include <optional>
#include <vector>

#include "kw_radiokit_impl/feature_rfchipsetapimessaging/stepkinds.h"

namespace rfchipsetapimessaging {

// What a layout or a short sub-block lacks is 0.
struct StepFields {
  long operationId = 0;
  std::optional<long> status;  // but a missing status must not pass for a good one
  long band = 0;
  long channel = 0;
  long value1 = 0;
  long value2 = 0;
  long captureMask = 0;
  long iqSelect = 0;
};

// One list for each capture that has samples of a kind.
using SampleLists = std::vector<std::vector<long>>;

struct StepResult {
  StepFields fields;
  std::vector<long> list;
  SampleLists iSamples;
  SampleLists qSamples;
};

// Reads a reply sub-block, from its header on, as that of `kind`, whatever its id.
StepResult DecodeStepResult(const StepKind& kind, ByteView subBlock);

}  // namespace rfchipsetapimessaging
