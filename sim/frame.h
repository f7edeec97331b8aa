#pragma once

#include <string>

#include "sim/hex.h"

namespace sim {

// Where the fields of a frame are.
enum FrameOffset : size_t {
  kMediaAt,
  kReceiverDeviceAt,
  kSenderDeviceAt,
  kResourceAt,
  kLengthHighAt,
  kLengthLowAt,
  kReceiverObjectAt,
  kSenderObjectAt,
  kTransactionAt,
  kMessageIdAt,
  kBodyAt,
};

// The header fields that a script does not spell out.
struct Route {
  static constexpr uint8_t kPhoneDevice = 0x00;
  static constexpr uint8_t kHostDevice = 0x10;

  static Route BackTo(ByteView request);

  // The defaults are those of a frame that the phone sends unasked.
  uint8_t receiverDevice = kHostDevice;
  uint8_t senderDevice = kPhoneDevice;
  uint8_t receiverObject = 0;
  uint8_t senderObject = 0;
  uint8_t transaction = 0;
};

// A frame in a script, in the notation of BytePattern and in one of two forms:
//   "EC 27: 0001 0072"                 resource, message id and body; the rest of the header is implied
//   "00 00 10 EC 0002 00 ?? ?? 27"     the whole frame
// Where a whole frame is sent, "??" in its header is the value that would have been implied.
class Frame {
 public:
  Frame(const char* text) : Frame(std::string(text)) {}
  Frame(const std::string& text);
  Frame(const Bytes& wholeFrame);
  Frame(uint8_t resource, uint8_t messageId, ByteView body);

  Bytes Build(const Route& route) const;
  bool Matches(ByteView frame, const Route& route) const;
  // Both frames, one above the other, with the differences marked.
  std::string Difference(ByteView frame, const Route& route) const;
  std::string Text() const;

 private:
  int ExpectedAt(size_t offset, size_t frameSize, const Route& route) const;

  BytePattern pattern_;  // the whole frame, with implied bytes open
  bool headerImplied_ = false;
};

}  // namespace sim
