#pragma once

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/sequenceresponses_idl.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/stepkinds.h"

namespace rfchipsetapimessaging {

class CControlResponses final
    : public com::Implements<com::Collection<IControlResponses, IControlSeqResponse>> {
 public:
  explicit CControlResponses(Reply reply);

  KW_READ_ONLY(long, ReplyByte11);
  KW_READ_ONLY(long, ReplyByte12);
  STDMETHODIMP Reserved(long) override { return E_FAIL; }
};

}  // namespace rfchipsetapimessaging
