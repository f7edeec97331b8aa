#pragma once

// The antenna-control message pair of the RF test server. Its request type selects the operation.

#include "kw_common/frames/rf_test_messages.h"
#include "kw_radiokit_impl/feature_antennacontrol/errors.h"

namespace antennacontrol {

enum RequestType : uint16_t {
  kToggleMeasurement = 1,
  kForceState = 2,
  kRssiRead = 4,
  kTableRead = 5,
  kTableWrite = 7,
  kLevelMeasurement = 9,
  kDetection = 10,
};

constexpr size_t kAntennaStatusOffset = 13;
constexpr size_t kSubBlockCountOffset = 14;
constexpr int kLevelFractionBits = 6;

constexpr StatusMap GetAntennaStatusError{
    {{0, S_OK}, {1, kStatus1}, {2, kStatus2}, {7, kStatus7}, {9, kStatus9}, {16, kStatus16}}, kBadReply};
constexpr StatusMap GetAntennaStateError{{{0, S_OK}, {1, kStatus1}, {2, kStatus2}}, kBadState};

constexpr ReplyRules AntennaRules(std::optional<Failure> wrongId, ReplyInserts inserts) {
  return {.checkAuthentication = true,
          .shortestReply = kAntennaStatusOffset + 1,
          .tooShort = kBadReply,
          .wrongId = wrongId,
          .statusOffset = kAntennaStatusOffset,
          .status = GetAntennaStatusError,
          .inserts = inserts};
}

constexpr ReplyRules kTableReadRules = AntennaRules(kBadReply, ReplyInserts::kNone);
constexpr ReplyRules kTableWriteRules = AntennaRules(kBadReply, ReplyInserts::kRequestAndReply);
constexpr ReplyRules kLevelRules = AntennaRules(std::nullopt, ReplyInserts::kRequestAndReply);
// They let every reply pass: DetectionOf judges it.
constexpr ReplyRules kDetectionRules{.shortestReply = 0,
                                     .tooShort = Bare(kNoDetectionResult),
                                     .statusOffset = kAntennaStatusOffset,
                                     .inserts = ReplyInserts::kRequestAndReply};

// The count of its sub-blocks follows.
FrameWriter AntennaRequest(RequestType type);

// The one sub-block of a toggle measurement or an RSSI read, in the newer generation.
void AppendBandSetup(long band, long channel, FrameWriter& request);

FrameWriter LevelRequest(long band, long channel, double level, long index);
double LevelOf(const Reply& reply);

FrameWriter DetectionRequest();
long DetectionOf(const Reply& reply);

}  // namespace antennacontrol
