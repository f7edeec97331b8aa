#include "kw_radiokit_impl/feature_zol_tuning/zoltuningreq.h"

#include "kw_radiokit_impl/feature_zol_tuning/device_requests.h"
#include "kw_radiokit_impl/feature_zol_tuning/eutran_requests.h"
#include "kw_radiokit_impl/feature_zol_tuning/gsm_requests.h"
#include "kw_radiokit_impl/feature_zol_tuning/pmm_requests.h"
#include "kw_radiokit_impl/feature_zol_tuning/wcdma_requests.h"

namespace zol_tuning {
namespace {

// 0 for a type that is no integer of up to 32 bits.
size_t IntegerWidth(VARTYPE type) {
  static constexpr ValueMap kWidths{
      {{VT_I1, 1}, {VT_UI1, 1}, {VT_I2, 2}, {VT_UI2, 2}, {VT_I4, 4}, {VT_UI4, 4}, {VT_INT, 4}, {VT_UINT, 4}},
      0};
  return kWidths[type];
}

Bytes LowBytesOf(SAFEARRAY* integers) {
  const size_t width = IntegerWidth(com::VectorElementType(integers));
  ThrowIfFalse(width != 0 && width == integers->cbElements, Bare(E_INVALIDARG));
  const ByteView littleEndian(static_cast<const uint8_t*>(integers->pvData),
                              width * integers->rgsabound[0].cElements);
  Bytes low;
  for (size_t at = 0; at < littleEndian.size(); at += width) low.push_back(littleEndian[at]);
  return low;
}

// The interface that all kinds share, and the encoder of the kind whose bytes the host supplies.
class IZolTuningReqForwardingShim : public com::Dual<IZolTuningReq> {
 public:
  static constexpr Req kKind = Req::kRawBytes;

  STDMETHODIMP get_RequestKind(long* kind) final { return GetRequestKind(kind); }
  STDMETHODIMP GetRequestKind(long* kind) final { return GetKind(OwnerKind(), kind); }

  STDMETHODIMP put_RawData(SAFEARRAY** array) final {
    return Guarded([&] {
      ThrowIfFalse(array, kPropertyRules.nullPointer);
      rawData_ = LowBytesOf(*array);
    });
  }

  void getMsgData(FrameWriter& out) const { out.EachU8(rawData_); }

 private:
  virtual Req OwnerKind() const = 0;

  Bytes rawData_;
};

template <class... Shim>
class RequestWithShims final : public com::Implements<Shim...> {
 public:
  explicit RequestWithShims(Req kind) : kind_(kind) {}

  void Write(FrameWriter& out) const {
    ThrowIfFalse((WriteIfOfKind<Shim>(out) || ...), Reported(kUnknownKind));
  }

 private:
  Req OwnerKind() const override { return kind_; }

  template <class S>
  bool WriteIfOfKind(FrameWriter& out) const {
    if (kind_ != S::kKind) return false;
    S::getMsgData(out);
    return true;
  }

  const Req kind_;
};

using CZolTuningReq = RequestWithShims<
    IZolTuningReqForwardingShim, CZolTuningGsmRxCalibrationReqForwardingShim,
    CZolTuningGsmTxSequenceReqForwardingShim, CZolTuningGsmRxSyncReqForwardingShim,
    CZolTuningWcdmaRxCalibrationReqForwardingShim, CZolTuningWcdmaTxTuningReqForwardingShim,
    CZolPmmStoreForwardingShim, CZolTuningWcdmaTxControlReqForwardingShim,
    CZolTuningWcdmaRxCalibrationReqForwardingShim2, CZolPmmGsmTxPowerValuesReqForwardingShim,
    CZolPmmEdgeTxPowerValuesReqForwardingShim, CZolPmmWcdmaPowerDetectorValuesReqForwardingShim,
    CZolPmmWcdmaTxBandResponseValuesReqForwardingShim, CZolAfcMeasureAndAdjustReqForwardingShim,
    CZolAfcTuningReqForwardingShim, CZolWcdmaRxDiversityDelayReqForwardingShim,
    CZolWcdmaTxPowerReqForwardingShim, CZolPmmGsmPowerTargetValuesReqForwardingShim,
    CZolPmmEdgePowerTargetValuesReqForwardingShim, CZolPmmTxPaValuesReqForwardingShim,
    CZolPmmTxIqValuesReqForwardingShim, CZolPmmWcdmaTxDetResponseValuesReqForwardingShim,
    CZolPmmWcdmaTxPowerValuesReqForwardingShim, CZolPmmWcdmaBandRespValuesReqForwardingShim,
    CZolPmmWcdmaBiasValuesReqForwardingShim, CZolPmmWcdmaTxDcOffsetValuesReqForwardingShim,
    CZolPmmGsmTxMultislotPowerReductionValuesReqForwardingShim,
    CZolPmmEdgeTxMsPowerReductionValuesReqForwardingShim, CZolPmmWcdmaTxAgcTuningValuesReqForwardingShim,
    CZolPmmGsmTxPaCompressionValuesReqForwardingShim, CZolWcdmaIqImbalanceReqForwardingShim,
    CZolPmmWcdmaTxBandResponse2ValuesReqForwardingShim, CZolEutranTxPowerReqForwardingShim,
    CZolPmmEutranTxPowerValuesReqForwardingShim, CZolPmmEutranPowerDetectorValuesReqForwardingShim,
    CZolTuningEutranTxControlReqForwardingShim, CZolPmmEutranTxBandRespValuesReqForwardingShim,
    CZolEutranRxSequenceReqForwardingShim, CZolTuningWcdmaTxBandfilterReqForwardingShim,
    CZolTuningWcdmaRxExtendedSequenceReqForwardingShim, CZolTuningRficSelfCalibrationReqForwardingShim,
    CZolSystemInitReqForwardingShim>;

}  // namespace

com::Ptr<IZolTuningReq> MakeRequest(long kind) {
  ThrowIfFalse(kind >= 0 && Req{kind} <= Req::kLast, Reported(kUnknownKind));
  return com::Make<CZolTuningReq>(Req{kind}).As<IZolTuningReq>();
}

void WriteRequest(IZolTuningReq& request, FrameWriter& out) {
  RequireOwn<CZolTuningReq>(&request, Bare(E_INVALIDARG)).Write(out);
}

}  // namespace zol_tuning
