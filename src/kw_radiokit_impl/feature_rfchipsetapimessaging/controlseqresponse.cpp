#include "kw_radiokit_impl/feature_rfchipsetapimessaging/controlseqresponse.h"

#include "kw_radiokit_impl/feature_rfchipsetapimessaging/responseshims.h"

namespace rfchipsetapimessaging {
namespace {

class IControlSeqResponseForwardingShim : public com::Dual<IControlSeqResponse>,
                                          public ControlSeqRespRawData {
 public:
  STDMETHODIMP get_Type(long* type) override { return property::Get(kPropertyRules, type, GetType()); }

  STDMETHODIMP get_RawData(SAFEARRAY** bytes) override {
    return Guarded([&] {
      const ByteView raw = RawData();
      return property::GetArray(kPropertyRules, bytes, std::vector<long>(raw.begin(), raw.end()));
    });
  }
};

// A response has the interfaces of all types, and the type that the id of its sub-block gives it.
template <class... Shims>
class ResponseWith : public com::Implements<IControlSeqResponseForwardingShim, Shims...,
                                            com::ErrorInfoOnlyFor<IControlSeqResponse>> {
 public:
  explicit ResponseWith(const SubBlock& block)
      : type_(TypeOf(block.id)), raw_(block.All().begin(), block.All().end()) {}

  ByteView RawData() const final { return raw_; }
  SequenceStepType GetType() const final { return type_; }

 private:
  static SequenceStepType TypeOf(uint16_t replyId) {
    for (const StepKind* kind : {&Shims::kKind...}) {
      if (StepReplyId(kind->id) == replyId) return kind->type;
    }
    return kUnknownStepType;
  }

  const SequenceStepType type_;
  const Bytes raw_;
};

using ISeqStepGsmRxWaitResponseForwardingShim = SignalResponse<ISeqStepGsmRxWaitResponse, kGsmRxWait>;
using ISeqStepRxRssiResultForwardingShim = RssiListResponse<ISeqStepGsmRxRssiResponse, kGsmRxRssi>;
using ISeqStepGsmTxPclResponseForwardingShim = ChannelResponse<ISeqStepGsmTxPclResponse, kGsmTxPcl>;
using ISeqStepGsmTxDacResponseForwardingShim = ChannelResponse<ISeqStepGsmTxDacResponse, kGsmTxDac>;
using ISeqStepRfStopResponseForwardingShim = StepResponse<ISeqStepRfStopResponse, kRfStop>;
using ISeqStepRxTdscdmaWaitResponseForwardingShim =
    RssiResponse<ISeqStepRxTdscdmaWaitResponse, kTdscdmaRxWait>;
using ISeqStepTdscdmaRxRssiResponseForwardingShim =
    RssiListResponse<ISeqStepTdscdmaRxRssiResponse, kTdscdmaRxRssi>;
using ISeqStepTdscdmaTxDbmResponseForwardingShim =
    ChannelResponse<ISeqStepTdscdmaTxDbmResponse, kTdscdmaTxDbm>;
using ISeqStepTdscdmaTxDacResponseForwardingShim =
    ChannelResponse<ISeqStepTdscdmaTxDacResponse, kTdscdmaTxDac>;
using ISeqStepGsmRxGainCalibResponseForwardingShim =
    ResultsResponse<ISeqStepGsmRxGainCalibResponse, kGsmRxGainCalib>;
using ISeqStepGsmRxFreqCompResponseForwardingShim =
    ResultsResponse<ISeqStepGsmRxFreqCompResponse, kGsmRxFreqComp>;
using ISeqStepTdscdmaRxGainCalibResponseForwardingShim =
    ResultsResponse<ISeqStepTdscdmaRxGainCalibResponse, kTdscdmaRxGainCalib>;
using ISeqStepTdscdmaRxFreqCompResponseForwardingShim =
    ResultsResponse<ISeqStepTdscdmaRxFreqCompResponse, kTdscdmaRxFreqComp>;
using ISeqStepGsmRxSnrMeasResponseForwardingShim = SnrResponse<ISeqStepGsmRxSnrMeasResponse, kGsmRxSnrMeas>;
using ISeqStepTdscdmaRxSnrMeasResponseForwardingShim =
    SnrResponse<ISeqStepTdscdmaRxSnrMeasResponse, kTdscdmaRxSnrMeas>;
using ISeqStepGsmRxSyncResponseForwardingShim = ResultsResponse<ISeqStepGsmRxSyncResponse, kGsmRxSync>;
using ISeqStepTdscdmaRxSyncResponseForwardingShim =
    ResultsResponse<ISeqStepTdscdmaRxSyncResponse, kTdscdmaRxSync>;
using ISeqStepZolRficReadResponseForwardingShim = RficResponse<ISeqStepZolRficReadResponse, kZolRficRead>;
using ISeqStepZolRficWriteResponseForwardingShim = StepResponse<ISeqStepZolRficWriteResponse, kZolRficWrite>;
using ISeqStepZolRfCalStoreResponseForwardingShim =
    StepResponse<ISeqStepZolRfCalStoreResponse, kZolRfCalStore>;
using ISeqStepZolRfCalLoadResponseForwardingShim = StepResponse<ISeqStepZolRfCalLoadResponse, kZolRfCalLoad>;
using ISeqStepWcdmaRxRssiResponseForwardingShim = RssiResponse<ISeqStepWcdmaRxRssiResponse, kWcdmaRxRssi>;
using ISeqStepWcdmaRxIqResponseForwardingShim = CaptureResponse<ISeqStepWcdmaRxIqResponse, kWcdmaRxIq>;
using ISeqStepWcdmaTxDbmResponseForwardingShim = ChannelResponse<ISeqStepWcdmaTxDbmResponse, kWcdmaTxDbm>;
using ISeqStepWcdmaTxDacResponseForwardingShim = ChannelResponse<ISeqStepWcdmaTxDacResponse, kWcdmaTxDac>;
using ISeqStepWcdmaRxWaitResponseForwardingShim = RssiResponse<ISeqStepWcdmaRxWaitResponse, kWcdmaRxWait>;
using ISeqStepWcdmaRxSyncResponseForwardingShim = ResultsResponse<ISeqStepWcdmaRxSyncResponse, kWcdmaRxSync>;
using ISeqStepWcdmaRxAfcResponseForwardingShim =
    ResultsResponse<ISeqStepWcdmaRxAfcResponse, kWcdmaRxAfcCalib>;
using ISeqStepWcdmaRxGainCalibResponseForwardingShim =
    ResultsResponse<ISeqStepWcdmaRxGainCalibResponse, kWcdmaRxGainCalib>;
using ISeqStepWcdmaRxFreqCompCalibResponseForwardingShim =
    ResultsResponse<ISeqStepWcdmaRxFreqCompCalibResponse, kWcdmaRxFreqCompCalib>;
using ISeqStepWcdmaRxSnrMeasResponseForwardingShim =
    SnrResponse<ISeqStepWcdmaRxSnrMeasResponse, kWcdmaRxSnrMeas>;
using ISeqStepRfAlignResponseForwardingShim = ResultsResponse<ISeqStepRfAlignResponse, kRfAlign>;
using ISeqStepZolGsmRxIqResponseForwardingShim = CapturesResponse<ISeqStepZolGsmRxIqResponse, kZolGsmRxIq>;
using ISeqStepZolTdscdmaRxIqResponseForwardingShim =
    CapturesResponse<ISeqStepZolTdscdmaRxIqResponse, kZolTdscdmaRxIq>;
using ISeqStepRfInitResponseForwardingShim = StepResponse<ISeqStepRfInitResponse, kRfInit>;

class CControlSeqResponse final
    : public ResponseWith<
          ISeqStepGsmRxWaitResponseForwardingShim, ISeqStepRxRssiResultForwardingShim,
          ISeqStepGsmTxPclResponseForwardingShim, ISeqStepGsmTxDacResponseForwardingShim,
          ISeqStepRfStopResponseForwardingShim, ISeqStepRxTdscdmaWaitResponseForwardingShim,
          ISeqStepTdscdmaRxRssiResponseForwardingShim, ISeqStepTdscdmaTxDbmResponseForwardingShim,
          ISeqStepTdscdmaTxDacResponseForwardingShim, ISeqStepGsmRxGainCalibResponseForwardingShim,
          ISeqStepGsmRxFreqCompResponseForwardingShim, ISeqStepTdscdmaRxGainCalibResponseForwardingShim,
          ISeqStepTdscdmaRxFreqCompResponseForwardingShim, ISeqStepGsmRxSnrMeasResponseForwardingShim,
          ISeqStepTdscdmaRxSnrMeasResponseForwardingShim, ISeqStepGsmRxSyncResponseForwardingShim,
          ISeqStepTdscdmaRxSyncResponseForwardingShim, ISeqStepZolRficReadResponseForwardingShim,
          ISeqStepZolRficWriteResponseForwardingShim, ISeqStepZolRfCalStoreResponseForwardingShim,
          ISeqStepZolRfCalLoadResponseForwardingShim, ISeqStepWcdmaRxRssiResponseForwardingShim,
          ISeqStepWcdmaRxIqResponseForwardingShim, ISeqStepWcdmaTxDbmResponseForwardingShim,
          ISeqStepWcdmaTxDacResponseForwardingShim, ISeqStepWcdmaRxWaitResponseForwardingShim,
          ISeqStepWcdmaRxSyncResponseForwardingShim, ISeqStepWcdmaRxAfcResponseForwardingShim,
          ISeqStepWcdmaRxGainCalibResponseForwardingShim, ISeqStepWcdmaRxFreqCompCalibResponseForwardingShim,
          ISeqStepWcdmaRxSnrMeasResponseForwardingShim, ISeqStepRfAlignResponseForwardingShim,
          ISeqStepZolGsmRxIqResponseForwardingShim, ISeqStepZolTdscdmaRxIqResponseForwardingShim,
          ISeqStepRfInitResponseForwardingShim> {
 public:
  using ResponseWith::ResponseWith;
};

}  // namespace

com::Ptr<IControlSeqResponse> MakeStepResponse(const SubBlock& block) {
  return com::Make<CControlSeqResponse>(block);
}

}  // namespace rfchipsetapimessaging
