#include "kw_radiokit_impl/feature_rfchipsetapimessaging/sequencestep.h"

#include "kw_radiokit_impl/feature_rfchipsetapimessaging/controlsteps.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/pointsteps.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/rxsteps.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/txsteps.h"

namespace rfchipsetapimessaging {
namespace {

class ISequenceStepReqForwardingShim : public com::Dual<ISequenceStep> {
 public:
  STDMETHODIMP get_Type(long* type) override { return InternalGetType(type); }
  STDMETHODIMP get_BandNumber(long* band) override { return InternalGetBand(band); }
  STDMETHODIMP put_BandNumber(long band) override { return InternalPutBand(band); }
  STDMETHODIMP get_ChannelNumber(long* channel) override { return InternalGetChannel(channel); }
  STDMETHODIMP put_ChannelNumber(long channel) override { return InternalPutChannel(channel); }
  STDMETHODIMP Reserved(long) override { return E_FAIL; }
};

// A step has the interfaces of all types. Its own type decides which of them works and is sent.
template <class... Shims>
class StepWith : public com::Implements<ISequenceStepReqForwardingShim, Shims..., StepEncoder,
                                        com::ErrorInfoOnlyFor<ISequenceStep>> {
 public:
  explicit StepWith(SequenceStepType type) : type_(type) {}

  STDMETHODIMP InternalGetType(long* type) final { return property::Get(kPropertyRules, type, type_); }
  STDMETHODIMP InternalGetBand(long* band) final { return property::Get(kPropertyRules, band, band_); }
  STDMETHODIMP InternalPutBand(long band) final { return property::Put(kPropertyRules, band_, band); }
  STDMETHODIMP InternalGetChannel(long* channel) final {
    return property::Get(kPropertyRules, channel, channel_);
  }
  STDMETHODIMP InternalPutChannel(long channel) final {
    return property::Put(kPropertyRules, channel_, channel);
  }

  bool HasSubBlock() const final { return ((Shims::kKind.type == type_) || ...); }
  void AppendSubBlock(FrameWriter& request) final { (AppendIfOwn<Shims>(request), ...); }

 private:
  template <class Shim>
  void AppendIfOwn(FrameWriter& request) {
    if (Shim::kKind.type == type_) Shim::getMsgData(request);
  }

  const SequenceStepType type_;
  long band_ = 0;
  long channel_ = 0;
};

class CSequenceStep final
    : public StepWith<ISeqStepGsmRxWaitForwardingShim, ISeqStepRxRssiForwardingShim,
                      ISeqStepGsmTxPclForwardingShim, ISeqStepGsmTxDacForwardingShim,
                      ISeqStepRfStopForwardingShim, ISeqStepTdscdmaTxDbmForwardingShim,
                      ISeqStepTdscdmaTxDacForwardingShim, ISeqStepTdscdmaRxWaitForwardingShim,
                      ISeqStepTdscdmaRxRssiForwardingShim, ISeqStepGsmRxGainCalibForwardingShim,
                      ISeqStepGsmRxFreqCompForwardingShim, ISeqStepTdscdmaRxGainCalibForwardingShim,
                      ISeqStepTdscdmaRxFreqCompForwardingShim, ISeqStepGsmRxSnrMeasForwardingShim,
                      ISeqStepTdscdmaRxSnrMeasForwardingShim, ISeqStepGsmRxSyncForwardingShim,
                      ISeqStepTdscdmaRxSyncForwardingShim, ISeqStepZolRficReadForwardingShim,
                      ISeqStepZolRficWriteForwardingShim, ISeqStepZolRfCalLoadForwardingShim,
                      ISeqStepZolRfCalStoreForwardingShim, ISeqStepWcdmaTxDbmForwardingShim,
                      ISeqStepWcdmaTxDacForwardingShim, ISeqStepWcdmaRxWaitForwardingShim,
                      ISeqStepWcdmaRxSyncForwardingShim, ISeqStepWcdmaRxRssiForwardingShim,
                      ISeqStepWcdmaRxAfcCalibForwardingShim, ISeqStepRfAlignForwardingShim,
                      ISeqStepWcdmaRxSnrMeasForwardingShim, ISeqStepWcdmaRxFreqCompCalibForwardingShim,
                      ISeqStepWcdmaRxGainCalibForwardingShim, ISeqStepZolGsmRxIqForwardingShim,
                      ISeqStepZolTdscdmaRxIqForwardingShim, ISeqStepWcdmaRxIqForwardingShim,
                      ISeqStepRfInitForwardingShim> {
 public:
  using StepWith::StepWith;
};

}  // namespace

com::Ptr<ISequenceStep> MakeSequenceStep(SequenceStepType type) {
  ThrowIfFalse(type >= 0 && type <= kLastStepType, Bare(E_FAIL));
  return com::Make<CSequenceStep>(type);
}

}  // namespace rfchipsetapimessaging
