#pragma once

// The WCDMA request kinds.

#include <array>

#include "kw_radiokit_impl/feature_zol_tuning/request_shim.h"
#include "kw_radiokit_impl/feature_zol_tuning/wcdma_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/wire_values.h"

namespace zol_tuning {

template <class I, Req kind, uint16_t subBlockId>
class WcdmaRxCalibrationRequest : public RequestShim<I, kind, subBlockId> {
 public:
  KW_PROPERTY(long, BandNumber, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(long, Property4, 1, InRange(1, 255));
  KW_PROPERTY(long, Property5, 0);
  KW_PROPERTY(long, Property6, 0, InRange(0, 1));
  KW_PROPERTY(long, Property7, 0, InRange(0, 3));
  KW_PROPERTY(long, Property8, 0, InRange(0, 1023));
  KW_PROPERTY(long, Property9, 0);
  KW_PROPERTY(long, Property10, 0);

 protected:
  void WriteFields(FrameWriter& out) const override {
    out.U32(WcdmaBandNumberToMask(BandNumber)).U16(Property2).U16(Property3).U16(Property4).U16(Property5);
    out.U16(PackRxWord(Property6, Property7, Property8)).U16(Property9).U16(Property10);
  }
};

using CZolTuningWcdmaRxCalibrationReqForwardingShim =
    WcdmaRxCalibrationRequest<IZolTuningWcdmaRxCalibrationReq, Req::kWcdmaRxCalibration, 0x2003>;

class CZolTuningWcdmaRxCalibrationReqForwardingShim2
    : public WcdmaRxCalibrationRequest<IZolTuningWcdmaRxCalibrationReq2, Req::kWcdmaRxCalibration2, 0x2007> {
 public:
  KW_PROPERTY(long, Property11, 0, InRange(1, 255));
  KW_PROPERTY(long, Property12, 0, InRange(1, 8));
  KW_PROPERTY(long, Property13, 0);
  KW_PROPERTY(double, Property14, 0.0);
  KW_PROPERTY(long, Property15, 0, InRange(0, 3));
  KW_PROPERTY(long, Property16, 0, InRange(0, 1023));
  KW_PROPERTY(long, Property17, 0);

 private:
  void WriteFields(FrameWriter& out) const override {
    WcdmaRxCalibrationRequest::WriteFields(out);
    out.U8(Property11).U8(Property12).U16(PackRxWord(Property6, Property15, Property16));
    out.U16(Property13).Fixed16(Property14, 3).U16(Property17);
  }
};

class CZolWcdmaRxDiversityDelayReqForwardingShim
    : public RequestShim<IZolKetroWcdmaRxDiversityDelayTuningReq, Req::kWcdmaRxDiversityDelay, 0x2009> {
 public:
  KW_PROPERTY(long, BandNumber, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(long, Property5, 0);
  KW_PROPERTY(long, Property6, 0);
  KW_PROPERTY(long, Property7, 0);
  KW_PROPERTY(long, Property8, 0);

 private:
  void WriteFields(FrameWriter& out) const override {
    out.U32(WcdmaBandNumberToMask(BandNumber)).U16(Property4).U16(Property5).U16(Property6);
    out.U16(Property7).U16(Property8).U16(Property2).U16(Property3);
  }
};

class CZolTuningWcdmaRxExtendedSequenceReqForwardingShim
    : public RequestShim<IZolTuningWcdmaRxExtendedSequenceReq, Req::kWcdmaRxExtendedSequence, 0x200B> {
 public:
  KW_PROPERTY(long, BandNumber, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(long, Property5, 0);
  KW_PROPERTY(long, Property6, 0);
  KW_ACCESSOR(put_Property7(long index, long value),
              PutAt(kPropertyRules, property7_, PositionOf(index), value));
  KW_PROPERTY(long, Property8, 0);
  KW_ACCESSOR(put_Property9(long index, long value),
              PutAt(kPropertyRules, property9_, PositionOf(index), value));
  KW_PROPERTY(long, Property10, 0);
  KW_PROPERTY(long, Property11, 0);
  KW_PROPERTY(long, Property12, 0);
  KW_KEPT_ARRAY_PROPERTY(long, Property13);

 private:
  void WriteFields(FrameWriter& out) const override {
    out.U32(WcdmaBandNumberToMask(BandNumber)).U16(Property2).U16(Property3).U16(Property4).U16(Property5);
    out.U16(Property6).EachU16(property7_).U16(Property8).EachU16(property9_);
    out.U16(Property10).U16(Property11).U16(Property12);
    WriteCountedList(out, Property13);
  }

  std::array<long, 3> property7_{};
  std::array<long, 4> property9_{};
};

class CZolTuningWcdmaTxTuningReqForwardingShim
    : public RequestShim<IZolTuningWcdmaTxTuningReq, Req::kWcdmaTxTuning, 0x2004> {
 public:
  KW_PROPERTY(long, BandNumber, kWcdmaBands.first);
  KW_PROPERTY(long, Property2, 1);
  KW_PROPERTY(long, Property3, 1, InRange(1, 255));
  KW_PROPERTY(long, Property4, 0, InRange(0, 2));
  // These two ranges are wider than their fields; hosts rely on the values wrapping.
  KW_PROPERTY(double, Property5, 0.0, InRange(0, 16383));
  KW_PROPERTY(double, Property6, 0.0, InRange(-8192, 8176));
  KW_PROPERTY(long, Property7, 0, InRange(0, 255));
  KW_PROPERTY(double, Property8, 0.0, InRange(0, 496));
  KW_PROPERTY(double, Property9, 0.0, InRange(0, 496));
  KW_PROPERTY(long, Property10, 0, InRange(0, 255));
  KW_PROPERTY(double, Property11, 0.0, InRange(0, 496));
  KW_PROPERTY(double, Property12, 0.0, InRange(0, 496));
  KW_PROPERTY(long, Property13, 0, InRange(0, 255));
  KW_PROPERTY(long, Property14, 0, InRange(0, 15));
  KW_PROPERTY(long, Property15, 0, InRange(0, 15));

 private:
  void WriteFields(FrameWriter& out) const override {
    constexpr uint16_t kSettingWithoutProperty = 1;
    out.U32(WcdmaBandNumberToMask(BandNumber)).U16(Property2).U16(kSettingWithoutProperty);
    out.U8(Property3).U8(Property4);
    out.U16(ScaleAndAddHalf(Property5, 4)).U16(ScaleAndAddHalf(Property6, 4)).U16(Property7);
    out.U16(ScaleAndAddHalf(Property8, 4)).U16(ScaleAndAddHalf(Property9, 4)).U16(Property10);
    out.U16(ScaleAndAddHalf(Property11, 4)).U16(ScaleAndAddHalf(Property12, 4)).U16(Property13);
    out.U8(Property14).U8(Property15);
  }
};

class CZolTuningWcdmaTxControlReqForwardingShim
    : public RequestShim<IZolTuningWcdmaTxControlReq, Req::kWcdmaTxControl, 0x2006> {
 public:
  KW_PROPERTY(long, BandNumber, kWcdmaBands.first);
  KW_PROPERTY(long, Property2, 9737);
  KW_PROPERTY(long, Property3, 255, InRange(1, 255));
  KW_PROPERTY(double, Property4, 0.0, InRange(-4096, 4095));
  KW_PROPERTY(long, Property5, 0, InRange(0, 255));
  KW_PROPERTY(long, Property6, 0, InRange(1, 255));  // phones get 0 until it is put
  KW_PROPERTY(long, Property7, 12);
  KW_PROPERTY(double, Property8, 0.0, InRange(-4096, 4095));
  KW_PROPERTY(long, Property9, 1);
  KW_PROPERTY(long, Property10, 16, InRange(0, 0x1FFFFFF));
  KW_PROPERTY(long, Property11, 0, InRange(0, 255));
  KW_PROPERTY(long, Property12, 2, InRange(2, 8));
  KW_PROPERTY(long, Property13, 0, InRange(0, 255));
  KW_PROPERTY(long, Property14, 2, InRange(2, 8));
  KW_PROPERTY(long, Property15, 15, InRange(0, 15));
  KW_PROPERTY(long, Property16, 8, InRange(0, 15));

  // Hosts may use these two on a request of any kind.
  STDMETHODIMP get_Property17(long index, long* value) override {
    return property::GetAt(kPropertyRules, value, property17_, index);
  }
  STDMETHODIMP put_Property17(long index, long value) override {
    return property::PutAt(kPropertyRules, property17_, index, value, InRange(0, 255));
  }

 private:
  void WriteFields(FrameWriter& out) const override {
    out.U32(WcdmaBandNumberToMask(BandNumber)).U16(Property2).U16(Property3).U8(Property6).U8(Property7);
    out.Fixed16(Property8, 3).Fixed16(Property4, 3).U16(Property5).Zeros(1).U8(Property9).U32(Property10);
    out.U8(Property11).U8(Property12).U8(Property13).U8(Property14).U8(Property15).U8(Property16);
    out.EachU16(property17_);
  }

  std::array<long, 2> property17_{};
};

class CZolWcdmaTxPowerReqForwardingShim
    : public WithPoints<RequestShim<IZolKetroWcdmaTxPowerTuningReq, Req::kWcdmaTxPower, 0x2008>> {
 public:
  KW_PROPERTY(long, BandNumber, kWcdmaBands.first);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(double, Property5, 0.0);
  KW_PROPERTY(long, Property6, 0);
  KW_PROPERTY(long, Property7, 0);
  KW_PROPERTY(long, Property8, 0);

 private:
  void WriteFields(FrameWriter& out) const override {
    out.U32(WcdmaBandNumberToMask(BandNumber)).U16(Property2).U16(Property3).U16(Property4);
    out.U16(Truncate(Property5)).U16(Property6).U8(Property7).U8(Property8).Zeros(2);
    out.Count16(PointCount()).EachU16(PointWords());
  }
};

class CZolWcdmaIqImbalanceReqForwardingShim
    : public RequestShim<IZolWcdmaIqImbalanceTuningReq, Req::kWcdmaIqImbalance, 0x200A> {
 public:
  KW_PROPERTY(long, BandNumber, 0, kNoGsmBands);
  KW_PROPERTY(long, Property2, 0);

 private:
  void WriteFields(FrameWriter& out) const override {
    out.U32(WcdmaBandNumberToMask(BandNumber)).U16(Property2);
  }
};

class CZolTuningWcdmaTxBandfilterReqForwardingShim
    : public RequestShim<IZolWcdmaTxBandfilterReq, Req::kWcdmaTxBandfilter, 0x200C> {
 public:
  KW_PROPERTY(long, BandNumber, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_KEPT_ARRAY_PROPERTY(long, Property4);
  KW_KEPT_ARRAY_PROPERTY(long, Property5);

 private:
  void WriteFields(FrameWriter& out) const override {
    out.U32(WcdmaBandNumberToMask(BandNumber)).U16(Property2).U16(Property3);
    WriteCountedList(out, Property4);
    WriteCountedList(out, Property5);
  }
};

}  // namespace zol_tuning
