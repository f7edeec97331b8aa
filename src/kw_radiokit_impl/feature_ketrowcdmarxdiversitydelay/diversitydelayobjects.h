#pragma once

#include "kw_common/feature.h"
#include "kw_radiokit_impl/core/component_errors.h"
#include "kw_radiokit_impl/feature_ketrowcdmarxdiversitydelay/wcdmarxdiversitydelay_idl.h"

namespace ketrowcdmarxdiversitydelay {

constexpr Failure kNullArgument = Bare(kWcdmaTuningBadArgument);
constexpr PropertyRules kPropertyRules{.nullPointer = kNullArgument};

constexpr size_t kValuesPerBand = 5;

class CWcdmaRxDiversityDelayParameters final
    : public com::Implements<IWcdmaRxDiversityDelayParameters, CDiagnosticLogClientLite> {
 public:
  struct Entry {
    long band;
    std::vector<long> values;
  };

  KW_PROPERTY(long, Property1, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);

  STDMETHODIMP AddDiversityData(long band, SAFEARRAY** values) override {
    return Guarded("CWcdmaRxDiversityDelayParameters::AddDiversityData", [&] {
      Entry entry{band, ArrayArgument<long>(values, kNullArgument)};
      entry.values.resize(kValuesPerBand);
      entries_.push_back(std::move(entry));
    });
  }

  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

class CWcdmaRxDiversityDelayResult final
    : public com::Implements<IWcdmaRxDiversityDelayResult, CDiagnosticLogClientLite> {
 public:
  KW_READ_ONLY(long, Band);
  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY_ARRAY(long, Values);
};

class CWcdmaRxDiversityDelayResults final
    : public com::Implements<com::Collection<IWcdmaRxDiversityDelayResults, IWcdmaRxDiversityDelayResult>,
                             CDiagnosticLogClientLite> {
 public:
  KW_READ_ONLY(long, Property1);
};

}  // namespace ketrowcdmarxdiversitydelay
