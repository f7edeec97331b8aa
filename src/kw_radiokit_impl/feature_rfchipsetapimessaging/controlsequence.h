#pragma once

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/sequencestep.h"

namespace rfchipsetapimessaging {

class CControlSequence final : public com::Implements<com::Collection<IControlSequence, ISequenceStep>> {
 public:
  // Takes any reference; one that cannot be sent fails the request.
  STDMETHODIMP Add(ISequenceStep* step) override {
    return Guarded([&] { Append(step); });
  }
  STDMETHODIMP put_SequenceParameter(long value) override {
    return property::Put(kPropertyRules, parameter_, value);
  }

  // The request for the steps as they are now.
  FrameWriter Encode();

 private:
  long parameter_ = 0;
};

}  // namespace rfchipsetapimessaging
