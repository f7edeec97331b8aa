#pragma once

// What the host fills before a run.

#include "kw_radiokit_impl/feature_txselftuning/common.h"

namespace txselftuning {

// The host's numbers. Those in the phone's reply are the other way round.
constexpr long kWcdmaParameters = 1;
constexpr long kGsmParameters = 2;

class CTxSelfTuningGsmControlData final : public com::Implements<ITxSelfTuningGsmControlData> {
 public:
  KW_PROPERTY(long, Property1, 0, InRange(0, 255));
  KW_PROPERTY(double, Value1, 0.0, InRange(-1024, 1024));
  KW_PROPERTY(VARIANT_BOOL, Flag, VARIANT_FALSE);
  KW_PROPERTY(double, Value2, 0.0);
  KW_PROPERTY(double, Value3, 0.0);
};

class CTxSelfTuningWcdmaControlData final : public com::Implements<ITxSelfTuningWcdmaControlData> {
 public:
  KW_PROPERTY(double, Value1, 0.0, kUnsigned16);
  KW_PROPERTY(double, Value2, 0.0, kUnsigned16);
};

class CTxSelfTuningGsmControlCollection final
    : public TracedCollection<ITxSelfTuningGsmControlCollection, ITxSelfTuningGsmControlData> {
 public:
  STDMETHODIMP CreateControlData(ITxSelfTuningGsmControlData** data) override {
    return CreateObject<CTxSelfTuningGsmControlData>(data);
  }
  STDMETHODIMP Add(ITxSelfTuningGsmControlData* item) override {
    return AddAs("CTxSelfTuningGsmControlCollection::Add", item);
  }
};

class CTxSelfTuningWcdmaControlCollection final
    : public TracedCollection<ITxSelfTuningWcdmaControlCollection, ITxSelfTuningWcdmaControlData> {
 public:
  STDMETHODIMP CreateControlData(ITxSelfTuningWcdmaControlData** data) override {
    return CreateObject<CTxSelfTuningWcdmaControlData>(data);
  }
  STDMETHODIMP Add(ITxSelfTuningWcdmaControlData* item) override {
    return AddAs("CTxSelfTuningWcdmaControlCollection::Add", item);
  }
};

// Its three interfaces are views on the same fields.
class CTxSelfTuningParameters final
    : public com::Implements<ITxSelfTuningParameters, ITxSelfTuningGsmParameters,
                             ITxSelfTuningWcdmaParameters, CDiagnosticLogClientLite> {
 public:
  void FinalConstruct() override {
    const CTraceScope trace(Log(), "CTxSelfTuningParameters::FinalConstruct");
    gsmControls = MakeLogged<CTxSelfTuningGsmControlCollection>();
    wcdmaControls = MakeLogged<CTxSelfTuningWcdmaControlCollection>();
  }

  KW_READ_ONLY(long, System, kWcdmaParameters);
  KW_PROPERTY(long, Property1, 0, kUnsigned16);
  KW_PROPERTY(long, Band, kDefaultGsmBand, kAnyButNotSet);
  KW_PROPERTY(VARIANT_BOOL, Flag, VARIANT_FALSE);
  KW_PROPERTY(long, Property2, 0, InRange(10, 255));  // the default is sent, though it cannot be set
  KW_PROPERTY(double, Value1, 0.0, InRange(0, 8100));
  KW_PROPERTY(long, Property3, 0, kUnsigned16);
  KW_PROPERTY(long, Property4, 0, kUnsigned16);
  KW_PROPERTY(long, Property5, 0, AtMost(UINT16_MAX));
  KW_PROPERTY(long, Property6, 0, InRange(0, 15));
  KW_PROPERTY(long, Property7, 0, InRange(0, 15));

  STDMETHODIMP get_ControlCollection(ITxSelfTuningGsmControlCollection** controls) override {
    return property::GetChild(kPropertyRules, controls, gsmControls);
  }
  STDMETHODIMP get_ControlCollection(ITxSelfTuningWcdmaControlCollection** controls) override {
    return property::GetChild(kPropertyRules, controls, wcdmaControls);
  }

  HRESULT SetSystem(long system) { return property::Put(kPropertyRules, System, system, kAnyButNotSet); }

  com::Ptr<CTxSelfTuningGsmControlCollection> gsmControls;
  com::Ptr<CTxSelfTuningWcdmaControlCollection> wcdmaControls;
};

class CTxSelfTuningParametersCollection final
    : public com::Implements<com::Collection<ITxSelfTuningParametersCollection, ITxSelfTuningParameters>,
                             CProductApiFeatureLite<CTxSelfTuningParametersCollection>> {
 public:
  STDMETHODIMP Add(ITxSelfTuningParameters* item) override {
    return Guarded("CTxSelfTuningParametersCollection::Add", [&] { Append(item); });
  }
};

class CTxSelfTuningGsmPowerReductionValue final
    : public PowerReductionValue<kPropertyRules, ITxSelfTuningGsmPowerReductionValue> {
 public:
  void FinalConstruct() override {
    const CTraceScope trace(Log(), "CTxSelfTuningGsmPowerReductionValue::FinalConstruct");
  }
};

class CTxSelfTuningGsmPowerReductionValues final
    : public TracedCollection<ITxSelfTuningGsmPowerReductionValues, ITxSelfTuningGsmPowerReductionValue> {
 public:
  STDMETHODIMP Add(ITxSelfTuningGsmPowerReductionValue* item) override {
    return AddAs("CTxSelfTuningGsmPowerReductionValues::Add", item);
  }
};

}  // namespace txselftuning
