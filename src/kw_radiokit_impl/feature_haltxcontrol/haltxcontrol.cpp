// Switches the phone's transmitter on, for GSM or WCDMA, and off again.

#include "kw_radiokit_impl/feature_haltxcontrol/txcontrolparameters.h"

namespace haltxcontrol {
namespace {

constexpr uint8_t kTxControlReq = 0x27;
constexpr uint8_t kRfStopReq = 0x29;
constexpr uint16_t kGsmTxBlock = 0x0072;
constexpr uint16_t kWcdmaTxBlock = 0x0074;

constexpr StatusMap StatusToHalTxError{
    {{0, S_OK}, {2, kStatus2}, {3, kStatus3}, {4, kStatus4}, {5, kStatus5}, {255, kStatus255}}, kOtherStatus};

// The reply to a stop has no status.
constexpr ReplyRules kRfStopRules{.timeoutMs = kReplyTimeoutMs,
                                  .tooShort = kShortReply,
                                  .wrongId = kUnexpectedReply,
                                  .inserts = ReplyInserts::kRequestAndReply};
constexpr ReplyRules kTxControlRules = kRfStopRules.WithStatus(StatusToHalTxError);

// A selector goes out as one byte but selects as a whole: 0x104 is sent as 4 and selects nothing.
int32_t PowerField(long selector, double real, long integer) {
  constexpr long kIntegerPower = 2, kRealPower = 4;
  if (selector == kRealPower) return ToFixedPoint(real, 10);
  return selector == kIntegerPower ? integer : 0;
}

int32_t GsmLastField(long selector, long integer, double real) {
  constexpr long kInteger = 0, kReal = 1;
  ThrowIfFalse(selector == kInteger || selector == kReal, kBadSelector);
  return selector == kReal ? ToFixedPoint(real, 8) : integer;
}

void WritePower(FrameWriter& request, auto& p, size_t fillAfterSelector) {
  const long selector = KW_GET(p, Property4);
  const double real = KW_GET(p, Property5);
  request.U8(selector).Zeros(fillAfterSelector).U32(PowerField(selector, real, KW_GET(p, Property6)));
}

void WriteGsmSettings(FrameWriter& request, IGsmTxControlParameter& p) {
  request.U32(GsmBandCodeFromNumber(KW_GET(p, BandNumber)))
      .U16(KW_GET(p, Property2))
      .U8(KW_GET(p, Property3));
  WritePower(request, p, 0);
  request.U8(KW_GET(p, Property7)).U8(KW_GET(p, Property8)).U8(KW_GET(p, Property9));
  const long selector = KW_GET(p, Property10);
  const long integer = KW_GET(p, Property11);
  request.U8(selector).U16(GsmLastField(selector, integer, KW_GET(p, Property12)));
}

void WriteWcdmaSettings(FrameWriter& request, IWcdmaTxControlParameter& p) {
  request.U32(KetroWcdmaBandNumberToMask(KW_GET(p, BandNumber)));
  request.U16(KW_GET(p, Property2)).Fixed16(KW_GET(p, Property3), 8);
  WritePower(request, p, 3);
  request.U8(KW_GET(p, Property7)).U8(KW_GET(p, Property8)).U8(KW_GET(p, Property9));
  request.U8(KW_GET(p, Property10)).U8(KW_GET(p, Property11)).U8(KW_GET(p, Property12));
  request.U8(KW_GET(p, Property13)).U8(KW_GET(p, Property14));
  request.U16(KW_GET(p, Property15)).U16(KW_GET(p, Property16)).U16(KW_GET(p, Property17));
  request.U16(KW_GET(p, Property18)).U16(KW_GET(p, Property19)).U16(KW_GET(p, Property20));
  request.U32(KW_GET(p, Property21));
  request.U16(KW_GET(p, Property22)).U16(KW_GET(p, Property23)).U8(KW_GET(p, Property24));
}

}  // namespace

class CHalTxControl final : public com::Implements<IHalTxControl, CProductApiFeature<CHalTxControl>> {
 public:
  STDMETHODIMP CreateGsmTxControlParameter(IGsmTxControlParameter** parameter) override {
    return CreateObject<CGsmTxControlParameter>(parameter);
  }

  STDMETHODIMP CreateWcdmaTxControlParameter(IWcdmaTxControlParameter** parameter) override {
    return CreateObject<CWcdmaTxControlParameter>(parameter);
  }

  STDMETHODIMP GsmTxControl(IGsmTxControlParameter* parameter) override {
    return Guarded("CHalTxControl::GsmTxControl", [&] { StartTx(kGsmTxBlock, WriteGsmSettings, parameter); });
  }

  STDMETHODIMP WcdmaTxControl(IWcdmaTxControlParameter* parameter) override {
    return Guarded("CHalTxControl::WcdmaTxControl",
                   [&] { StartTx(kWcdmaTxBlock, WriteWcdmaSettings, parameter); });
  }

  STDMETHODIMP RfStop() override {
    return Guarded("CHalTxControl::RfStop", [&] {
      auto request = RfTestRequest(kRfStopReq);
      request.U16(0);  // no sub-blocks
      Exchange(request, kRfStopRules);
    });
  }

 private:
  void StartTx(uint16_t blockId, auto writeSettings, auto* parameter) {
    ThrowIfFalse(parameter, kNullArgument);
    auto request = RfTestRequest(kTxControlReq);
    request.Count16(1).SubBlock(blockId, [&] { writeSettings(request, *parameter); });
    Exchange(request, kTxControlRules);
  }
};

KW_CREATABLE(CHalTxControl, HalTxControl);

}  // namespace haltxcontrol
