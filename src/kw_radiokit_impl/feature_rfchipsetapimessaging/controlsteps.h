#pragma once

// The steps that belong to no single radio system: RF control, RFIC access and the calibration store.

#include "kw_radiokit_impl/feature_rfchipsetapimessaging/stepshims.h"

namespace rfchipsetapimessaging {

class ISeqStepRfStopForwardingShim : public StepShim<ISeqStepRfStop, kRfStop> {
 public:
  void getMsgData(FrameWriter& request) {
    request.SubBlock(kKind.id, [] {});
  }
};

template <class I, const StepKind& kind>
class TwoWordShim : public TwoParameters<StepShim<I, kind>> {
 public:
  void getMsgData(FrameWriter& request) {
    request.SubBlock(kind.id, [&] { request.U16(this->Parameter1).U16(this->Parameter2); });
  }
};

using ISeqStepRfInitForwardingShim = TwoWordShim<ISeqStepRfInit, kRfInit>;
using ISeqStepZolRfCalLoadForwardingShim = TwoWordShim<ISeqStepZolRfCalLoad, kZolRfCalLoad>;

class ISeqStepZolRfCalStoreForwardingShim : public StepShim<ISeqStepZolRfCalStore, kZolRfCalStore> {
 public:
  KW_PROPERTY(long, Parameter1, 0);

  void getMsgData(FrameWriter& request) {
    request.SubBlock(kKind.id, [&] { request.U16(Parameter1); });
  }
};

class ISeqStepZolRficReadForwardingShim
    : public ThreeParameters<StepShim<ISeqStepZolRficRead, kZolRficRead>> {
 public:
  void getMsgData(FrameWriter& request) { AppendRficReadStep(Parameter1, Parameter2, Parameter3, request); }
};

class ISeqStepZolRficWriteForwardingShim
    : public TwoParameters<StepShim<ISeqStepZolRficWrite, kZolRficWrite>> {
 public:
  KW_KEPT_ARRAY_PROPERTY(long, RficData);

  void getMsgData(FrameWriter& request) {
    AppendRficWriteStep(Parameter1, Parameter2, ValuesToSend(RficData), request);
  }
};

class ISeqStepRfAlignForwardingShim : public ThreeParameters<ChannelShim<ISeqStepRfAlign, kRfAlign>> {
 public:
  KW_PROPERTY(long, SystemType, 0);

  void getMsgData(FrameWriter& request) {
    // System 2 counts its bands from 20, not from WCDMA's 14. Hosts may compensate for that.
    static constexpr BandCoding kBandOfSystem[] = {kGsm, kTdscdmaWord, {20, BandCoding::kWord}};
    ThrowIfFalse(SystemType >= 0 && SystemType < std::ssize(kBandOfSystem), E_INVALIDARG);
    request.SubBlock(kKind.id, [&] {
      request.U16(SystemType);
      WriteChannel(request, kBandOfSystem[SystemType]);
      request.U16(Parameter1).U16(Parameter2).U16(Parameter3);
    });
  }
};

}  // namespace rfchipsetapimessaging
