#pragma once

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_eutrantxiqselftuning/errors.h"
#include "kw_radiokit_impl/feature_eutrantxiqselftuning/eutrantxiqselftuning_idl.h"

namespace eutrantxiqselftuning {

constexpr PropertyRules kPropertyRules{.nullPointer = Reported(kNullArgument)};

// Hosts rely on negative values being taken, and on the default being sent though it cannot be set.
constexpr bool IsValidProperty1(long value) { return value <= 7 && value != 0; }

class CEutranTxIqSelfTuningParam final
    : public com::Implements<IEutranTxIqSelfTuningParam, CDiagnosticLogClientLite> {
 public:
  void FinalConstruct() override {
    const CTraceScope trace(Log(), "CEutranTxIqSelfTuningParam::FinalConstruct");
  }

  KW_PROPERTY(long, Property1, 0, Where(IsValidProperty1).Else(Reported(kBadProperty1)));
  KW_PROPERTY(long, Band, kEutranBands.first,
              InRange(kEutranBands.first, kEutranBands.last).Else(Reported(kBadBand)));
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 1, InRange(1, 3).Else(Reported(kBadProperty3)));
  KW_PROPERTY(double, Value1, 0.0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(long, Property5, 0);
  KW_PROPERTY(long, Property6, 0);
};

template <class I>
class Correction : public com::Implements<I, CDiagnosticLogClientLite> {
 public:
  KW_PROPERTY(long, Property1, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(long, Property5, 0);
};

// An amplitude or a phase correction.
class CTxIqSelfTuningResult final : public Correction<ITxIqSelfTuningResult> {};

class CEutranTxIqSelfTuningDcOffsetResult final : public Correction<ITxIqSelfTuningDcOffsetResult> {
 public:
  KW_PROPERTY(long, Property6, 0);
};

class CEutranTxIqSelfTuningResult final
    : public com::Implements<IEutranTxIqSelfTuningResult, CDiagnosticLogClientLite> {
 public:
  explicit CEutranTxIqSelfTuningResult(long number) : Property1(number) {}

  KW_PROPERTY(long, Property1, 0);

  STDMETHODIMP get_DcResult(ITxIqSelfTuningDcOffsetResult** result) override {
    return GetCorrection("CEutranTxIqSelfTuningResult::get_DcResult", result, dc_);
  }
  STDMETHODIMP get_AmplitudeResult(ITxIqSelfTuningResult** result) override {
    return GetCorrection("CEutranTxIqSelfTuningResult::get_AmplitudeResult", result, amplitude_);
  }
  STDMETHODIMP get_PhaseResult(ITxIqSelfTuningResult** result) override {
    return GetCorrection("CEutranTxIqSelfTuningResult::get_PhaseResult", result, phase_);
  }

  // Each makes its correction at most once.
  CEutranTxIqSelfTuningDcOffsetResult& CreateDcResult() { return Ensure(dc_); }
  CTxIqSelfTuningResult& CreateAmplitudeResult() { return Ensure(amplitude_); }
  CTxIqSelfTuningResult& CreatePhaseResult() { return Ensure(phase_); }

 private:
  template <class I, class T>
  HRESULT GetCorrection(const char* traceName, I** result, const com::Ptr<T>& correction) const {
    return Guarded(traceName, [&] { return property::GetChild(kPropertyRules, result, correction); });
  }

  template <class T>
  static T& Ensure(com::Ptr<T>& correction) {
    if (!correction) correction = com::Make<T>();
    return *correction;
  }

  com::Ptr<CEutranTxIqSelfTuningDcOffsetResult> dc_;
  com::Ptr<CTxIqSelfTuningResult> amplitude_;
  com::Ptr<CTxIqSelfTuningResult> phase_;
};

class CEutranTxIqSelfTuningResults final
    : public com::Implements<com::Collection<IEutranTxIqSelfTuningResults, IEutranTxIqSelfTuningResult>,
                             CDiagnosticLogClientLite> {};

}  // namespace eutrantxiqselftuning
