#pragma once

// The control sequences of the phone's RF test server, as far as several features send them.

#include <iterator>

#include "kw_common/frames/exchange.h"

constexpr uint8_t kRfTestServerResource = 0x58;

constexpr uint8_t kSequenceReq = 0x82;
constexpr uint8_t kSequenceResp = 0x83;

constexpr uint16_t kRficReadStep = 0x1029;
constexpr uint16_t kRficWriteStep = 0x102B;

// The id of the sub-block that answers a step.
constexpr uint16_t StepReplyId(uint16_t stepId) { return stepId + 1; }

// One sub-block a step follows.
inline FrameWriter SequenceRequest(long sequenceParameter, size_t stepCount) {
  FrameWriter request(kRfTestServerResource, kSequenceReq);
  request.U8(1).U8(0).U16(sequenceParameter).Count16(stepCount);
  return request;
}

inline void AppendRficReadStep(long first, long second, long third, FrameWriter& request) {
  request.SubBlock(kRficReadStep, [&] { request.U16(first).U16(second).U16(third); });
}

void AppendRficWriteStep(long first, long second, const auto& values, FrameWriter& request) {
  request.SubBlock(kRficWriteStep,
                   [&] { request.U16(first).U16(second).Count16(std::size(values)).EachU16(values); });
}
