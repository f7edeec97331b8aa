#pragma once

// The steps that receive on one channel: wait for a signal, measure its RSSI, capture IQ samples.

#include "kw_radiokit_impl/feature_rfchipsetapimessaging/stepshims.h"

namespace rfchipsetapimessaging {

class ISeqStepGsmRxWaitForwardingShim : public TwoParameters<ChannelShim<ISeqStepGsmRxWait, kGsmRxWait>> {
 public:
  void getMsgData(FrameWriter& request) {
    WriteSubBlock(request, [&] { request.U16(Parameter1).U16(Parameter2); });
  }
};

// Outside GSM the server expects the second parameter first.
template <class I, const StepKind& kind>
class RxWaitShim : public TwoParameters<ChannelShim<I, kind>> {
 public:
  void getMsgData(FrameWriter& request) {
    this->WriteSubBlock(request, [&] { request.U16(this->Parameter2).U16(this->Parameter1); });
  }
};

using ISeqStepTdscdmaRxWaitForwardingShim = RxWaitShim<ISeqStepTdscdmaRxWait, kTdscdmaRxWait>;
using ISeqStepWcdmaRxWaitForwardingShim = RxWaitShim<ISeqStepWcdmaRxWait, kWcdmaRxWait>;

// How much of a parameter its 16-bit field carries.
enum ParameterBits : long { k8Bits = 0xFF, k16Bits = 0xFFFF };

template <class I, const StepKind& kind, ParameterBits first, ParameterBits second>
class RxMeasureShim : public ThreeParameters<ChannelShim<I, kind>> {
 public:
  void getMsgData(FrameWriter& request) {
    this->WriteSubBlock(request, [&] {
      request.U16(this->Parameter1 & first).U16(this->Parameter2 & second).U16(this->Parameter3);
    });
  }
};

using ISeqStepRxRssiForwardingShim = RxMeasureShim<ISeqStepGsmRxRssi, kGsmRxRssi, k8Bits, k8Bits>;
using ISeqStepTdscdmaRxRssiForwardingShim =
    RxMeasureShim<ISeqStepTdscdmaRxRssi, kTdscdmaRxRssi, k16Bits, k16Bits>;
using ISeqStepWcdmaRxRssiForwardingShim = RxMeasureShim<ISeqStepWcdmaRxRssi, kWcdmaRxRssi, k16Bits, k8Bits>;
using ISeqStepZolGsmRxIqForwardingShim = RxMeasureShim<ISeqStepZolGsmRxIq, kZolGsmRxIq, k16Bits, k8Bits>;
using ISeqStepZolTdscdmaRxIqForwardingShim =
    RxMeasureShim<ISeqStepZolTdscdmaRxIq, kZolTdscdmaRxIq, k16Bits, k8Bits>;

class ISeqStepWcdmaRxIqForwardingShim : public RxMeasureShim<ISeqStepWcdmaRxIq, kWcdmaRxIq, k16Bits, k8Bits> {
 public:
  // Here the get is unchecked too.
  STDMETHODIMP get_Parameter1(long* value) override {
    return property::Get(kPropertyRules, value, Parameter1);
  }
  KW_UNCHECKED_PUT(Parameter1);
};

}  // namespace rfchipsetapimessaging
