#include "kw_common/communicationstream/message.h"

#include <algorithm>
#include <stdexcept>

#include "helpers/byte_functions.h"
#include "kw_common/communicationstream/errors.h"
#include "kw_common/communicationstream/frame_buffers.h"
#include "kw_radiokit_impl/core/reporter.h"

namespace Xev::Communication {
namespace {

void WriteLengthField(Bytes& frame) {
  if (frame.size() < kReceiverObjectOffset) throw std::out_of_range(kBadSubscript);
  if (frame.size() > kLargestFrame) throw std::out_of_range("the frame is too long for its length field");
  const auto length = static_cast<uint32_t>(frame.size() - kReceiverObjectOffset);
  frame[kLengthOffset] = ServerApi::GetByte1(length);
  frame[kLengthOffset + 1] = ServerApi::GetByte0(length);
}

}  // namespace

CMessage::CMessage(int32_t messageType, IDLogInterface* log)
    : log_(log), data_(NewFrameBuffer()), messageType_(messageType) {}

counting_ptr<Bytes> CMessage::GetData() {
  if (messageType_ == kPhoNetMessageType || messageType_ == kIsiMessageType) WriteLengthField(*data_);
  return data_;
}

void CMessage::SetData(ByteView bytes) {
  if (bytes.empty()) throw std::out_of_range(kBadSubscript);
  // Emptied first, so that the bytes go in with one copy: assigned over a shorter frame they took two.
  Bytes& data = *data_;
  data.clear();
  data.insert(data.end(), bytes.begin(), bytes.end());
}

uint8_t* CMessage::GetRawData(size_t& length) {
  Bytes& bytes = *GetData();
  if (bytes.empty()) throw std::out_of_range(kBadSubscript);
  length = bytes.size();
  return bytes.data();
}

HRESULT CMessage::SetHeaderByte(size_t index, uint8_t value) {
  if (index >= kBodyOffset) return ReportStreamError(log_, kNotAHeaderByte);
  At(index) = value;
  return kStreamOk;
}

HRESULT CMessage::Write(size_t offset, const uint8_t* source, size_t length) {
  if (!source) return ReportStreamError(log_, kNullPointer);
  GrowToHold(offset, length);
  std::copy_n(source, length, data_->begin() + offset);
  return kStreamOk;
}

CIsiMessage::CIsiMessage(IDLogInterface* log) : CPhoNetMessage(kIsiMessageType, log) { Reset(); }

void CIsiMessage::Reset() {
  constexpr uint8_t kHeader[kTransactionIdOffset] = {0, 0, kPcDevice};
  SetData(kHeader);
}

}  // namespace Xev::Communication
