#pragma once

// The response kinds that belong to no one radio system.

#include <vector>

#include "kw_radiokit_impl/feature_zol_tuning/device_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/response_shim.h"

namespace zol_tuning {

class CZolSystemInitRespForwardingShim : public ResponseShim<IZolSystemInitResp, Resp::kSystemInit, 0x900A> {
 public:
  ZOL_FIELD(long, Property1);

 private:
  void Decode(FrameReader& in) override { Property1 = in.S16(); }
};

class CZolTuningRficSelfCalibrationRespForwardingShim
    : public ResponseShim<IZolRficSelfCalibrationResp, Resp::kRficSelfCalibration, 0x9009> {
 public:
  ZOL_FIELD(long, Property3);
  ZOL_LIST(long, Property4);

  STDMETHODIMP get_BandCount(long* count) override {
    const auto decoded = Decoded();
    const HRESULT checked = CheckAnswer(bands_.available, count);
    return FAILED(checked) ? checked
                           : property::Get(kPropertyRules, count, static_cast<long>(bands_.value.size()));
  }

  STDMETHODIMP GetBand(long index, long* band) override {
    const auto decoded = Decoded();
    const HRESULT checked = CheckAnswer(bands_.available, band);
    return FAILED(checked) ? checked : property::GetAt(kPropertyRules, band, bands_.value, index);
  }

  STDMETHODIMP ClearBands() override {
    const auto decoded = Decoded();
    bands_.value.clear();
    return S_OK;
  }

 private:
  void Decode(FrameReader& in) override {
    std::vector<long> bands;
    for (const BandRange& system : {kWcdmaBands, kGsmBands}) {
      const uint32_t mask = in.U32();
      for (long band = system.first; band <= system.last; ++band) {
        if (mask & system.MaskOf(band)) bands.push_back(band);
      }
    }
    bands_ = std::move(bands);
    Property3 = in.S16();
    Property4 = ReadWords(in, in.S16());
  }

  Field<std::vector<long>> bands_;
};

}  // namespace zol_tuning
