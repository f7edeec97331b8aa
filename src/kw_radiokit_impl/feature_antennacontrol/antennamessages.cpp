#include "kw_radiokit_impl/feature_antennacontrol/antennamessages.h"

#include "kw_radiokit_impl/core/barrier.h"

namespace antennacontrol {
namespace {

constexpr uint8_t kAntennaControlReq = 0x15;
constexpr uint8_t kAntennaControlResp = 0x16;

constexpr uint16_t kGsmSetupBlock = 0x0010;
constexpr uint16_t kWcdmaSetupBlock = 0x001C;
constexpr uint16_t kLevelSetupBlock = 0x0037;
constexpr uint16_t kLevelResultBlock = 0x0038;
constexpr uint16_t kDetectionRequestBlock = 0x004F;
constexpr uint16_t kDetectionResultBlock = 0x0050;

// A result sub-block: the header, 16 unused bits and a 16-bit value.
constexpr size_t kResultValueOffset = 6;
constexpr size_t kResultSize = 8;

uint32_t GetRfBandMask(long band) {
  const uint32_t mask = BandNumberToMask(band);
  ThrowIfFalse(mask, kUnknownBand);
  return mask;
}

std::optional<uint16_t> FindDetectionValue(const Reply& reply) {
  if (reply.MessageId() != kAntennaControlResp) return std::nullopt;
  // Hosts rely on one code for every status here.
  reply.CheckStatus(FailUnlessZero(kStatus1), reply.Status());
  FrameReader blocks = reply.At(kSubBlockCountOffset);
  const uint16_t count = blocks.U16();
  if (count == 0) reply.Fail(kTooFewResults);
  for (uint16_t i = 0; i < count; ++i) {
    const SubBlock block = blocks.NextSubBlock();
    // A judgement: the value is taken to lie where the level result has its own, not right after the header.
    if (block.id == kDetectionResultBlock) return block.At(kResultValueOffset).U16();
  }
  return std::nullopt;
}

}  // namespace

FrameWriter AntennaRequest(RequestType type) {
  auto request = RfTestRequest(kAntennaControlReq);
  request.Zeros(2).U16(type);
  return request;
}

void AppendBandSetup(long band, long channel, FrameWriter& request) {
  request.Count16(1);
  if (kGsmBands.Contains(band)) {
    request.SubBlock(kGsmSetupBlock, [&] { request.U16(channel).U16(band); });
  } else {
    request.SubBlock(kWcdmaSetupBlock, [&] { request.U16(channel).U32(GetRfBandMask(band)); });
  }
}

FrameWriter LevelRequest(long band, long channel, double level, long index) {
  auto request = AntennaRequest(kLevelMeasurement);
  request.Count16(1).SubBlock(kLevelSetupBlock, [&] {
    request.Zeros(2).U16(kGsmBands.Contains(band) ? kGsmSystem : kWcdmaSystem).U32(GetRfBandMask(band));
    request.U16(channel).Fixed16(level, kLevelFractionBits).U16(index);
  });
  return request;
}

double LevelOf(const Reply& reply) {
  const SubBlock block = reply.At(kSubBlockCountOffset).Skip(2).NextSubBlock(kResultSize);
  if (block.id != kLevelResultBlock) reply.Fail(kNoLevelResult);
  return block.At(kResultValueOffset).Fixed16(kLevelFractionBits);
}

FrameWriter DetectionRequest() {
  auto request = AntennaRequest(kDetection);
  request.Count16(1).SubBlock(kDetectionRequestBlock, [] {});
  return request;
}

long DetectionOf(const Reply& reply) {
  std::optional<uint16_t> value;
  const auto ranOut = CatchFailure([&] { value = FindDetectionValue(reply); });
  if (ranOut || !value) reply.Fail(kNoDetectionResult);
  if (*value > 1) reply.Fail(kBadDetectionValue);
  return *value;
}

}  // namespace antennacontrol
