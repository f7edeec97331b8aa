#include "kw_common/frames/frame_reader.h"

using Xev::ServerApi::MakeWord;

uint16_t FrameReader::U16() {
  const ByteView b = TakeBytes(2);
  return order_ == ByteOrder::kBigEndian ? MakeWord(b[0], b[1]) : MakeWord(b[1], b[0]);
}

uint32_t FrameReader::U32() {
  const ByteView b = TakeBytes(4);
  return order_ == ByteOrder::kBigEndian ? PackBigEndianU32(b[0], b[1], b[2], b[3])
                                         : PackBigEndianU32(b[3], b[2], b[1], b[0]);
}

SubBlock FrameReader::NextSubBlock() { return NextSubBlock(At(position_).Skip(2).U16()); }

SubBlock FrameReader::NextSubBlock(size_t size) {
  FrameReader fields = Take(size);
  const uint16_t id = fields.U16();
  const uint16_t length = fields.U16();
  return {fields, id, length};
}

FrameReader FrameReader::Else(Failure tooShort) const {
  return FrameReader(bytes_, tooShort, order_).Skip(position_);
}

FrameReader FrameReader::In(ByteOrder order) const {
  return FrameReader(bytes_, tooShort_, order).Skip(position_);
}
