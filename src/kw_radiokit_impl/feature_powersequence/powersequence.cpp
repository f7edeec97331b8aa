// Has the phone transmit and measure sequences of bursts, and calibrate itself from the host's readings.

#include "kw_radiokit_impl/feature_powersequence/sequencemessages.h"

namespace powersequence {

class CPowerSequence final
    : public com::Implements<IPowerSequence, IPowerSequence2, IPowerSequence3, IPowerSequence4,
                             IPowerSequence5, CProductApiFeature<CPowerSequence>> {
 public:
  STDMETHODIMP CreateBurstParam(IPowerSequenceBurstParam** param) override {
    return CreateObject<CPowerSequenceBurstParam>(param);
  }

  STDMETHODIMP CreateBurstParams(IPowerSequenceBurstParams** params) override {
    return CreateLoggedObject<CPowerSequenceBurstParams>(params);
  }

  STDMETHODIMP MeasureBursts(IPowerSequenceBurstParams* params,
                             IPowerSequenceMeasurements** measurements) override {
    return RunThenHandOut<CPowerSequenceMeasurements>(measurements, [&] { return BurstRequest(params); });
  }

  STDMETHODIMP Calibrate(IPowerSequenceMeasurements* measurements,
                         IPowerSequenceCalibrationResults** results) override {
    return RunThenHandOut<CPowerSequenceCalibrationResults>(results,
                                                            [&] { return CalibrationRequest(measurements); });
  }

  STDMETHODIMP CalibrateBandResponse(IPowerSequenceMeasurements* measurements,
                                     IPowerSequenceBandResponseCalResults** results) override {
    return HandOutThenRead<CPowerSequenceBandResponseCalResults>(results,
                                                                 [&] { return RequestByBand(measurements); });
  }

  STDMETHODIMP CreateMeasurements(IPowerSequenceMeasurements** measurements) override {
    return CreateLoggedObject<CPowerSequenceMeasurements>(measurements);
  }

  STDMETHODIMP MeasureBurst(IPowerSequenceBurstParam* param,
                            IPowerSequenceMeasurements* measurements) override {
    return Guarded([&] {
      ThrowIfFalse(param && measurements, kNullArgument);
      auto& results = RequireOwn<CPowerSequenceMeasurements>(measurements, E_INVALIDARG);
      const auto sequence = com::Make<CPowerSequenceBurstParams>();
      ThrowIfFailed(sequence->Add(param));
      ReadResults(Run(BurstRequest(sequence.Get())), results);
      sequence->Clear();
      return S_FALSE;  // hosts know this as its success
    });
  }

  STDMETHODIMP CalibrateKetro2BandResponse(IPowerSequenceMeasurements* measurements,
                                           IPowerSequenceKetro2BandResponseCalResults** results) override {
    return HandOutThenRead<CPowerSequenceKetro2BandResponseCalResults>(
        results, [&] { return RequestByBand(measurements); });
  }

  STDMETHODIMP CreatePaCompressionParam(IPowerSequencePaCompressionParam** param) override {
    return CreateObject<CPowerSequencePaCompressionParam>(param);
  }

  STDMETHODIMP CreatePaCompressionParams(IPowerSequencePaCompressionParams** params) override {
    return CreateLoggedObject<CPowerSequencePaCompressionParams>(params);
  }

  STDMETHODIMP MeasurePaCompression(IPowerSequencePaCompressionParams* params,
                                    IPowerSequencePaCompressionResults** results) override {
    return HandOutThenRead<CPowerSequencePaCompressionResults>(results,
                                                               [&] { return PaCompressionRequest(params); });
  }

 private:
  Reply Run(FrameWriter request) { return Exchange(request, kReplyRules); }

  FrameWriter RequestByBand(IPowerSequenceMeasurements* measurements) const {
    return BandResponseRequest(measurements, *MakeLogged<CPowerSequenceBandResponseCalResults>());
  }

  template <class Results>
  HRESULT RunThenHandOut(auto** out, const auto& makeRequest) {
    return Guarded([&] {
      ClearOut(out);
      const auto results = MakeLogged<Results>();
      ReadResults(Run(makeRequest()), *results);
      HandOut(results, out);
    });
  }

  // Once the phone has answered, the host gets the collection even from a failed run, and relies on that.
  template <class Results>
  HRESULT HandOutThenRead(auto** out, const auto& makeRequest) {
    return Guarded([&] {
      ClearOut(out);
      const Reply reply = Run(makeRequest());
      const auto results = MakeLogged<Results>();
      HandOut(results, out);
      ReadResults(reply, *results);
    });
  }
};

KW_CREATABLE(CPowerSequence, PowerSequence);

}  // namespace powersequence
