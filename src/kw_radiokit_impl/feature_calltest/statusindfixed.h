#pragma once

#include "kw_radiokit_impl/feature_calltest/callvalues.h"

namespace calltest {

// The status indication, for phones whose count of sub-blocks leaves out one of the two fixed ones. With
// other phones the decoder fails at the very end, when all is decoded, so use TrySetData.
class CStatusIndFixed_000_000 final : public Call::CStatusInd_000_000 {
 public:
  void SetData(ByteView bytes) override;

 private:
  void ReadFurtherSubBlock(Xev::ServerApi::CDecoder& decoder);
};

}  // namespace calltest
