#pragma once

// The one response kind that answers every request with values for the phone's permanent memory.

#include "kw_radiokit_impl/feature_zol_tuning/pmm_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/response_shim.h"

namespace zol_tuning {

class CZolTuningPmmPowerValuesRespForwardingShim
    : public ResponseShim<IZolPmmPowerValuesResp, Resp::kPmmValues, 0xF00A> {
 public:
  ZOL_WRITABLE_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);
  ZOL_FIELD(long, Property3);
  ZOL_FIELD(long, PmmItem);
  ZOL_FIELD(long, System);

 private:
  // Hosts rely on an unknown system being read as E-UTRAN.
  static long BandOf(long system, uint32_t mask) {
    if (system == kGsmSystem) return GsmBandMaskToNumber(mask);
    return system == kWcdmaSystem ? WcdmaBandMaskToNumber(mask) : EutranBandMaskToNumber(mask);
  }

  void Decode(FrameReader& in) override {
    ReadEach(in, {&System, &PmmItem});
    BandNumber = BandOf(System.value, in.U32());
    ReadEach(in, {&Property2, &Property3});
  }
};

}  // namespace zol_tuning
