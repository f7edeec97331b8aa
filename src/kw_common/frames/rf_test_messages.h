#pragma once

// The messages of the phone's RF test server that several features send. A reply's id is the request's + 1.

#include "kw_common/frames/exchange.h"
#include "kw_common/rf/bands.h"

constexpr uint8_t kRfTestResource = 0xEC;

constexpr uint8_t kTuningReq = 0x1D;
constexpr uint8_t kBandWriteReq = 0x1F;
constexpr uint8_t kBandReadReq = 0x21;

inline FrameWriter RfTestRequest(uint8_t messageId) { return {kRfTestResource, messageId}; }

// Its sub-blocks follow, each a job for the phone.
inline FrameWriter TuningRequest(size_t subBlockCount) {
  auto request = RfTestRequest(kTuningReq);
  request.Zeros(4).Count16(subBlockCount);
  return request;
}

// A write is followed by `count` sub-blocks of values, a read by `count` 16-bit ids of wanted sub-blocks.
inline FrameWriter BandRequest(uint8_t messageId, uint16_t system, uint32_t bandMask, size_t count) {
  auto request = RfTestRequest(messageId);
  request.U16(system).U32(bandMask).Count32(count);
  return request;
}

inline FrameWriter GsmBandRequest(uint8_t messageId, int32_t band, size_t count) {
  return BandRequest(messageId, kGsmSystem, GsmBandNumberToMask(band), count);
}

// A reply that must have a status, and that status 0. All else fails with `code`; its id is not looked at.
constexpr ReplyRules StatusRequired(HRESULT code) {
  return {.timeoutMs = kReplyTimeoutMs,
          .refused = code,
          .shortestReply = kSizeWithStatus,
          .tooShort = code,
          .status = FailUnlessZero(code)};
}

// The same, but a reply that ends before its status is a success.
constexpr ReplyRules StatusIfPresent(HRESULT code) {
  ReplyRules rules = StatusRequired(code);
  rules.shortIsSuccess = true;
  return rules;
}

// The sub-blocks of a tuning, band-write or band-read reply:
//   for (ResultWalk results(reply); results.More();) Decode(results.NextSubBlock());
class ResultWalk : public FrameReader {
 public:
  // A short reply that passed its rules has no results.
  explicit ResultWalk(const Reply& reply) : FrameReader(reply) {
    constexpr size_t kCountOffset = 14;
    if (reply.IsShort()) return;
    FrameReader::operator=(reply.At(kCountOffset));
    left_ = S16();  // signed: a count from 0x8000 up means none
  }

  bool More() { return left_-- > 0; }

 private:
  int left_ = 0;
};
