#pragma once

#include "kw_common/feature.h"
#include "kw_common/frames/dsp_test_status.h"
#include "kw_radiokit_impl/feature_hidden_permanentmemory/permanentmemory.h"

namespace permanentmemory {

// A quantity that the phone measures with its ADC, and whose calibration value is 16 bits of a record.
struct Calibration {
  // Gives kRecordMissing, and 0, while the record does not exist.
  HRESULT Read(CPhoneClient& feature, long* value) const noexcept;
  // Leaves the rest of the record as it is: that belongs to others.
  HRESULT Write(CPhoneClient& feature, long value) const noexcept;
  HRESULT Measure(CPhoneClient& feature, long* value) const noexcept;

  uint32_t recordIndex;
  uint32_t recordSize;
  size_t valueOffset;
  uint8_t measurementType;
  StatusMap measurementErrors;
  long (*fromAdc)(uint16_t adcValue);
};

// The feature T with the interface I and any further parts. T has a `kCalibration`.
template <class T, class I, class... Parts>
class CCalibrationFeature : public com::Implements<I, CProductApiFeature<T>, Parts...> {
 public:
  STDMETHODIMP ReadCalibrationValue(long* value) final { return T::kCalibration.Read(*this, value); }
  STDMETHODIMP WriteCalibrationValue(long value) final { return T::kCalibration.Write(*this, value); }
  STDMETHODIMP Measure(long* value) final { return T::kCalibration.Measure(*this, value); }
};

}  // namespace permanentmemory
