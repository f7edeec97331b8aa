#include "kw_radiokit_impl/feature_rfchipsetapimessaging/controlsequence.h"

namespace rfchipsetapimessaging {

FrameWriter CControlSequence::Encode() {
  const auto items = ItemsOf<IControlSequence>(*this, E_POINTER);
  std::vector<StepEncoder*> steps;
  for (const auto& item : items) {
    auto& step = RequireOwn<StepEncoder>(item.Get(), E_INVALIDARG);
    if (step.HasSubBlock()) steps.push_back(&step);
  }

  FrameWriter request = SequenceRequest(parameter_, steps.size());
  for (StepEncoder* step : steps) step->AppendSubBlock(request);
  return request;
}

}  // namespace rfchipsetapimessaging
