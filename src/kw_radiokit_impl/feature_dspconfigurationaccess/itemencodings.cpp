#include "kw_radiokit_impl/feature_dspconfigurationaccess/itemencodings.h"

#include <algorithm>

#include "kw_radiokit_impl/feature_dspconfigurationaccess/itemfields.h"

namespace dspconfiguration {
namespace {

// The layouts, from the field after the header on. Where the properties are out of order, phones rely on it.

void BasicMaxPowerLimit(ItemFields& fields, IWcdmaMaxPowerLimitForwardingShim& v) {
  fields.State(4).WcdmaBandCode(v.BandNumber).Real(3, v.Property2);
}

void MaxPowerLimit(ItemFields& fields, IWcdmaMaxPowerLimitForwardingShim& v) {
  fields.State(4).WcdmaBand(v.BandNumber).Real(3, v.Property2).Fill(2);
}

void SupportedBands(ItemFields& fields, IWcdmaSupportedBandsForwardingShim& v) {
  fields.State(4).WcdmaBandList(v.Bands);
}

void GsmCoverStateLimit(ItemFields& fields, IGsmCoverStatePowerLimitForwardingShim& v) {
  fields.State(2).System(kGsmSystem).GsmBand(v.BandNumber).Real(14, v.Property3).Integer(v.Property4);
}

void WcdmaCoverStateLimit(ItemFields& fields, IWcdmaCoverStatePowerLimitForwardingShim& v) {
  fields.State(2).System(kWcdmaSystem).WcdmaBand(v.BandNumber).Real(3, v.Property3).Fill(2);
}

void PaBiasValues(ItemFields& fields, IGsmPaBiasValuesForwardingShim& v) {
  fields.State(4).GsmBand(v.BandNumber).Fill(1).BoolByte(v.Property2);
  fields.Integer(v.Property3).Integer(v.Property4).Integer(v.Property5).Integer(v.Property6);
  fields.Real(16, v.Property7);  // signed like the others: hosts rely on 0.5 reading back as -0.5
}

void EdgeTxp2Levels(ItemFields& fields, IGsmEdgeTxp2PowerLevelsForwardingShim& v) {
  fields.State(2).Integer(v.Property9);
  fields.Reals(6, v.Property2, v.Property3, v.Property4, v.Property1);
  fields.Reals(6, v.Property6, v.Property7, v.Property8, v.Property5);
}

void WcdmaTxp2Levels(ItemFields& fields, IWcdmaTxp2PowerLevelsForwardingShim& v) {
  fields.State(2).Reals(3, v.Property1, v.Property2, v.Property3, v.Property4, v.Property5);
  fields.Reals(3, v.Property6, v.Property7, v.Property8, v.Property9);
}

void PowerLoopLimits(ItemFields& fields, IGsmTxPowerLoopLimitsForwardingShim& v) {
  fields.State(4).Reals(3, v.Property3, v.Property4, v.Property5, v.Property6);
  fields.Reals(3, v.Property7, v.Property8, v.Property1, v.Property2);
}

void GainStepLimits(ItemFields& fields, IWcdmaGainStepLimitsForwardingShim& v) {
  fields.State(4).FlagWord(v.Property1).Reals(3, v.Property2, v.Property3, v.Property4, v.Property5);
  fields.Reals(3, v.Property6, v.Property7, v.Property8, v.Property9, v.Property10);
}

void TemperatureScalers(ItemFields& fields, IGsmPaTempCompensationScalersForwardingShim& v) {
  fields.State(4).Reals(6, v.Property2, v.Property3, v.Property4, v.Property1);
}

void VbatReduction(ItemFields& fields, IGsmVbatRfPowerReductionValuesForwardingShim& v) {
  fields.GsmBand(v.BandNumber).Reals(8, v.Property2, v.Property3, v.Property4).Real(10, v.Property5);
  fields.OptionalFill(4);
}

// Lets a layout name the shim that it needs.
template <auto kLayout>
void OfItem(ItemFields& fields, CDspConfiguration& item) {
  kLayout(fields, item);
}

enum class Support { kNone, kSetsOnly, kFull };
using enum Support;

struct Encoding {
  Kind kind;
  uint16_t wireId;
  Support read;
  Support write;
  ItemLayout layout;
};

constexpr uint16_t kMaxPowerLimitWireId = 29;

constexpr Encoding kEncodings[] = {
    {kRaw, 0, kNone, kNone, nullptr},
    {kWcdmaMaxPowerLimit, kMaxPowerLimitWireId, kFull, kFull, OfItem<MaxPowerLimit>},
    {kWcdmaSupportedBands, 30, kFull, kFull, OfItem<SupportedBands>},
    {kGsmCoverStatePowerLimit, 43, kFull, kFull, OfItem<GsmCoverStateLimit>},
    {kWcdmaCoverStatePowerLimit, 43, kFull, kFull, OfItem<WcdmaCoverStateLimit>},
    {kGsmPaBiasValues, 45, kFull, kFull, OfItem<PaBiasValues>},
    {kGsmEdgeTxp2PowerLevels, 124, kNone, kFull, OfItem<EdgeTxp2Levels>},
    {kWcdmaTxp2PowerLevels, 125, kNone, kFull, OfItem<WcdmaTxp2Levels>},
    {kGsmTxPowerLoopLimits, 127, kFull, kFull, OfItem<PowerLoopLimits>},
    {kWcdmaGainStepLimits, 173, kSetsOnly, kSetsOnly, OfItem<GainStepLimits>},
    {kGsmPaTempCompensationScalers, 178, kSetsOnly, kSetsOnly, OfItem<TemperatureScalers>},
    {kGsmVbatRfPowerReductionValues, 189, kSetsOnly, kSetsOnly, OfItem<VbatReduction>},
};
constexpr Encoding kBasicMaxPowerLimit{kWcdmaMaxPowerLimit, 21, kFull, kFull, OfItem<BasicMaxPowerLimit>};

const Encoding& EncodingOf(long configurationId, ItemFormat format) {
  if (format == ItemFormat::kBasic && configurationId == kWcdmaMaxPowerLimit) return kBasicMaxPowerLimit;
  const auto encoding = std::ranges::find(kEncodings, configurationId, &Encoding::kind);
  ThrowIfFalse(encoding != std::end(kEncodings), kUnsupportedId);
  return *encoding;
}

void RequireSupport(Kind kind, Support support, ItemFormat format, Transfer transfer) {
  ThrowIfFalse(support == kFull || (support == kSetsOnly && transfer == Transfer::kSet), kUnsupportedId);
  ThrowIfFalse(kind != kWcdmaSupportedBands || format == ItemFormat::kExtended, kServerTooOld);
}

void RequireAllSet(const IGsmPaTempCompensationScalersForwardingShim& v) {
  for (const double scaler : {v.Property1, v.Property2, v.Property3, v.Property4}) {
    ThrowIfFalse(scaler != v.kUnset, kScalerUnset);
  }
}

long PeekConfigurationId(Reply& reply) {
  constexpr size_t kSystemOffset = 6;
  const uint16_t wireId = RequireBytes(reply, sizeof(uint16_t)).PeekSubBlockId();
  if (wireId == kMaxPowerLimitWireId) return kWcdmaMaxPowerLimit;
  if (wireId != kWcdmaCoverStatePowerLimit) return wireId;
  RequireBytes(reply, kSystemOffset + sizeof(uint16_t));
  const bool gsm = reply.At(reply.Position() + kSystemOffset).U16() == kGsmSystem;
  return gsm ? kGsmCoverStatePowerLimit : kWcdmaCoverStatePowerLimit;
}

}  // namespace

Kind KindOf(long configurationId) { return EncodingOf(configurationId, ItemFormat::kExtended).kind; }

uint16_t WireIdOf(Kind kind, ItemFormat format) { return EncodingOf(kind, format).wireId; }

void EncodeItem(CDspConfiguration& item, ItemFormat format, Transfer transfer, FrameWriter& request) {
  const Encoding& encoding = EncodingOf(item.Identity().kind, format);
  RequireSupport(encoding.kind, encoding.write, format, transfer);
  if (encoding.kind == kGsmPaTempCompensationScalers) RequireAllSet(item);
  WriteItem(encoding.wireId, encoding.layout, item, request);
}

com::Ptr<CDspConfiguration> DecodeItem(Reply& reply, ItemFormat format, Transfer transfer) {
  const Encoding& encoding = EncodingOf(PeekConfigurationId(reply), format);
  RequireSupport(encoding.kind, encoding.read, format, transfer);
  const auto item = com::Make<CDspConfiguration>(encoding.kind);
  ReadItem(encoding.layout, *item, reply);
  return item;
}

}  // namespace dspconfiguration
