// Lets the phone tune its own transmitter, band by band, and compute its GSM power reduction.

#include "kw_radiokit_impl/feature_txselftuning/parameters.h"
#include "kw_radiokit_impl/feature_txselftuning/results.h"
#include "kw_radiokit_impl/txtuning/power_reduction_messages.h"

namespace txselftuning {
namespace {

constexpr uint16_t kWcdmaTuningBlock = 0x0031;
constexpr uint16_t kTuningResultBlock = 0x0032;
constexpr uint16_t kGsmTuningBlock = 0x0033;

void WriteGsmControl(FrameWriter& request, const CTxSelfTuningGsmControlData& control) {
  request.U16(control.Property1).U16(Scaled(control.Value1, 64)).Zeros(2);
  if (IsSet(control.Flag)) {
    request.U16(1).U16(Scaled(control.Value2, 10)).U16(InValueSteps(control.Value3));
  } else {
    request.Zeros(6);
  }
}

void WriteWcdmaControl(FrameWriter& request, const CTxSelfTuningWcdmaControlData& control) {
  request.U16(Truncate(control.Value1)).U16(Truncate(control.Value2));
}

template <class CControl>
void WriteControls(FrameWriter& request, auto& collection, void (*write)(FrameWriter&, const CControl&)) {
  const auto controls = ItemsOf(collection, kNullArgument);
  request.Count16(controls.size());
  for (const auto& control : controls) write(request, RequireOwn<CControl>(control.Get(), kNullArgument));
}

void WriteGsmTuning(FrameWriter& request, const CTxSelfTuningParameters& p) {
  AppendIsiBandMask(p.Band, request).U16(p.Property1).U16(0x0001).U16(IsSet(p.Flag));
  WriteControls(request, *p.gsmControls, WriteGsmControl);
}

void WriteWcdmaTuning(FrameWriter& request, const CTxSelfTuningParameters& p) {
  request.U16(p.Property2).U16(0x0003);
  AppendIsiBandMask(p.Band, request).U16(p.Property1).U16(Scaled(p.Value1, 8));
  request.U16(p.Property3).U16(p.Property4).U16(p.Property5).U16(p.Property6).U16(p.Property7);
  WriteControls(request, *p.wcdmaControls, WriteWcdmaControl);
}

void WriteTuning(FrameWriter& request, const CTxSelfTuningParameters& p) {
  switch (p.System) {
    case kGsmParameters: request.SubBlock(kGsmTuningBlock, [&] { WriteGsmTuning(request, p); }); break;
    case kWcdmaParameters: request.SubBlock(kWcdmaTuningBlock, [&] { WriteWcdmaTuning(request, p); }); break;
    default: Throw(kOutOfRange);
  }
}

void ReadTuningResults(FrameReader& fields, CTxSelfTuningResults& results) {
  results.Property1 = fields.Skip(1).U8();
  const uint16_t system = fields.U16();
  results.Band = BandFromIsiMask(system, fields.U32());
  results.Value1 = fields.Fixed16(6);
  for (int left = fields.S16(); left > 0; --left) {
    const auto entry = com::Make<CTxSelfTuningResult>();
    entry->Value1 = fields.Fixed16(6);
    entry->Property1 = fields.S16();
    results.Add(entry);
  }
}

constexpr RunCodes kCodes{kExchangeFailed, kStatus2, kNullArgument, kBadResult};

constexpr ResultBlock<CTxSelfTuningResults> kTuningResults[] = {
    {kTuningResultBlock, 16, 416, ReadTuningResults}};
constexpr Run<CTxSelfTuningParameters, CTxSelfTuningResults, CTxSelfTuningResultsCollection> kSelfTuning{
    kCodes, {TuningRequest, kStatusOffset}, WriteTuning, kTuningResults};

constexpr std::array kPowerReductionResults{kGsmResult<CTxSelfTuningGsmPowerReductionResult>};
constexpr Run<CTxSelfTuningGsmPowerReductionValue, CTxSelfTuningGsmPowerReductionResult,
              CTxSelfTuningGsmPowerReductionResults>
    kGsmPowerReduction{kCodes, kPowerReductionMessages, WriteGsmValues, kPowerReductionResults};

}  // namespace

class CTxSelfTuning final
    : public com::Implements<ITxSelfTuning2, ITxSelfTuning, CProductApiFeature<CTxSelfTuning>> {
 public:
  STDMETHODIMP CreateParameters(long system, ITxSelfTuningParameters** parameters) override {
    return Guarded([&] {
      ClearOut(parameters);
      const auto made = com::Make<CTxSelfTuningParameters>();
      made->SetSystem(system);  // hosts rely on a refused system giving the default
      HandOut(made, parameters);
    });
  }

  STDMETHODIMP CreateParametersCollection(ITxSelfTuningParametersCollection** collection) override {
    return CreateObject<CTxSelfTuningParametersCollection>(collection);
  }

  STDMETHODIMP RunSelfTuning(ITxSelfTuningParametersCollection* parameters,
                             ITxSelfTuningResultsCollection** results) override {
    return kSelfTuning(*this, parameters, results);
  }

  STDMETHODIMP CreateGsmPowerReductionValue(ITxSelfTuningGsmPowerReductionValue** value) override {
    return CreateObject<CTxSelfTuningGsmPowerReductionValue>(value);
  }

  STDMETHODIMP CreateGsmPowerReductionValues(ITxSelfTuningGsmPowerReductionValues** values) override {
    return CreateObject<CTxSelfTuningGsmPowerReductionValues>(values);
  }

  STDMETHODIMP RunGsmPowerReduction(ITxSelfTuningGsmPowerReductionValues* values,
                                    ITxSelfTuningGsmPowerReductionResults** results) override {
    return kGsmPowerReduction(*this, values, results);
  }
};

KW_CREATABLE(CTxSelfTuning, TxSelfTuning);

}  // namespace txselftuning
