#pragma once

// The messages of the phone's WCDMA test server.

#include "kw_common/frames/exchange.h"

constexpr uint8_t kWcdmaTestResource = 0xEE;

constexpr uint8_t kWcdmaStopResp = 0x1D;
constexpr uint8_t kWcdmaPowerResp = 0x23;

constexpr uint8_t kWcdmaPowerSelection = 0x03;

// Phones rely on a reply without a message id being taken as success.
constexpr ReplyRules kWcdmaTestRules{
    .timeoutMs = kReplyTimeoutMs, .checkAuthentication = true, .shortIsSuccess = true};

inline FrameWriter WcdmaStartRxRequest(long channel) {
  constexpr uint8_t kStartRxReq = 0x0E;
  constexpr uint16_t kRxSetting = 1024;
  FrameWriter request(kWcdmaTestResource, kStartRxReq);
  request.U16(1).U16(channel).U16(kRxSetting).U16(kRxSetting).U16(kRxSetting);
  return request;
}

inline FrameWriter WcdmaPowerRequest() {
  constexpr uint8_t kPowerReq = 0x0D;
  FrameWriter request(kWcdmaTestResource, kPowerReq);
  request.Zeros(2).U8(kWcdmaPowerSelection).U8(1).Zeros(2);
  return request;
}

inline FrameWriter WcdmaStopRequest() {
  constexpr uint8_t kStopReq = 0x08;
  FrameWriter request(kWcdmaTestResource, kStopReq);
  request.Zeros(2);
  return request;
}
