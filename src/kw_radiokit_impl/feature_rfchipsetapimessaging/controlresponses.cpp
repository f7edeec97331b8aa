#include "kw_radiokit_impl/feature_rfchipsetapimessaging/controlresponses.h"

#include "kw_radiokit_impl/feature_rfchipsetapimessaging/controlseqresponse.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/lenientreader.h"

namespace rfchipsetapimessaging {

// A reply may end anywhere between its status and its first sub-block, and then has no responses.
CControlResponses::CControlResponses(Reply reply) {
  constexpr size_t kCountOffset = 14, kCountSize = 2;
  if (reply.IsShort()) return;
  ReplyByte11 = reply.Skip(1).U8();
  ReplyByte12 = LenientReader(reply).Byte();
  if (reply.Size() < kCountOffset + kCountSize) return;

  FrameReader blocks = reply.At(kCountOffset);
  for (size_t left = blocks.U16(); left > 0; --left) Append(MakeStepResponse(blocks.NextSubBlock()));
}

}  // namespace rfchipsetapimessaging
