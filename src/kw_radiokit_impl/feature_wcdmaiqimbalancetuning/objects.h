#pragma once

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_wcdmaiqimbalancetuning/errors.h"
#include "kw_radiokit_impl/feature_wcdmaiqimbalancetuning/wcdmaiqimbalancetuning_idl.h"

namespace wcdmaiqimbalancetuning {

constexpr PropertyRules kPropertyRules{.nullPointer = Reported(E_FAIL), .outOfRange = Reported(kOutOfRange)};

class CWcdmaIqImbalanceTuningParam final : public com::Implements<IWcdmaIqImbalanceTuningParam> {
 public:
  KW_PROPERTY(long, Band, kWcdmaBands.first);
  KW_PROPERTY(long, Property1, 0, InRange(0, UINT16_MAX));
};

class CWcdmaIqImbalanceTuningParams final
    : public TracedCollection<IWcdmaIqImbalanceTuningParams, IWcdmaIqImbalanceTuningParam> {
 public:
  static constexpr PropertyRules kPropertyRules{.nullPointer = Reported(kNullArgument),
                                                .outOfRange = Reported(kOutOfRange)};

  STDMETHODIMP Add(IWcdmaIqImbalanceTuningParam* item) override {
    return AddAs("CWcdmaIqImbalanceTuningParams::Add", item);
  }
  KW_PROPERTY(long, Property1, 0, InRange(-1000, 1000));
};

class CWcdmaIqImbalanceTuningResult final : public com::Implements<IWcdmaIqImbalanceTuningResult> {
 public:
  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY(long, Band);
  KW_READ_ONLY(double, Value1);
  KW_READ_ONLY(double, Value2);
  KW_READ_ONLY(double, Value3);
  KW_READ_ONLY(double, Value4);
  KW_READ_ONLY(double, Value5);
};

class CWcdmaIqImbalanceTuningResults final
    : public TracedCollection<IWcdmaIqImbalanceTuningResults, IWcdmaIqImbalanceTuningResult> {
 public:
  KW_READ_ONLY(long, Status);

  void Add(const com::Ptr<IWcdmaIqImbalanceTuningResult>& item) {
    Traced("CWcdmaIqImbalanceTuningResults::Add", [&] { Append(item); });
  }
};

}  // namespace wcdmaiqimbalancetuning
