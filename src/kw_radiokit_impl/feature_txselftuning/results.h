#pragma once

// What the runs hand out.

#include "kw_radiokit_impl/feature_txselftuning/common.h"

namespace txselftuning {

class CTxSelfTuningResult final : public com::Implements<ITxSelfTuningResult> {
 public:
  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY(double, Value1);
};

class CTxSelfTuningResults final : public TracedCollection<ITxSelfTuningResults, ITxSelfTuningResult> {
 public:
  KW_READ_ONLY(long, Band, kWcdmaBands.first);
  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY(double, Value1);

  void Add(const com::Ptr<ITxSelfTuningResult>& item) { AppendAs("CTxSelfTuningResults::Add", item); }
};

class CTxSelfTuningResultsCollection final
    : public RunResults<kPropertyRules, ITxSelfTuningResultsCollection, ITxSelfTuningResults> {
 public:
  CTxSelfTuningResultsCollection() : RunResults("CTxSelfTuningResultsCollection::Add") {}
};

class CTxSelfTuningGsmPowerReductionResultData final
    : public PowerReductionResultData<kPropertyRules, ITxSelfTuningGsmPowerReductionResultData> {
 public:
  void FinalConstruct() override {
    const CTraceScope trace(Log(), "CTxSelfTuningGsmPowerReductionResultData::FinalConstruct");
  }
};

class CTxSelfTuningGsmPowerReductionResult final
    : public PowerReductionResult<kPropertyRules, CTxSelfTuningGsmPowerReductionResultData,
                                  ITxSelfTuningGsmPowerReductionResult> {};

class CTxSelfTuningGsmPowerReductionResults final
    : public RunResults<kPropertyRules, ITxSelfTuningGsmPowerReductionResults,
                        ITxSelfTuningGsmPowerReductionResult> {
 public:
  CTxSelfTuningGsmPowerReductionResults() : RunResults("CTxSelfTuningGsmPowerReductionResults::Add") {}
};

}  // namespace txselftuning
