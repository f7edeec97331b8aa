#include "sim/frame.h"

#include <algorithm>
#include <stdexcept>

namespace sim {
namespace {

constexpr int kAny = BytePattern::kAny;

int ImpliedAt(size_t offset, size_t frameSize, const Route& route) {
  const size_t length = frameSize - kReceiverObjectAt;
  switch (offset) {
    case kMediaAt: return 0;
    case kReceiverDeviceAt: return route.receiverDevice;
    case kSenderDeviceAt: return route.senderDevice;
    case kLengthHighAt: return length >> 8 & 0xFF;
    case kLengthLowAt: return length & 0xFF;
    case kReceiverObjectAt: return route.receiverObject;
    case kSenderObjectAt: return route.senderObject;
    case kTransactionAt: return route.transaction;
    default: return kAny;
  }
}

std::vector<int> OpenHeader(int resource, int messageId) {
  std::vector<int> header(kBodyAt, kAny);
  header[kResourceAt] = resource;
  header[kMessageIdAt] = messageId;
  return header;
}

}  // namespace

Route Route::BackTo(ByteView request) {
  if (request.size() <= kTransactionAt) return {};
  return {request[kSenderDeviceAt], request[kReceiverDeviceAt], request[kSenderObjectAt],
          request[kReceiverObjectAt], request[kTransactionAt]};
}

Frame::Frame(const std::string& text) {
  const size_t colon = text.find(':');
  headerImplied_ = colon != text.npos;
  pattern_ = BytePattern::Parse(headerImplied_ ? text.substr(colon + 1) : text);
  if (!headerImplied_) return;
  const std::vector<int> ids = BytePattern::Parse(text.substr(0, colon)).bytes;
  if (ids.size() != 2) throw std::invalid_argument("resource and message id come before the colon: " + text);
  const std::vector<int> header = OpenHeader(ids[0], ids[1]);
  pattern_.bytes.insert(pattern_.bytes.begin(), header.begin(), header.end());
}

Frame::Frame(const Bytes& wholeFrame) : pattern_{{wholeFrame.begin(), wholeFrame.end()}} {}

Frame::Frame(uint8_t resource, uint8_t messageId, ByteView body)
    : pattern_{OpenHeader(resource, messageId)}, headerImplied_(true) {
  pattern_.bytes.insert(pattern_.bytes.end(), body.begin(), body.end());
}

Bytes Frame::Build(const Route& route) const {
  Bytes frame(pattern_.bytes.size());
  for (size_t at = 0; at < frame.size(); ++at) {
    const int byte = pattern_.bytes[at];
    frame[at] = byte != kAny ? byte : std::max(0, ImpliedAt(at, frame.size(), route));
  }
  return frame;
}

int Frame::ExpectedAt(size_t offset, size_t frameSize, const Route& route) const {
  const int byte = pattern_.bytes[offset];
  return byte == kAny && headerImplied_ ? ImpliedAt(offset, frameSize, route) : byte;
}

bool Frame::Matches(ByteView frame, const Route& route) const {
  const size_t size = pattern_.bytes.size();
  if (pattern_.openEnded ? frame.size() < size : frame.size() != size) return false;
  for (size_t at = 0; at < size; ++at) {
    const int expected = ExpectedAt(at, frame.size(), route);
    if (expected != kAny && expected != frame[at]) return false;
  }
  return true;
}

std::string Frame::Difference(ByteView frame, const Route& route) const {
  constexpr size_t kRowBytes = 30;
  const size_t size = pattern_.bytes.size();
  const size_t end = std::max(size, frame.size());
  std::string text;
  for (size_t row = 0; row < end; row += kRowBytes) {
    BytePattern expected, sent;
    std::string marks;
    for (size_t at = row; at < std::min(row + kRowBytes, end); ++at) {
      if (at < size) expected.bytes.push_back(ExpectedAt(at, pattern_.openEnded ? end : size, route));
      if (at < frame.size()) sent.bytes.push_back(frame[at]);
      const bool same = at >= size ? pattern_.openEnded
                                   : at < frame.size() && (expected.bytes.back() == kAny ||
                                                           expected.bytes.back() == frame[at]);
      marks += same ? "   " : "^^ ";
    }
    text += "\n  from byte " + std::to_string(row) + "\n    expected " + expected.Text() + "\n    sent     " +
            sent.Text();
    if (marks.find('^') != marks.npos) text += "\n             " + marks;
  }
  return text;
}

std::string Frame::Text() const {
  if (!headerImplied_) return pattern_.Text();
  const std::vector<int>& bytes = pattern_.bytes;
  return BytePattern{{bytes[kResourceAt], bytes[kMessageIdAt]}}.Text() + ": " +
         BytePattern{{bytes.begin() + kBodyAt, bytes.end()}, pattern_.openEnded}.Text();
}

}  // namespace sim
