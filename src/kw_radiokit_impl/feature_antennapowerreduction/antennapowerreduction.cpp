// Stores the antenna power reduction and the antenna-dependent TX channel compensation in the phone's
// permanent memory, each as one record.

#include "kw_radiokit_impl/feature_antennapowerreduction/values.h"
#include "kw_radiokit_impl/feature_hidden_permanentmemory/permanentmemory.h"

namespace antennapowerreduction {
namespace {

using permanentmemory::CPermanentMemory;

constexpr uint32_t kReductionRecord = 0x13;
constexpr uint32_t kCompensationRecord = 0x14;
constexpr int kFractionBits = 6;

// The order in which phones keep the bands.
constexpr long kBandsOfRecord[] = {2, 3, 4, 1};

void AppendWord(Bytes& record, int32_t word) {
  record.push_back(Xev::ServerApi::GetByte1(word));
  record.push_back(Xev::ServerApi::GetByte0(word));
}

// The channel above the threshold's five bits. The remainder matters only for a channel of the host's own
// object that lies beyond all bands.
constexpr int32_t ChannelWord(long channel, long threshold) {
  return (channel << 5) % 0xFFE0 | (threshold & kLargestThreshold);
}

// A value that the object fails to give fails the write: a 0 in its place would end up in the phone.
Bytes ReductionRecord(IAntennaPowerReductionValues& values) {
  Bytes record;
  for (long index = 0; index < kReductionCount; ++index) {
    double value = 0;
    ThrowIfFailed(values.GetValue(index, &value));
    AppendWord(record, ToFixedPoint(value, kFractionBits));
  }
  return record;
}

Bytes CompensationRecord(IAntennaDependentTxChannelCompensationValues& values) {
  Bytes record;
  for (const long band : kBandsOfRecord) {
    for (long index = 0; index < kValuesPerBand; ++index) {
      double value = 0;
      ThrowIfFailed(values.GetCompensationValue(band, index, &value));
      AppendWord(record, ToFixedPoint(value, kFractionBits));
    }
  }
  for (const long band : kBandsOfRecord) {
    long threshold = 0, channel = 0;
    ThrowIfFailed(values.GetPclTresholdValue(band, &threshold));
    ThrowIfFailed(values.GetMidChannelNumber(band, &channel));
    AppendWord(record, ChannelWord(channel, threshold));
  }
  return record;
}

}  // namespace

class CAntennaPowerReduction final
    : public com::Implements<IAntennaPowerReduction, IAntennaDependentTxChannelCompensation,
                             CProductApiFeature<CAntennaPowerReduction>> {
 public:
  STDMETHODIMP CreateReductionValues(IAntennaPowerReductionValues** values) override {
    return Guarded("CAntennaPowerReduction::CreateReductionValues",
                   [&] { return CreateObject<CAntennaPowerReductionValues>(values); });
  }

  STDMETHODIMP WriteAntennaPowerReductionValues(IAntennaPowerReductionValues* values) override {
    return Guarded("CAntennaPowerReduction::WriteAntennaPowerReductionValues",
                   [&] { Write(kReductionRecord, ReductionRecord, values); });
  }

  STDMETHODIMP CreateAntennaDependentTxChannelCompensationValues(
      IAntennaDependentTxChannelCompensationValues** values) override {
    return Guarded("CAntennaPowerReduction::CreateAntennaDependentTxChannelCompensationValues",
                   [&] { return CreateObject<CAntennaDependentTxChannelCompensationValues>(values); });
  }

  STDMETHODIMP WriteAntennaDependentTxChannelCompensationValues(
      IAntennaDependentTxChannelCompensationValues* values) override {
    return Guarded("CAntennaPowerReduction::WriteAntennaDependentTxChannelCompensationValues",
                   [&] { Write(kCompensationRecord, CompensationRecord, values); });
  }

 private:
  void Write(uint32_t recordIndex, auto recordOf, auto* values) {
    ThrowIfFalse(values, kNullArgument);
    CPermanentMemory(*this, recordIndex).WriteRecord(recordOf(*values));
  }
};

KW_CREATABLE(CAntennaPowerReduction, AntennaPowerReduction);
KW_CREATABLE(CAntennaPowerReductionValues, AntennaPowerReductionValues);
KW_CREATABLE(CAntennaDependentTxChannelCompensationValues, AntennaDependentTxChannelCompensationValues);

}  // namespace antennapowerreduction
