// Measures the phone's temperature, and keeps the sensor's calibration value in the phone.

#include "com/event_source.h"
#include "kw_productinformation_clientimpl/kw_productdetectionclient.h"
#include "kw_radiokit_impl/feature_commontemperaturesensorcalibration/commontemperaturesensorcalibration_idl.h"
#include "kw_radiokit_impl/feature_commontemperaturesensorcalibration/errors.h"
#include "kw_radiokit_impl/feature_hidden_permanentmemory/calibrationfeature.h"

namespace commontemperaturesensorcalibration {

constexpr long kAdcValueAtZero = 626;

class CCommonTemperatureSensorCalibration final
    : public permanentmemory::CCalibrationFeature<
          CCommonTemperatureSensorCalibration, ICommonTemperatureSensorCalibration, com::EmptyEventSource,
          CProductDetectionClientImpl<CCommonTemperatureSensorCalibration>> {
 public:
  static constexpr permanentmemory::Calibration kCalibration{
      .recordIndex = 24,
      .recordSize = 84,
      .valueOffset = 38,
      .measurementType = 0,
      .measurementErrors = DspTestStatusMap(kStatus1, kStatus2, kStatus3, kStatus255, kOtherStatus),
      .fromAdc = [](uint16_t adcValue) { return kAdcValueAtZero - adcValue; },
  };

  STDMETHODIMP Reserved1() override { return S_OK; }
  STDMETHODIMP Reserved2() override { return S_OK; }

 private:
  // Hosts see the subscription, although its events change nothing here.
  void OnFeatureInitialize() override { GetProductDetection(); }
};

KW_CREATABLE(CCommonTemperatureSensorCalibration, CommonTemperatureSensorCalibration);

}  // namespace commontemperaturesensorcalibration
