#pragma once

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_powersequence/errors.h"
#include "kw_radiokit_impl/feature_powersequence/powersequence_idl.h"

namespace powersequence {

constexpr PropertyRules kPropertyRules{.nullPointer = Bare(kNullArgument)};

// A collection that traces each addition.
template <class ICollection, class IItem>
class TracedCollection
    : public com::Implements<com::Collection<ICollection, IItem>, CDiagnosticLogClientLite> {
 public:
  // A method of the interface for parameters; for results it is ours alone.
  STDMETHODIMP Add(IItem* item) {
    return this->Guarded(addTrace_, [&] { this->Append(item); });
  }

 protected:
  explicit TracedCollection(const char* addTrace) : addTrace_(addTrace) {}

 private:
  const char* const addTrace_;
};

template <class ICollection, class IItem>
class ParameterCollection : public TracedCollection<ICollection, IItem> {
 public:
  void Clear() {
    this->Guarded(clearTrace_, [&] { this->RemoveAll(); });
  }

 protected:
  ParameterCollection(const char* addTrace, const char* clearTrace)
      : TracedCollection<ICollection, IItem>(addTrace), clearTrace_(clearTrace) {}

 private:
  const char* const clearTrace_;
};

// Bursts

class CPowerSequenceBurstParam final : public com::Implements<IPowerSequenceBurstParam> {
 public:
  KW_PROPERTY(long, Band, 2);
  KW_PROPERTY(long, Property1, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(double, Value1, 0.0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(double, Value2, 0.0);
  KW_PROPERTY(long, Flag, 0);
  KW_PROPERTY(long, Property5, 0);
};

class CPowerSequenceBurstParams final
    : public ParameterCollection<IPowerSequenceBurstParams, IPowerSequenceBurstParam> {
 public:
  CPowerSequenceBurstParams()
      : ParameterCollection("CPowerSequenceBurstParams::Add", "CPowerSequenceBurstParams::Clear") {}
};

template <class I>
class BurstFlags : public com::Implements<I> {
 public:
  KW_READ_ONLY(long, Flag1);
  KW_READ_ONLY(long, Flag2);
};

// What the phone tells of a burst, measured or calibrated.
template <class I>
class BurstOutcome : public BurstFlags<I> {
 public:
  // Unlike the flags, these answer a null pointer with a success code. Hosts rely on it.
  static constexpr PropertyRules kPropertyRules{.nullPointer = Bare(S_FALSE)};

  KW_READ_ONLY(long, Band, 2);
  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY(double, Value1);
  KW_READ_ONLY(double, Value2);
};

class CPowerSequenceMeasurement final : public BurstOutcome<IPowerSequenceMeasurement> {
 public:
  KW_PROPERTY(double, Value3, 0.0);
};

class CPowerSequenceMeasurements final
    : public TracedCollection<IPowerSequenceMeasurements, IPowerSequenceMeasurement> {
 public:
  CPowerSequenceMeasurements() : TracedCollection("CPowerSequenceMeasurements::Add") {}
};

class CPowerSequenceCalibrationResult final : public BurstOutcome<IPowerSequenceCalibrationResult> {};

class CPowerSequenceCalibrationResults final
    : public TracedCollection<IPowerSequenceCalibrationResults, IPowerSequenceCalibrationResult> {
 public:
  CPowerSequenceCalibrationResults() : TracedCollection("CPowerSequenceCalibrationResults::Add") {}
};

// Band responses

class CPowerSequenceBandResponseData final : public com::Implements<IPowerSequenceBandResponseData> {
 public:
  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY(double, Value1);
  KW_READ_ONLY(double, Value2);
};

class CPowerSequenceBandResponseCalResult final
    : public TracedCollection<IPowerSequenceBandResponseCalResult, IPowerSequenceBandResponseData> {
 public:
  CPowerSequenceBandResponseCalResult() : TracedCollection("CPowerSequenceBandResponseCalResult::Add") {}

  KW_READ_ONLY(long, Band);
};

class CPowerSequenceBandResponseCalResults final
    : public TracedCollection<IPowerSequenceBandResponseCalResults, IPowerSequenceBandResponseCalResult> {
 public:
  CPowerSequenceBandResponseCalResults() : TracedCollection("CPowerSequenceBandResponseCalResults::Add") {}
};

class CPowerSequenceKetro2BandResponseCalResult final
    : public TracedCollection<IPowerSequenceKetro2BandResponseCalResult, IPowerSequenceBandResponseData> {
 public:
  CPowerSequenceKetro2BandResponseCalResult()
      : TracedCollection("CPowerSequenceKetro2BandResponseCalResult::Add") {}

  KW_READ_ONLY(long, Band);
  KW_READ_ONLY(double, Value1);
  KW_READ_ONLY(double, Value2);
  KW_READ_ONLY(double, Value3);
};

class CPowerSequenceKetro2BandResponseCalResults final
    : public TracedCollection<IPowerSequenceKetro2BandResponseCalResults,
                              IPowerSequenceKetro2BandResponseCalResult> {
 public:
  CPowerSequenceKetro2BandResponseCalResults()
      : TracedCollection("CPowerSequenceKetro2BandResponseCalResults::Add") {}
};

// PA compression

class CPowerSequencePaCompressionParam final : public com::Implements<IPowerSequencePaCompressionParam> {
 public:
  static constexpr PropertyRules kPropertyRules{.nullPointer = Reported(kNullArgument),
                                                .outOfRange = Reported(kNotGsmBand)};

  KW_PROPERTY(long, Band, 2, InRange(kGsmBands.first, kGsmBands.last));
  KW_PROPERTY(long, Property1, 37);
  KW_PROPERTY(long, Property2, 1);
  KW_PROPERTY(double, Value1, 10.0);
  KW_PROPERTY(double, Value2, 3.0);
};

class CPowerSequencePaCompressionParams final
    : public ParameterCollection<IPowerSequencePaCompressionParams, IPowerSequencePaCompressionParam> {
 public:
  CPowerSequencePaCompressionParams()
      : ParameterCollection("CPowerSequencePaCompressionParams::Add",
                            "CPowerSequencePaCompressionParams::Clear") {}
};

class CPowerSequencePaCompressionResult final
    : public com::Implements<IPowerSequencePaCompressionResult, CDiagnosticLogClientLite> {
 public:
  KW_READ_ONLY(long, Band);
  KW_READ_ONLY(double, Value1);
  KW_READ_ONLY(double, Value2);
  KW_READ_ONLY(long, Property1);
};

class CPowerSequencePaCompressionResults final
    : public TracedCollection<IPowerSequencePaCompressionResults, IPowerSequencePaCompressionResult> {
 public:
  CPowerSequencePaCompressionResults() : TracedCollection("CPowerSequencePaCompressionResults::Add") {}
};

}  // namespace powersequence
