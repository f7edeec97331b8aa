#include "kw_radiokit_impl/feature_calltest/statusindfixed.h"

#include "helpers/decoder.h"

namespace calltest {

using namespace Xev::ServerApi;

void CStatusIndFixed_000_000::SetData(ByteView bytes) {
  CDecoder decoder(FullName("SetData()"), GetVersion(), CodingMode::kMessage, bytes, kInfo.server.resource);
  Reset(decoder.GetVersion());
  decoder.ReadU8();  // the transaction id
  decoder.ExpectMessageId(ByteOrder::kBigEndian, 8, kInfo.id);
  callId_ = decoder.ReadU8();
  const CCount further = decoder.ReadCount(ByteOrder::kBigEndian, 8).Add(-1);
  ReadEmbedded(status_, decoder);
  ReadEmbedded(mode_, decoder);
  for (uint32_t left = further.CheckCount16(); left > 0; --left) ReadFurtherSubBlock(decoder);
  decoder.Finish();
}

void CStatusIndFixed_000_000::ReadFurtherSubBlock(CDecoder& decoder) {
  constexpr uint32_t kFill = 0;
  switch (const uint32_t id = decoder.Peek(8)) {
    case kFill: return;
    // The base has lists for these two, but they end this decoder like any unknown id.
    case Call::CEmergencyNumberInfo::kInfo.id:
    case Call::CDtmfBcdString::kInfo.id: decoder.ThrowUnexpectedSubBlockId(id);
    default: lists_.ReadSubBlock(id, decoder);
  }
}

}  // namespace calltest
