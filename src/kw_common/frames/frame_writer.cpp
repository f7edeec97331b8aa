#include "kw_common/frames/frame_writer.h"

#include "kw_common/rf/bands.h"

using namespace Xev::Communication;

FrameWriter::FrameWriter(uint8_t resource, uint8_t messageId, ByteOrder order) : order_(order) {
  message_.At(kResourceOffset) = resource;
  // The header ends in the transaction id, which the stream fills in, and the message id.
  U8(0).U8(messageId);
}

FrameWriter& FrameWriter::ToDevice(uint8_t receiver) {
  message_.SetHeaderByte(kReceiverDeviceOffset, receiver);
  return *this;
}

FrameWriter& FrameWriter::OnOverflow(Failure failure) {
  overflow_ = failure;
  return *this;
}

FrameWriter& FrameWriter::Zeros(size_t count) {
  for (size_t i = 0; i < count; ++i) Put(0, 1);
  return *this;
}

CIsiMessage& FrameWriter::Message() {
  Flush();
  Fitting(Size(), kLargestFrame);
  return message_;
}

void FrameWriter::Flush() {
  message_.AppendBytes({pending_.data(), pendingSize_});
  pendingSize_ = 0;
}

FrameWriter& FrameWriter::EndSubBlock(size_t start) {
  constexpr size_t kLengthAt = 2, kLengthWidth = 2;
  const size_t end = Size();
  const size_t length = Fitting(PaddedSubBlockSize(end - start), UINT16_MAX);
  // The field went in with one Put, so that both its bytes are on the same side of those still waiting.
  uint8_t* const field = &ByteAt(start + kLengthAt);
  for (size_t i = 0; i < kLengthWidth; ++i) field[i] = ByteOf(order_, length, kLengthWidth, i);
  return Zeros(start + length - end);
}

FrameWriter& AppendIsiBandMask(int32_t band, FrameWriter& request) {
  return request.U32(BandNumberToMask(band));
}
