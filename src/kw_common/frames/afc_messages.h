#pragma once

// What the AFC tuning and the AFC measurement have in common on the wire.

#include "kw_common/frames/rf_test_messages.h"

// One job, between a control sub-block that sets the radio up and an empty one that ends the run.
FrameWriter AfcRequest(long band, long setting, uint16_t jobId, const auto& writeJob) {
  constexpr uint16_t kControlBlock = 0x0021;
  auto request = TuningRequest(3);
  request.SubBlock(kControlBlock, [&] {
    request.U16(kGsmSystem).Zeros(2).U32(GsmBandNumberToMask(band));
    request.U16(setting).U16(setting).Zeros(4).U16(1).Zeros(2);
  });
  request.SubBlock(jobId, [&] { writeJob(request); });
  request.SubBlock(kControlBlock, [&] { request.Zeros(20); });
  return request;
}

struct AfcResultBlock {
  uint16_t id;
  size_t size;
};

// Gives `decode` the fields after the status of each result, and passes over the answers to the control
// sub-blocks. Any other sub-block, or a status that is not 0, fails with `badReply`.
void ReadAfcResults(const Reply& reply, AfcResultBlock wanted, Failure badReply, const auto& decode) {
  constexpr uint16_t kControlResultBlock = 0x0022;
  for (ResultWalk results(reply); results.More();) {
    if (results.PeekSubBlockId() == kControlResultBlock) {
      results.NextSubBlock();
      continue;
    }
    SubBlock block = results.NextSubBlock(wanted.size);
    ThrowIfFalse(block.id == wanted.id && block.U16() == 0, badReply);
    decode(block);
  }
}
