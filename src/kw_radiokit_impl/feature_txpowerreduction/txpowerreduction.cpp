// Has the phone compute its TX power reduction for GSM and WCDMA bands, and for HSPA.

#include "kw_radiokit_impl/feature_txpowerreduction/objects.h"
#include "kw_radiokit_impl/txtuning/power_reduction_messages.h"

namespace txpowerreduction {
namespace {

// Each is the id of the values and of their result.
constexpr uint16_t kWcdmaBlock = 0x006F;
constexpr uint16_t kHspaBlock = 0x0075;

// The WCDMA and the HSPA sub-blocks begin alike, in both directions.
void WriteWcdmaBand(FrameWriter& request, long band) { AppendIsiBandMask(band, request.U32(0x00000005)); }

void ReadWcdmaBand(FrameReader& fields, auto& result) {
  result.Property1 = fields.Skip(3).U8();
  result.Band = BandFromIsiMask(kWcdmaSystem, fields.U32());
}

void WriteValues(FrameWriter& request, const CPowerReductionValue& value) {
  if (kGsmBands.Contains(value.Band)) return WriteGsmValues(request, value);
  request.SubBlock(kWcdmaBlock, [&] {
    WriteWcdmaBand(request, value.Band);
    WriteLastNineValues(request, value);
  });
}

void ReadWcdmaResult(FrameReader& fields, CPowerReductionResult& result) {
  ReadWcdmaBand(fields, result);
  ReadNineValues(fields, result);
}

void WriteHspaValues(FrameWriter& request, const CHspaPowerReductionValue& value) {
  request.SubBlock(kHspaBlock, [&] {
    WriteWcdmaBand(request, value.Band);
    WriteScaled(request, 8, {value.Value1, value.Value2});
  });
}

void ReadHspaResult(FrameReader& fields, CHspaPowerReductionResult& result) {
  ReadWcdmaBand(fields, result);
  result.Value1 = fields.Fixed16(3);
  result.Value2 = fields.Fixed16(3);
}

constexpr RunCodes kCodes{kExchangeFailed, kStatus2, kNullArgument, kBadResult};

constexpr ResultBlock<CPowerReductionResult> kResults[] = {kGsmResult<CPowerReductionResult>,
                                                           {kWcdmaBlock, 32, 32, ReadWcdmaResult}};
constexpr Run<CPowerReductionValue, CPowerReductionResult, CPowerReductionResults> kPowerReduction{
    kCodes, kPowerReductionMessages, WriteValues, kResults};

constexpr ResultBlock<CHspaPowerReductionResult> kHspaResults[] = {{kHspaBlock, 16, 16, ReadHspaResult}};
constexpr Run<CHspaPowerReductionValue, CHspaPowerReductionResult, CHspaPowerReductionResults>
    kHspaPowerReduction{kCodes, kPowerReductionMessages, WriteHspaValues, kHspaResults};

}  // namespace

class CPowerReduction final
    : public com::Implements<ITxPowerReduction2, ITxPowerReduction, CProductApiFeature<CPowerReduction>> {
 public:
  STDMETHODIMP CreateValue(long band, ITxPowerReductionValue** value) override {
    const HRESULT result = CreateObject<CPowerReductionValue>(value);
    if (SUCCEEDED(result)) (*value)->put_Band(band);  // hosts rely on a refused band giving the default
    return result;
  }

  STDMETHODIMP CreateValues(ITxPowerReductionValues** values) override {
    return CreateObject<CPowerReductionValues>(values);
  }

  STDMETHODIMP RunPowerReduction(ITxPowerReductionValues* values,
                                 ITxPowerReductionResults** results) override {
    return kPowerReduction(*this, values, results);
  }

  STDMETHODIMP CreateHspaValue(ITxHspaMaxPowerReductionValue** value) override {
    return CreateObject<CHspaPowerReductionValue>(value);
  }

  STDMETHODIMP CreateHspaValues(ITxHspaMaxPowerReductionValues** values) override {
    return CreateObject<CHspaPowerReductionValues>(values);
  }

  STDMETHODIMP RunHspaPowerReduction(ITxHspaMaxPowerReductionValues* values,
                                     ITxHspaMaxPowerReductionResults** results) override {
    return kHspaPowerReduction(*this, values, results);
  }
};

KW_CREATABLE(CPowerReduction, TxPowerReduction);

}  // namespace txpowerreduction
