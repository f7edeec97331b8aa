#pragma once

// The WCDMA response kinds.

#include "kw_radiokit_impl/feature_zol_tuning/response_shim.h"
#include "kw_radiokit_impl/feature_zol_tuning/wcdma_idl.h"

namespace zol_tuning {

template <class I, Resp kind, uint16_t subBlockId>
class WcdmaRxCalibrationResponse : public ResponseShim<I, kind, subBlockId> {
 public:
  ZOL_WRITABLE_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);
  ZOL_FIELD(long, Property3);
  ZOL_WRITABLE_FIELD(double, Property4);
  ZOL_WRITABLE_FIELD(double, Property5);
  ZOL_WRITABLE_FIELD(double, Property6);

 protected:
  void Decode(FrameReader& in) override {
    BandNumber = WcdmaBandMaskToNumber(in.U32());
    ReadEach(in, {&Property2, &Property3});
    ReadEach(in, {&Property4, &Property5, &Property6}, 6);
  }
};

using CZolTuningWcdmaRxCalibrationRespForwardingShim =
    WcdmaRxCalibrationResponse<IZolTuningWcdmaRxCalibrationResp, Resp::kWcdmaRxCalibration, 0xA003>;

class CZolTuningWcdmaRxCalibrationRespForwardingShim2
    : public WcdmaRxCalibrationResponse<IZolTuningWcdmaRxCalibrationResp2, Resp::kWcdmaRxCalibration2,
                                        0xA007> {
 public:
  ZOL_WRITABLE_FIELD(double, Property7);
  ZOL_WRITABLE_FIELD(double, Property8);
  ZOL_WRITABLE_FIELD(double, Property9);
  ZOL_WRITABLE_FIELD(double, Property10);
  ZOL_WRITABLE_FIELD(double, Property11);
  ZOL_WRITABLE_FIELD(double, Property12);

 private:
  void Decode(FrameReader& in) override {
    WcdmaRxCalibrationResponse::Decode(in);
    ReadEach(in, {&Property7, &Property8, &Property9, &Property10, &Property11, &Property12}, 6);
  }
};

class CZolWcdmaRxDiversityDelayRespForwardingShim
    : public ResponseShim<IZolKetroWcdmaRxDiversityDelayTuningResp, Resp::kWcdmaRxDiversityDelay, 0xA009> {
 public:
  ZOL_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);
  ZOL_FIELD(long, Property3);
  ZOL_WRITABLE_FIELD(long, Property4);
  ZOL_WRITABLE_FIELD(long, Property5);
  ZOL_WRITABLE_FIELD(long, Property6);
  ZOL_WRITABLE_FIELD(long, Property7);
  ZOL_WRITABLE_FIELD(long, Property8);

 private:
  void Decode(FrameReader& in) override {
    BandNumber = WcdmaBandMaskToNumber(in.U32());
    ReadEach(in, {&Property2, &Property3, &Property4, &Property5, &Property6, &Property7, &Property8});
  }
};

class CZolTuningWcdmaRxExtendedSequenceRespForwardingShim
    : public ResponseShim<IZolTuningWcdmaRxExtendedSequenceResp, Resp::kWcdmaRxExtendedSequence, 0xA00B> {
 public:
  ZOL_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);
  ZOL_FIELD(long, Property5);
  ZOL_FIELD(long, Property6);
  ZOL_FIELD(long, Property7);
  ZOL_FIELD(long, Property8);
  ZOL_FIELD(long, Property9);
  ZOL_FIELD(long, Property10);
  ZOL_LIST(long, Property11);

  STDMETHODIMP get_Property3(long index, long* value) override {
    return AnswerAt(property3_, PositionOf(index), value);
  }
  STDMETHODIMP get_Property4(long index, long* value) override {
    return AnswerAt(property4_, PositionOf(index), value);
  }

 private:
  void Decode(FrameReader& in) override {
    BandNumber = WcdmaBandMaskToNumber(in.U32());
    Property2 = in.S16();
    for (auto& field : property3_) field = in.S16();
    for (auto& field : property4_) field = in.S16();
    ReadEach(in, {&Property5, &Property6, &Property7, &Property8, &Property9, &Property10});
    Property11 = ReadWords(in, in.S16());
  }

  Field<long> property3_[3];
  Field<long> property4_[4];
};

class CZolTuningWcdmaTxTuningRespForwardingShim
    : public ResponseShim<IZolTuningWcdmaTxTuningResp, Resp::kWcdmaTxTuning, 0xA004> {
 public:
  ZOL_WRITABLE_FIELD(long, BandNumber);
  ZOL_WRITABLE_FIELD(long, Property2);
  ZOL_FIELD(long, Property3);
  ZOL_LIST(long, Property4);

 private:
  void Decode(FrameReader& in) override {
    BandNumber = WcdmaBandMaskToNumber(in.U32());
    ReadEach(in, {&Property2, &Property3});
    Property4 = ReadWords(in, in.S16());
  }
};

class CZolTuningWcdmaTxControlRespForwardingShim
    : public ResponseShim<IZolTuningWcdmaTxControlResp, Resp::kWcdmaTxControl, 0xA006> {
 public:
  ZOL_WRITABLE_FIELD(long, BandNumber);
  ZOL_WRITABLE_FIELD(long, Property2);
  ZOL_FIELD(long, Property3);
  ZOL_WRITABLE_FIELD(long, Property4, InRange(0, 1023));
  ZOL_WRITABLE_FIELD(long, Property5, InRange(0, 1023));

 private:
  void Decode(FrameReader& in) override {
    BandNumber = WcdmaBandMaskToNumber(in.U32());
    ReadEach(in, {&Property2, &Property3, &Property4, &Property5});
  }
};

class CZolWcdmaTxPowerRespForwardingShim
    : public ResponseShim<IZolKetroWcdmaTxPowerTuningResp, Resp::kWcdmaTxPower, 0xA008> {
 public:
  ZOL_WRITABLE_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);
  ZOL_FIELD(long, Property3);
  ZOL_LIST(long, Property4);

 private:
  void Decode(FrameReader& in) override {
    BandNumber = WcdmaBandMaskToNumber(in.U32());
    ReadEach(in, {&Property2, &Property3});
    Property4 = ReadWords(in, in.U16());
  }
};

class CZolWcdmaIqImbalanceRespForwardingShim
    : public ResponseShim<IZolWcdmaIqImbalanceTuningResp, Resp::kWcdmaIqImbalance, 0xA00A> {
 public:
  ZOL_WRITABLE_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);
  ZOL_FIELD(double, Property3);
  ZOL_FIELD(double, Property4);
  ZOL_FIELD(double, Property5);
  ZOL_FIELD(double, Property6);
  ZOL_FIELD(double, Property7);

 private:
  void Decode(FrameReader& in) override {
    constexpr int16_t kNoValue = INT16_MAX;
    BandNumber = WcdmaBandMaskToNumber(in.U32());
    ReadEach(in, {&Property3, &Property4}, 6);
    if (const int16_t word = in.S16(); word != kNoValue) Property5 = FromFixedPoint(word, 6);
    ReadEach(in, {&Property6, &Property7}, 6);
    Property2 = in.Skip(1).U8();
  }
};

class CZolTuningWcdmaTxBandfilterRespForwardingShim
    : public ResponseShim<IZolWcdmaTxBandfilterResp, Resp::kWcdmaTxBandfilter, 0xA00C> {
 public:
  ZOL_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);
  ZOL_LIST(long, Property3);

 private:
  void Decode(FrameReader& in) override {
    BandNumber = WcdmaBandMaskToNumber(in.U32());
    Property2 = in.S16();
    Property3 = ReadWords(in, in.S16());
  }
};

}  // namespace zol_tuning
