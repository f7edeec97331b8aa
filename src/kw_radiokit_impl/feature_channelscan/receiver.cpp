#include "kw_radiokit_impl/feature_channelscan/receiver.h"

#include "com/error_info.h"
#include "kw_common/rf_stop.h"
#include "kw_radiokit_impl/core/text.h"
#include "kw_radiokit_impl/feature_channelscan/errors.h"

namespace channelscan {
namespace {

using namespace Xev::ServerApi::GsmDspTest;

constexpr int kPowerFractionBits = 6;

// A short reply is judged by the bytes that it has, so that a refusal is named as one.
double WcdmaPowerOf(const Reply& reply) {
  constexpr size_t kSelectionOffset = 11, kTestStatusOffset = 13, kPowerOffset = 18, kSize = 20;
  const auto require = [](bool holds, const char* otherwise) {
    if (!holds) Throw(kWcdmaPowerFailed, {otherwise});
  };
  const auto absentOr = [&](size_t offset, uint8_t value) {
    return offset >= reply.Size() || reply.At(offset).U8() == value;
  };
  require(reply.Size() > 0, "invalid response message, empty databuffer");
  require(absentOr(Xev::Communication::kMessageIdOffset, kWcdmaPowerResp), "invalid response message ID.");
  require(absentOr(kSelectionOffset, kWcdmaPowerSelection), "invalid power measurement selection.");
  require(absentOr(kTestStatusOffset, 0), "test failed.");
  require(reply.Size() >= kSize, "invalid response message, too short.");
  return reply.At(kPowerOffset).Fixed16(kPowerFractionBits);
}

}  // namespace

void CReceiver::StopGsmRf() {
  Operate(kGsmStopFailed, [&] { ExchangeGsmRfStop(feature_); });
}

void CReceiver::StartGsmRx(long channel, uint32_t bandMask) {
  Operate(kGsmStartFailed, [&] {
    CTestRfRxControl request;
    request.SetFirstField(bandMask);
    request.SetSecondField(channel);
    request.SetThirdField(channel);
    request.SetFourthField(0);
    request.SetFifthField(0);
    CTestRfRxControlResp reply;
    feature_.Exchange(request, reply, kReplyTimeoutMs);
  });
}

double CReceiver::ReadGsmRssi() {
  CTestRssiRead request;
  CTestRssiReadResp reply;
  Operate(kGsmRssiFailed, [&] { feature_.Exchange(request, reply); });
  return FromFixedPoint(reply.GetRssi_000_001().GetRssiLevel(), kPowerFractionBits);
}

void CReceiver::StopWcdmaRf() {
  Operate(kWcdmaStopFailed, [&] {
    if (!ExchangeWcdmaRfStop(feature_)) Throw(kWcdmaStopFailed, {"Invalid message ID"});
  });
}

void CReceiver::StartWcdmaRx(long channel) {
  Operate(kWcdmaStartFailed, [&] {
    auto request = WcdmaStartRxRequest(channel);
    const Reply reply = feature_.Exchange(request, kWcdmaTestRules);
    if (!reply.IsShort() && reply.MessageId() == kCommonMessage) {
      Throw(kWcdmaStartFailed, {"the phone refused the request."});
    }
  });
}

double CReceiver::MeasureWcdmaPower() {
  double power = 0;
  Operate(kWcdmaPowerFailed, [&] {
    auto request = WcdmaPowerRequest();
    power = WcdmaPowerOf(feature_.Exchange(request, kWcdmaTestRules));
  });
  return power;
}

void CReceiver::Operate(HRESULT code, GuardedBody body) {
  ThrowIfFailed(feature_.Guarded([&] {
    if (CatchFailure(body)) Throw(code, {TakeFailureDescription()});
  }));
}

std::string TakeFailureDescription() { return Narrow(com::TakeErrorDescription()); }

}  // namespace channelscan
