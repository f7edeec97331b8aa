// Measures the battery voltage at the transmitter, and keeps its tuning value in the phone.

#include "kw_radiokit_impl/feature_hidden_permanentmemory/calibrationfeature.h"
#include "kw_radiokit_impl/feature_rftxvbat/errors.h"
#include "kw_radiokit_impl/feature_rftxvbat/rftxvbat_idl.h"

namespace rftxvbat {

class CRfTxVbat final : public permanentmemory::CCalibrationFeature<CRfTxVbat, IRfTxVbat> {
 public:
  static constexpr permanentmemory::Calibration kCalibration{
      .recordIndex = 12,
      .recordSize = 2,
      .valueOffset = 0,
      .measurementType = 2,
      .measurementErrors = DspTestStatusMap(kStatus1, kStatus2, kStatus3, kStatus255, kOtherStatus),
      .fromAdc = [](uint16_t adcValue) -> long { return adcValue; },
  };
};

KW_CREATABLE(CRfTxVbat, RfTxVbat);

}  // namespace rftxvbat
