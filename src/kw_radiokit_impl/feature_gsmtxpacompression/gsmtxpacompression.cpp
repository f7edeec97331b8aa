// Computes the compression of the GSM power amplifier, and writes it for one band.

#include "kw_common/feature.h"
#include "kw_common/rf/decibels.h"
#include "kw_radiokit_impl/feature_gsmtxpacompression/gsmtxpacompression_idl.h"

namespace gsmtxpacompression {

constexpr uint16_t kCompressionBlock = 0x0070;

class CGsmTxPaCompression final
    : public com::Implements<IGsmTxPaCompression, CProductApiFeature<CGsmTxPaCompression>> {
 public:
  STDMETHODIMP CalculateGsmTxPaCompression(double value1, double value2, double value3, double value4,
                                           double* result) override {
    return Guarded([&] {
      ClearOut(result);
      *result = DecibelsToAmplitude(value1 - value2 + value3 - value4);
    });
  }

  STDMETHODIMP WriteGsmTxPaCompression(long band, double value) override {
    return Guarded([&] {
      auto request = GsmBandRequest(kBandWriteReq, band, 1);
      request.SubBlock(kCompressionBlock, [&] { request.Fixed16(value, 6); });
      Exchange(request, StatusIfPresent(E_FAIL));
    });
  }
};

KW_CREATABLE(CGsmTxPaCompression, GsmTxPaCompression);

}  // namespace gsmtxpacompression
