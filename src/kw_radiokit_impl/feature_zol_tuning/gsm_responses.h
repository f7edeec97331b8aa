#pragma once

// The GSM and AFC response kinds; that of the RX calibration has a header of its own.

#include "kw_radiokit_impl/feature_zol_tuning/gsm_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/response_shim.h"
#include "kw_radiokit_impl/feature_zol_tuning/wire_values.h"

namespace zol_tuning {

class CZolTuningGsmRxSyncRespForwardingShim
    : public ResponseShim<IZolTuningGsmRxSyncResp, Resp::kGsmRxSync, 0x9001> {
 public:
  ZOL_FIELD(long, Property1);
  ZOL_WRITABLE_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property3);

 private:
  void Decode(FrameReader& in) override {
    BandNumber = GsmBandMaskToNumber(in.U32());
    ReadEach(in, {&Property1, &Property3});
  }
};

class CZolTuningGsmTxCalibrationRespForwardingShim
    : public ResponseShim<IZolTuningGsmTxSequenceResp, Resp::kGsmTxSequence, 0x9004> {
 public:
  ZOL_WRITABLE_FIELD(long, BandNumber);
  ZOL_WRITABLE_FIELD(long, Property2);
  ZOL_FIELD(long, Property3);

  // Changes nothing, and hosts expect it to succeed.
  STDMETHODIMP put_Property3(long) override { return S_OK; }

 private:
  void Decode(FrameReader& in) override {
    BandNumber = GsmBandMaskToNumber(in.U32());
    ReadEach(in, {&Property3, &Property2});
  }
};

class CZolTuningGsmTxCalibrationParameterRespForwardingShim
    : public ResponseShim<IZolTuningGsmTxSequenceParameterResp, Resp::kGsmTxSequenceParameters, 0x9008> {
 public:
  ZOL_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);
  ZOL_FIELD(long, Property3);
  ZOL_LIST(long, Property4);

 private:
  void Decode(FrameReader& in) override {
    BandNumber = GsmBandMaskToNumber(in.U32());
    ReadEach(in, {&Property3, &Property2});
    Property4 = ReadWords(in, in.S16());
  }
};

class CZolAfcMeasureAndAdjustRespForwardingShim
    : public ResponseShim<IZolKetroAfcMeasureAndAdjustResp, Resp::kAfcMeasureAndAdjust, 0x9007> {
 public:
  ZOL_WRITABLE_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);
  ZOL_FIELD(long, Property3);
  ZOL_FIELD(double, Property4);
  ZOL_FIELD(long, Property5);
  ZOL_FIELD(long, Property6);
  ZOL_FIELD(long, Property7);
  ZOL_FIELD(double, Property8);

 private:
  void Decode(FrameReader& in) override {
    BandNumber = GsmBandMaskToNumber(in.U32());
    ReadEach(in, {&Property2, &Property3});
    const int16_t measured = in.S16();
    Property4 = measured;
    Property8 = AfcFrequency(measured);
    ReadEach(in, {&Property5, &Property6, &Property7});
  }
};

class CZolAfcTuningRespForwardingShim
    : public ResponseShim<IZolKetroAfcTuningResp, Resp::kAfcTuning, 0x9006> {
 public:
  ZOL_WRITABLE_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);
  ZOL_FIELD(long, Property3);
  ZOL_WRITABLE_FIELD(long, Property4);
  ZOL_WRITABLE_FIELD(long, Property5);
  ZOL_WRITABLE_FIELD(long, Property6);
  ZOL_WRITABLE_FIELD(long, Property8);
  ZOL_WRITABLE_FIELD(double, Property9);
  ZOL_WRITABLE_FIELD(double, Property10);

  STDMETHODIMP get_Property7(long index, double* value) override {
    return AnswerAt(property7_, index, value);
  }
  STDMETHODIMP put_Property7(long index, double value) override { return StoreAt(property7_, index, value); }
  STDMETHODIMP get_Property11(long index, double* value) override {
    return AnswerAt(property11_, index, value);
  }
  STDMETHODIMP put_Property11(long index, double value) override {
    return StoreAt(property11_, index, value);
  }

 private:
  void Decode(FrameReader& in) override {
    BandNumber = GsmBandMaskToNumber(in.U32());
    ReadEach(in, {&Property2, &Property3, &Property4, &Property5, &Property6});
    property7_[2] = in.Fixed16(23);
    property7_[1] = in.Fixed16(14);
    property7_[0] = in.S16();
    Property8 = in.S16();
    ReadEach(in, {&Property9, &Property10}, 3);
    for (auto& coefficient : property11_) coefficient = in.Fixed16(11);
  }

  Field<double> property7_[3];
  Field<double> property11_[5];
};

}  // namespace zol_tuning
