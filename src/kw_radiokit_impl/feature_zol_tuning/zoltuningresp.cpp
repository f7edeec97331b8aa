#include "kw_radiokit_impl/feature_zol_tuning/zoltuningresp.h"

#include "kw_radiokit_impl/feature_zol_tuning/device_responses.h"
#include "kw_radiokit_impl/feature_zol_tuning/eutran_responses.h"
#include "kw_radiokit_impl/feature_zol_tuning/gsm_responses.h"
#include "kw_radiokit_impl/feature_zol_tuning/gsm_rx_calibration_response.h"
#include "kw_radiokit_impl/feature_zol_tuning/pmm_response.h"
#include "kw_radiokit_impl/feature_zol_tuning/wcdma_responses.h"

namespace zol_tuning {
namespace {

// The interface that all kinds share.
class CZolTuningRespForwardingShim : public com::Dual<IZolTuningResp>, public CZolTuningRespRawData {
 public:
  STDMETHODIMP get_ResponseKind(long* kind) final { return GetKind(GetResponseKind(), kind); }

  STDMETHODIMP get_RawData(SAFEARRAY** array) final {
    return Guarded([&] {
      ClearOut(array, kPropertyRules.nullPointer);
      const ByteView bytes = GetRawBytes();
      *array = com::SafeArray(std::vector<long>(bytes.begin(), bytes.end())).Detach();
    });
  }
};

template <class... Shim>
class ResponseWithShims final : public com::Implements<CZolTuningRespForwardingShim, Shim...> {
 public:
  explicit ResponseWithShims(const SubBlock& subBlock)
      : bytes_(subBlock.All().begin(), subBlock.All().end()), kind_(KindOf(subBlock.id)) {}

 private:
  static Resp KindOf(uint16_t subBlockId) {
    for (const auto& [id, kind] : {std::pair(Shim::kSubBlockId, Shim::kKind)...}) {
      if (id == subBlockId) return kind;
    }
    return Resp::kUnknown;
  }

  ByteView GetRawBytes() const override { return bytes_; }
  Resp GetResponseKind() const override { return kind_; }
  com::SlimLock& DecodingLock() override { return lock_; }

  const Bytes bytes_;
  const Resp kind_;
  com::SlimLock lock_;
};

using CZolTuningResp = ResponseWithShims<
    CZolTuningGsmRxCalibrationRespForwardingShim, CZolTuningGsmTxCalibrationRespForwardingShim,
    CZolTuningGsmRxSyncRespForwardingShim, CZolTuningWcdmaRxCalibrationRespForwardingShim,
    CZolTuningWcdmaTxTuningRespForwardingShim, CZolTuningWcdmaTxControlRespForwardingShim,
    CZolTuningWcdmaRxCalibrationRespForwardingShim2, CZolTuningPmmPowerValuesRespForwardingShim,
    CZolAfcMeasureAndAdjustRespForwardingShim, CZolAfcTuningRespForwardingShim,
    CZolWcdmaRxDiversityDelayRespForwardingShim, CZolWcdmaTxPowerRespForwardingShim,
    CZolWcdmaIqImbalanceRespForwardingShim, CZolEutranTxPowerRespForwardingShim,
    CZolTuningEutranTxControlRespForwardingShim, CZolEutranRxSequenceRespForwardingShim,
    CZolTuningGsmTxCalibrationParameterRespForwardingShim, CZolTuningWcdmaTxBandfilterRespForwardingShim,
    CZolTuningWcdmaRxExtendedSequenceRespForwardingShim, CZolTuningRficSelfCalibrationRespForwardingShim,
    CZolSystemInitRespForwardingShim>;

}  // namespace

com::Ptr<IZolTuningResp> MakeResponse(const SubBlock& subBlock) {
  return com::Make<CZolTuningResp>(subBlock).As<IZolTuningResp>();
}

}  // namespace zol_tuning
