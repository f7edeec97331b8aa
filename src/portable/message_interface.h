#pragma once

#include <cstddef>
#include <cstdint>

#include "portable/bytes.h"
#include "portable/counting_ptr.h"

namespace Xev::Communication {

constexpr int32_t kPhoNetMessageType = 3;
constexpr int32_t kIsiMessageType = 5;

// Where the fields of a PhoNet/ISI header lie.
constexpr size_t kMediaOffset = 0;
constexpr size_t kReceiverDeviceOffset = 1;
constexpr size_t kSenderDeviceOffset = 2;
constexpr size_t kResourceOffset = 3;
constexpr size_t kLengthOffset = 4;  // 16 bits, big-endian; counts the bytes after it
constexpr size_t kReceiverObjectOffset = 6;
constexpr size_t kSenderObjectOffset = 7;
constexpr size_t kTransactionIdOffset = 8;
constexpr size_t kMessageIdOffset = 9;
constexpr size_t kBodyOffset = 10;

constexpr uint8_t kPcDevice = 0x10;

// Anything that a stream can send or receive.
class CMessageInterface {
 public:
  virtual ~CMessageInterface() = default;

  // Encodes the message.
  virtual counting_ptr<Bytes> GetData() = 0;
  // Decodes the message.
  virtual void SetData(ByteView bytes) = 0;
  virtual int32_t GetMessageType() const = 0;
  virtual void SetTimeStamp(uint64_t) {}
  virtual uint64_t GetTimeStamp() const { return 0; }
};

}  // namespace Xev::Communication
