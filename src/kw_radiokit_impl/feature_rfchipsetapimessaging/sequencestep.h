#pragma once

#include "com/ptr.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/sequencesteps_idl.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/stepkinds.h"

namespace rfchipsetapimessaging {

// What a sequence needs of a step. Only our own steps have it.
class StepEncoder {
 public:
  virtual bool HasSubBlock() const = 0;
  virtual void AppendSubBlock(FrameWriter& request) = 0;

 protected:
  ~StepEncoder() = default;
};

// Fails for a number that is no type.
com::Ptr<ISequenceStep> MakeSequenceStep(SequenceStepType type);

}  // namespace rfchipsetapimessaging
