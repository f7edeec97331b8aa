#pragma once

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_powersequence/errors.h"
#include "kw_radiokit_impl/feature_powersequence/powersequence_idl.h"

namespace powersequence {

constexpr PropertyRules kPropertyRules{.nullPointer = Bare(kNullArgument)};

// A collection whose Add leaves a trace record under the name that it is given.
template <class ICollection, class IItem>
class SequenceCollection : public TracedCollection<ICollection, IItem> {
 public:
  // A method of the interface for parameters; for results it is ours alone.
  STDMETHODIMP Add(IItem* item) { return this->AddAs(addTrace_, item); }

 protected:
  explicit SequenceCollection(const char* addTrace) : addTrace_(addTrace) {}

 private:
  const char* const addTrace_;
};

template <class ICollection, class IItem>
class ParameterCollection : public SequenceCollection<ICollection, IItem> {
 public:
  void Clear() {
    this->Guarded(clearTrace_, [&] { this->RemoveAll(); });
  }

 protected:
  ParameterCollection(const char* addTrace, const char* clearTrace)
      : SequenceCollection<ICollection, IItem>(addTrace), clearTrace_(clearTrace) {}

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
    : public SequenceCollection<IPowerSequenceMeasurements, IPowerSequenceMeasurement> {
 public:
  CPowerSequenceMeasurements() : SequenceCollection("CPowerSequenceMeasurements::Add") {}
};

class CPowerSequenceCalibrationResult final : public BurstOutcome<IPowerSequenceCalibrationResult> {};

class CPowerSequenceCalibrationResults final
    : public SequenceCollection<IPowerSequenceCalibrationResults, IPowerSequenceCalibrationResult> {
 public:
  CPowerSequenceCalibrationResults() : SequenceCollection("CPowerSequenceCalibrationResults::Add") {}
};

// Band responses

class CPowerSequenceBandResponseData final : public com::Implements<IPowerSequenceBandResponseData> {
 public:
  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY(double, Value1);
  KW_READ_ONLY(double, Value2);
};

class CPowerSequenceBandResponseCalResult final
    : public SequenceCollection<IPowerSequenceBandResponseCalResult, IPowerSequenceBandResponseData> {
 public:
  CPowerSequenceBandResponseCalResult() : SequenceCollection("CPowerSequenceBandResponseCalResult::Add") {}

  KW_READ_ONLY(long, Band);
};

class CPowerSequenceBandResponseCalResults final
    : public SequenceCollection<IPowerSequenceBandResponseCalResults, IPowerSequenceBandResponseCalResult> {
 public:
  CPowerSequenceBandResponseCalResults() : SequenceCollection("CPowerSequenceBandResponseCalResults::Add") {}
};

class CPowerSequenceKetro2BandResponseCalResult final
    : public SequenceCollection<IPowerSequenceKetro2BandResponseCalResult, IPowerSequenceBandResponseData> {
 public:
  CPowerSequenceKetro2BandResponseCalResult()
      : SequenceCollection("CPowerSequenceKetro2BandResponseCalResult::Add") {}

  KW_READ_ONLY(long, Band);
  KW_READ_ONLY(double, Value1);
  KW_READ_ONLY(double, Value2);
  KW_READ_ONLY(double, Value3);
};

class CPowerSequenceKetro2BandResponseCalResults final
    : public SequenceCollection<IPowerSequenceKetro2BandResponseCalResults,
                                IPowerSequenceKetro2BandResponseCalResult> {
 public:
  CPowerSequenceKetro2BandResponseCalResults()
      : SequenceCollection("CPowerSequenceKetro2BandResponseCalResults::Add") {}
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
    : public SequenceCollection<IPowerSequencePaCompressionResults, IPowerSequencePaCompressionResult> {
 public:
  CPowerSequencePaCompressionResults() : SequenceCollection("CPowerSequencePaCompressionResults::Add") {}
};

}  // namespace powersequence
