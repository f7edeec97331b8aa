#pragma once

// The request kinds that belong to no one radio system.

#include "kw_radiokit_impl/feature_zol_tuning/device_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/request_shim.h"

namespace zol_tuning {

class CZolSystemInitReqForwardingShim : public RequestShim<IZolSystemInitReq, Req::kSystemInit, 0x100A> {
 public:
  KW_PROPERTY(long, Property1, 0);

 private:
  void WriteFields(FrameWriter& out) const override { out.U16(Property1); }
};

class CZolTuningRficSelfCalibrationReqForwardingShim
    : public RequestShim<IZolRficSelfCalibrationReq, Req::kRficSelfCalibration, 0x1009> {
 public:
  KW_PROPERTY(long, Property1, 0);
  KW_KEPT_ARRAY_PROPERTY(long, Property2);

  // The numbers between those of the two systems are accepted, and set no bit.
  STDMETHODIMP AddBand(long band) override {
    return Change([&] {
      ThrowIfFalse(band >= kGsmBands.first && band <= kWcdmaBands.last, Reported(kBadBand));
      gsmBands_ |= GsmBandNumberToMask(band);
      wcdmaBands_ |= WcdmaBandNumberToMask(band);
    });
  }

  STDMETHODIMP ClearBands() override {
    return Change([&] { gsmBands_ = wcdmaBands_ = 0; });
  }

 private:
  void WriteFields(FrameWriter& out) const override {
    out.U32(wcdmaBands_).U32(gsmBands_).U16(Property1);
    WriteCountedList(out, Property2);
  }

  uint32_t gsmBands_ = 0;
  uint32_t wcdmaBands_ = 0;
};

}  // namespace zol_tuning
