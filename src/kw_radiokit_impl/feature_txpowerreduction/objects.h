#pragma once

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_txpowerreduction/errors.h"
#include "kw_radiokit_impl/feature_txpowerreduction/txpowerreduction_idl.h"
#include "kw_radiokit_impl/txtuning/power_reduction_objects.h"
#include "kw_radiokit_impl/txtuning/run.h"

namespace txpowerreduction {

using namespace txtuning;

inline constexpr PropertyRules kPropertyRules{.nullPointer = Reported(kNullArgument),
                                              .outOfRange = Reported(kOutOfRange)};

constexpr long kDefaultHspaBand = 23;

// Serves a GSM or a WCDMA band: its interfaces are views on the same fields.
class CPowerReductionValue final
    : public PowerReductionValue<kPropertyRules, ITxPowerReductionValue, IGsmTxPowerReductionValue,
                                 IWcdmaTxPowerReductionValue> {
 public:
  void FinalConstruct() override { const CTraceScope trace(Log(), "CPowerReductionValue::FinalConstruct"); }

  KW_PROPERTY(long, Property1, 0, kAnyButNotSet);
};

class CPowerReductionValues final : public TracedCollection<ITxPowerReductionValues, ITxPowerReductionValue> {
 public:
  STDMETHODIMP Add(ITxPowerReductionValue* item) override {
    return AddAs("CPowerReductionValues::Add", item);
  }
};

class CPowerReductionResultData final
    : public PowerReductionResultData<kPropertyRules, IGsmTxPowerReductionResultData> {
 public:
  void FinalConstruct() override {
    const CTraceScope trace(Log(), "CPowerReductionResultData::FinalConstruct");
  }
};

class CPowerReductionResult final
    : public PowerReductionResult<kPropertyRules, CPowerReductionResultData, ITxPowerReductionResult,
                                  IGsmTxPowerReductionResult, IWcdmaTxPowerReductionResult> {};

class CPowerReductionResults final
    : public RunResults<kPropertyRules, ITxPowerReductionResults, ITxPowerReductionResult> {
 public:
  CPowerReductionResults() : RunResults("CPowerReductionResults::Add") {}
};

class CHspaPowerReductionValue final
    : public com::Implements<ITxHspaMaxPowerReductionValue, CDiagnosticLogClientLite> {
 public:
  void FinalConstruct() override {
    const CTraceScope trace(Log(), "CHspaPowerReductionValue::FinalConstruct");
  }

  KW_READ_ONLY(long, Band, kDefaultHspaBand);
  STDMETHODIMP put_Band(long band) override {
    if (kGsmBands.Contains(band)) return property::Refuse(Reported(kGsmBandForHspa));
    return property::Put(kPropertyRules, Band, band, kAnyButNotSet);
  }
  KW_PROPERTY(double, Value1, 0.0);
  KW_PROPERTY(double, Value2, 0.0);
};

class CHspaPowerReductionValues final
    : public TracedCollection<ITxHspaMaxPowerReductionValues, ITxHspaMaxPowerReductionValue> {
 public:
  STDMETHODIMP Add(ITxHspaMaxPowerReductionValue* item) override {
    return AddAs("CHspaPowerReductionValues::Add", item);
  }
};

class CHspaPowerReductionResult final
    : public com::Implements<ITxHspaMaxPowerReductionResult, CDiagnosticLogClientLite> {
 public:
  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY(long, Band, kDefaultGsmBand);
  KW_READ_ONLY(double, Value1);
  KW_READ_ONLY(double, Value2);
};

class CHspaPowerReductionResults final
    : public RunResults<kPropertyRules, ITxHspaMaxPowerReductionResults, ITxHspaMaxPowerReductionResult> {
 public:
  CHspaPowerReductionResults() : RunResults("CHspaPowerReductionResults::Add") {}
};

}  // namespace txpowerreduction
