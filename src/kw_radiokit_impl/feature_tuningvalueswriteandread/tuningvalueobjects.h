#pragma once

// The values, read requests and results that host and feature exchange, and their collections.

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_tuningvalueswriteandread/errors.h"
#include "kw_radiokit_impl/feature_tuningvalueswriteandread/tuningvalueswriteandread_idl.h"
#include "kw_radiokit_impl/feature_tuningvalueswriteandread/valuelist.h"

namespace tuningvalues {

constexpr PropertyRules kPropertyRules{.nullPointer = Reported(kBadArgument), .emptyArrayIsNull = true};
constexpr PropertyRules kRftsResultRules{.nullPointer = Reported(kRftsBadArgument), .emptyArrayIsNull = true};

// The three classes with com::NoDispatch have always refused IDispatch; hosts use the dual interface itself.

class CTuningValues final : public com::Implements<ITuningValues, com::NoDispatch, CDiagnosticLogClientLite> {
 public:
  void FinalConstruct() override { const CTraceScope trace(Log(), "CTuningValues::FinalConstruct"); }

  KW_PROPERTY(long, TuningId, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_READ_ONLY_ARRAY(long, Values);
  KW_PROPERTY(long, Property4, 0);

  STDMETHODIMP put_Values(SAFEARRAY** array) override {
    return Guarded([&] {
      ThrowIfFalse(array, kPropertyRules.nullPointer);
      Values = SafeArrayLongToVector(*array);
    });
  }
};

class CTuningValuesRead final
    : public com::Implements<ITuningValuesRead, com::NoDispatch, CDiagnosticLogClientLite> {
 public:
  void FinalConstruct() override { const CTraceScope trace(Log(), "CTuningValuesRead::FinalConstruct"); }

  KW_PROPERTY(long, TuningId, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
};

class CTuningValuesResult final : public com::Implements<ITuningValuesResult, CDiagnosticLogClientLite> {
 public:
  KW_PROPERTY(long, Property1, 0);
};

// What the RF test server's answers to a step start with.
template <class... Listed>
class CStepResult : public com::Implements<Listed..., CDiagnosticLogClientLite> {
 public:
  static constexpr PropertyRules kPropertyRules = kRftsResultRules;

  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY(long, Property2);
};

class CTuningValuesWriteResult final : public CStepResult<ITuningValuesWriteResult> {};

class CTuningValuesReadResult final : public CStepResult<ITuningValuesReadResult, com::NoDispatch> {
 public:
  void FinalConstruct() override {
    const CTraceScope trace(Log(), "CTuningValuesReadResult::FinalConstruct");
  }

  KW_READ_ONLY_ARRAY(long, Values);
};

class CTuningValuesCollection final : public TracedCollection<ITuningValuesCollection, ITuningValues> {
 public:
  STDMETHODIMP AddTuningValues(ITuningValues* values) override {
    return AddAs("CTuningValuesCollection::AddTuningValues", values);
  }
  KW_READ_ONLY(long, Status);
};

class CTuningValuesReadCollection final
    : public TracedCollection<ITuningValuesReadCollection, ITuningValuesRead> {
 public:
  STDMETHODIMP AddTuningReadValues(ITuningValuesRead* read) override {
    return AddAs("CTuningValuesReadCollection::AddTuningReadValues", read);
  }
};

class CRftsTuningValuesCollection final
    : public TracedCollection<IRftsTuningValuesCollection, ITuningValues> {
 public:
  STDMETHODIMP AddTuningValues(ITuningValues* values) override {
    return AddAs("CRftsTuningValuesCollection::AddTuningValues", values);
  }
  KW_PROPERTY(long, SequenceParameter, 0);
};

class CRftsTuningValuesReadCollection final
    : public TracedCollection<IRftsTuningValuesReadCollection, ITuningValuesRead> {
 public:
  STDMETHODIMP AddTuningReadValues(ITuningValuesRead* read) override {
    return AddAs("CRftsTuningValuesReadCollection::AddTuningReadValues", read);
  }
  KW_PROPERTY(long, SequenceParameter, 0);
};

class CTuningValuesResults final : public TracedCollection<ITuningValuesResults, ITuningValuesResult> {
 public:
  HRESULT Add(ITuningValuesResult* result) { return AddAs("CTuningValuesResults::Add", result); }
  KW_READ_ONLY(long, Status);
};

template <class ICollection, class IItem>
class CSequenceResults : public TracedCollection<ICollection, IItem> {
 public:
  static constexpr PropertyRules kPropertyRules = kRftsResultRules;

  KW_READ_ONLY(long, Status);
  KW_READ_ONLY(long, SequenceParameter);
};

class CTuningValuesWriteResults final
    : public CSequenceResults<ITuningValuesWriteResults, ITuningValuesWriteResult> {
 public:
  HRESULT Add(ITuningValuesWriteResult* result) { return AddAs("CTuningValuesWriteResults::Add", result); }
};

class CTuningValuesReadResults final
    : public CSequenceResults<ITuningValuesReadResults, ITuningValuesReadResult> {
 public:
  HRESULT Add(ITuningValuesReadResult* result) { return AddAs("CTuningValuesReadResults::Add", result); }
};

}  // namespace tuningvalues
