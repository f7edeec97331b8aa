#include "kw_radiokit_impl/feature_rfchipsetapimessaging/stepresult.h"

#include <bit>

#include "kw_radiokit_impl/feature_rfchipsetapimessaging/lenientreader.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/slots.h"

namespace rfchipsetapimessaging {
namespace {

void ReadChannel(LenientReader& reply, const BandCoding& coding, StepFields& fields) {
  if (const auto code = reply.WordIfPresent()) fields.band = coding.Decode(static_cast<uint16_t>(*code));
  fields.channel = reply.Word();
}

// The mask is a signed word, and a negative one means no captures.
int CaptureCount(long mask) { return mask > 0 ? std::popcount(static_cast<uint16_t>(mask)) : 0; }

void ReadCaptures(LenientReader& reply, int captures, StepResult& result) {
  constexpr long kIAndQ = 0, kIOnly = 1;
  const long selector = result.fields.iqSelect = reply.Word();
  const long samples = reply.Word();
  for (int i = 0; i < captures; ++i) {
    if (selector == kIAndQ || selector == kIOnly) result.iSamples.push_back(reply.Words(samples));
    if (selector != kIOnly) result.qSamples.push_back(reply.Words(samples));
  }
}

void ReadMeasurements(LenientReader& reply, ReplyLayout layout, StepResult& result) {
  StepFields& fields = result.fields;
  switch (layout) {
    case kNothingMore:
    case kChannel:
    case kChannelAfterByteId: break;
    case kChannelAndValue: fields.value1 = reply.Word(); break;
    case kChannelAndGsmRssi: result.list = reply.Words(kGsmSlots); break;
    case kChannelAndTdscdmaRssi: result.list = reply.Words(kTdscdmaSlots); break;
    case kChannelAndCapture: ReadCaptures(reply, 1, result); break;
    case kChannelAndCaptures:
      fields.captureMask = reply.Word();
      ReadCaptures(reply, CaptureCount(fields.captureMask), result);
      break;
    case kList: result.list = reply.CountedWords(); break;
    case kTwoValuesAndList:
      fields.value1 = reply.Word();
      fields.value2 = reply.Word();
      result.list = reply.CountedWords();
      break;
  }
}

bool HasChannel(ReplyLayout layout) {
  return layout != kNothingMore && layout != kList && layout != kTwoValuesAndList;
}

}  // namespace

StepResult DecodeStepResult(const StepKind& kind, ByteView subBlock) {
  LenientReader reply(FrameReader(subBlock, E_FAIL).At(kSubBlockHeaderSize));
  StepResult result;
  result.fields.operationId = reply.Word();
  if (kind.reply == kChannelAfterByteId) result.fields.operationId &= 0xFF;
  result.fields.status = reply.WordIfPresent();
  if (HasChannel(kind.reply)) ReadChannel(reply, kind.band, result.fields);
  ReadMeasurements(reply, kind.reply, result);
  return result;
}

}  // namespace rfchipsetapimessaging
