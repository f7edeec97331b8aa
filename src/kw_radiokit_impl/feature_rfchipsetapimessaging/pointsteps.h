#pragma once

// The steps that measure at a list of points, each with its own band and channel.

#include "kw_radiokit_impl/feature_rfchipsetapimessaging/stepshims.h"

namespace rfchipsetapimessaging {

class PointList {
 public:
  struct Point {
    long firstValue;
    long band;
    long channel;
    long secondValue;
  };

  HRESULT Add(const Point& point) noexcept {
    return Guarded([&] { points_.push_back(point); });
  }

  void Write(FrameWriter& request, const BandCoding& coding) const {
    request.Zeros(2).Count16(points_.size());
    for (const Point& point : points_) {
      request.U32(point.firstValue).U16(coding.Encode(point.band)).U16(point.channel);
      request.U16(point.secondValue).Zeros(2);
    }
  }

 private:
  std::vector<Point> points_;
};

template <class I, const StepKind& kind>
class PointListShim : public StepShim<I, kind> {
 public:
  // Hosts rely on this succeeding on a step of any type.
  STDMETHODIMP AddPoint(long firstValue, long bandNumber, long channelNumber, long secondValue) override {
    return points_.Add({firstValue, bandNumber, channelNumber, secondValue});
  }

  void getMsgData(FrameWriter& request) {
    request.SubBlock(kind.id, [&] { points_.Write(request, kind.band); });
  }

 protected:
  PointList points_;
};

using ISeqStepGsmRxGainCalibForwardingShim = PointListShim<ISeqStepGsmRxGainCalib, kGsmRxGainCalib>;
using ISeqStepGsmRxFreqCompForwardingShim = PointListShim<ISeqStepGsmRxFreqComp, kGsmRxFreqComp>;
using ISeqStepGsmRxSnrMeasForwardingShim = PointListShim<ISeqStepGsmRxSnrMeas, kGsmRxSnrMeas>;
using ISeqStepTdscdmaRxGainCalibForwardingShim =
    PointListShim<ISeqStepTdscdmaRxGainCalib, kTdscdmaRxGainCalib>;
using ISeqStepTdscdmaRxFreqCompForwardingShim = PointListShim<ISeqStepTdscdmaRxFreqComp, kTdscdmaRxFreqComp>;
using ISeqStepTdscdmaRxSnrMeasForwardingShim = PointListShim<ISeqStepTdscdmaRxSnrMeas, kTdscdmaRxSnrMeas>;
using ISeqStepWcdmaRxAfcCalibForwardingShim = PointListShim<ISeqStepWcdmaRxAfcCalib, kWcdmaRxAfcCalib>;
using ISeqStepWcdmaRxGainCalibForwardingShim = PointListShim<ISeqStepWcdmaRxGainCalib, kWcdmaRxGainCalib>;
using ISeqStepWcdmaRxFreqCompCalibForwardingShim =
    PointListShim<ISeqStepWcdmaRxFreqCompCalib, kWcdmaRxFreqCompCalib>;
using ISeqStepWcdmaRxSnrMeasForwardingShim = PointListShim<ISeqStepWcdmaRxSnrMeas, kWcdmaRxSnrMeas>;

template <class I, const StepKind& kind>
class SyncShim : public PointListShim<I, kind> {
 public:
  KW_PROPERTY(long, SyncParameter, 0);

  void getMsgData(FrameWriter& request) {
    request.SubBlock(kind.id, [&] { this->points_.Write(request.U32(SyncParameter), kind.band); });
  }
};

using ISeqStepGsmRxSyncForwardingShim = SyncShim<ISeqStepGsmRxSync, kGsmRxSync>;
using ISeqStepTdscdmaRxSyncForwardingShim = SyncShim<ISeqStepTdscdmaRxSync, kTdscdmaRxSync>;
using ISeqStepWcdmaRxSyncForwardingShim = SyncShim<ISeqStepWcdmaRxSync, kWcdmaRxSync>;

}  // namespace rfchipsetapimessaging
