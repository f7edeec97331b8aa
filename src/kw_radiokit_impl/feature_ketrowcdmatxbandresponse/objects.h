#pragma once

#include <optional>

#include "kw_common/feature.h"
#include "kw_radiokit_impl/core/component_errors.h"
#include "kw_radiokit_impl/feature_ketrowcdmatxbandresponse/calculation.h"
#include "kw_radiokit_impl/feature_ketrowcdmatxbandresponse/ketrowcdmatxbandresponse_idl.h"

namespace ketrowcdmatxbandresponse {

// This feature's failures come without error information.
constexpr Failure kBadArgument = Bare(kWcdmaTuningBadArgument);
constexpr Failure kFailed = Bare(E_FAIL);

constexpr PropertyRules kPropertyRules{.nullPointer = kBadArgument};

class CKetroWcdmaTxBandResponseBurstParameters final
    : public com::Implements<IKetroWcdmaTxBandResponseBurstParameters> {
 public:
  KW_PROPERTY(long, Band, kWcdmaBands.first);
  KW_PROPERTY(long, Property1, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(double, Value1, 0.0);
  KW_READ_ONLY(double, Value2);
  KW_READ_ONLY(double, Value3);

  long StepValue(size_t step) const { return std::array{Property1, Property2, Property3}[PairOf(step)]; }

  std::optional<BandData> bandData;  // nothing until it is read from the phone
};

class CKetroWcdmaTxBandResponseMeasurements final
    : public com::Implements<IKetroWcdmaTxBandResponseMeasurements> {
 public:
  KW_INDEXED_PROPERTY(double, Value1, kStepCount);
  KW_INDEXED_PROPERTY(double, Value2, kStepCount);
};

class CKetroWcdmaTxBandResponseResults final : public com::Implements<IKetroWcdmaTxBandResponseResults> {
 public:
  STDMETHODIMP get_Value1(long index, double* value) override {
    return property::GetAt(kPropertyRules, value, Value1, index);
  }
  STDMETHODIMP get_Value2(long index, double* value) override {
    return property::GetAt(kPropertyRules, value, Value2, index);
  }

  PerPair Value1{};
  PerPair Value2{};
};

}  // namespace ketrowcdmatxbandresponse
