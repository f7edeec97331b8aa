#pragma once

#include <windows.h>

#include <stdexcept>

#include "kw_radiokit_impl/core/log.h"
#include "portable/message_interface.h"

namespace Xev::Communication {

// The largest frame whose size fits its 16-bit length field.
constexpr size_t kLargestFrame = kReceiverObjectOffset + 0xFFFF;

// A frame as plain bytes. Every write beyond the end grows it with zeros.
class CMessage : public CMessageInterface {
 public:
  CMessage(int32_t messageType, IDLogInterface* log);

  // Shares the message's own bytes, with the length field brought up to date.
  counting_ptr<Bytes> GetData() override;
  // The message becomes exactly these bytes.
  void SetData(ByteView bytes) override;
  int32_t GetMessageType() const override { return messageType_; }
  void SetTimeStamp(uint64_t timeStamp) override { timeStamp_ = timeStamp; }
  uint64_t GetTimeStamp() const override { return timeStamp_; }

  size_t GetLength() const { return data_->size(); }
  uint8_t* GetRawData(size_t& length);
  // Shares the bytes as they stand; a received frame keeps the length field that it came with.
  const counting_ptr<Bytes>& GetBytes() const { return data_; }

  CMessage& AppendByte(uint8_t byte) {
    data_->push_back(byte);
    return *this;
  }
  CMessage& AppendBytes(ByteView bytes) {
    data_->insert(data_->end(), bytes.begin(), bytes.end());
    return *this;
  }
  uint8_t& At(size_t index) {
    GrowToHold(index, 1);
    return (*data_)[index];
  }
  HRESULT SetHeaderByte(size_t index, uint8_t value);
  HRESULT Write(size_t offset, const uint8_t* source, size_t length);
  HRESULT SetPayload(const uint8_t* source, size_t length) { return Write(kBodyOffset, source, length); }
  void Clear() { data_->clear(); }

 private:
  // In line: a message is nearly always long enough already.
  void GrowToHold(size_t offset, size_t length) {
    if (length > SIZE_MAX - offset) throw std::out_of_range(kBadSubscript);
    if (data_->size() < offset + length) data_->resize(offset + length);
  }

  IDLogInterface* log_;
  counting_ptr<Bytes> data_;
  int32_t messageType_;
  uint64_t timeStamp_ = 0;
};

class CPhoNetMessage : public CMessage {
 public:
  using CMessage::CMessage;
};

// Starts as the eight bytes of a PhoNet header from the PC.
class CIsiMessage : public CPhoNetMessage {
 public:
  explicit CIsiMessage(IDLogInterface* log = nullptr);

  void Reset();
};

}  // namespace Xev::Communication
