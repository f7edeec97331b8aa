#pragma once

// The GSM and AFC request kinds.

#include "kw_radiokit_impl/feature_zol_tuning/gsm_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/request_shim.h"
#include "kw_radiokit_impl/feature_zol_tuning/wire_values.h"

namespace zol_tuning {

class CZolTuningGsmRxCalibrationReqForwardingShim
    : public RequestShim<IZolTuningGsmRxCalibrationReq, Req::kGsmRxCalibration, 0x1003> {
 public:
  KW_PROPERTY(long, BandNumber, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(double, Property3, 0.0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(double, Property5, 0.0);
  KW_PROPERTY(double, Property6, 0.0);
  KW_READ_ONLY(long, Property7, 44);

  STDMETHODIMP put_Property7(long value) override {
    return Change([&] { Property7 = static_cast<uint16_t>(value); });
  }

 private:
  void WriteFields(FrameWriter& out) const override {
    out.U32(GsmBandNumberToMask(BandNumber)).U16(Property7).U16(Property2);
    out.U16(Negated(Truncate(Property3))).U16(Property4);
    out.U16(Negated(Truncate(Property5))).U16(Negated(Truncate(Property6)));
  }
};

class CZolTuningGsmRxSyncReqForwardingShim
    : public RequestShim<IZolTuningGsmRxSyncReq, Req::kGsmRxSync, 0x1001> {
 public:
  KW_PROPERTY(long, BandNumber, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(long, Property5, 0);
  KW_PROPERTY(long, Property6, 0);
  KW_PROPERTY(long, Property7, 0);

 private:
  void WriteFields(FrameWriter& out) const override {
    out.U32(GsmBandNumberToMask(BandNumber)).U16(Property2).U16(Magnitude(Property3));
    out.U16(Property4).U16(Magnitude(Property5)).U16(Property6).U16(Property7);
  }
};

class CZolTuningGsmTxSequenceReqForwardingShim
    : public RequestShim<IZolTuningGsmTxSequenceReq, Req::kGsmTxSequence, 0x1004> {
 public:
  KW_PROPERTY(long, BandNumber, 0);
  KW_PROPERTY(long, Property2, 0, InRange(1, 1023));  // phones get 0 until it is put
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(long, Property4, 1);
  // The range is wider than the field; hosts rely on the value wrapping.
  KW_PROPERTY(double, Property5, 0.0, InRange(0, 1023));
  KW_PROPERTY(long, Property6, 600, InRange(600, 750));
  KW_PROPERTY(long, Property7, 0);
  KW_PROPERTY(long, Property8, 1, AtLeast(1));
  KW_PROPERTY(long, ListType, 0);

  // Hosts may use these two on a request of any kind.
  STDMETHODIMP get_ListValues(SAFEARRAY** array) override {
    return property::GetArray(kPropertyRules, array, listValues_);
  }
  // A refused array empties the list, so that the old values do not go to the phone unnoticed.
  STDMETHODIMP put_ListValues(SAFEARRAY** array) override {
    const HRESULT result = property::PutArray(kPropertyRules, listValues_, array);
    if (result == kPropertyRules.badArray.code) listValues_.clear();
    return result;
  }

 private:
  void WriteFields(FrameWriter& out) const override {
    static constexpr ValueMap kProperty3Byte{{{1, 1}, {2, 2}, {3, 3}, {4, 3}}, 0};
    static constexpr ValueMap kProperty4Byte{{{2, 2}}, 1};
    const GsmTxListEncoding list{.type = ListType, .offset = Property5};

    out.U32(GsmBandNumberToMask(BandNumber)).U16(Property2);
    out.U8(kProperty3Byte[Property3]).U8(kProperty4Byte[Property4]);
    out.U16(ScaleAndAddHalf(Property5, 10)).Zeros(2).U16(Property6).U16(Property7).U8(Property8);
    out.U8(list.TypeByte()).Count16(listValues_.size());
    for (size_t i = 0; i < listValues_.size(); ++i) out.U16(list.Word(i, listValues_[i]));
  }

  std::vector<double> listValues_;
};

template <class I, Req kind, uint16_t subBlockId>
class AfcRequest : public RequestShim<I, kind, subBlockId> {
 public:
  KW_PROPERTY(long, BandNumber, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(long, Property5, 0);

 protected:
  void WriteFields(FrameWriter& out) const override {
    out.U32(GsmBandNumberToMask(BandNumber)).U16(Property2).U16(Magnitude(Property3));
    out.U16(Property4).U16(Property5);
  }
};

using CZolAfcTuningReqForwardingShim = AfcRequest<IZolKetroAfcTuningReq, Req::kAfcTuning, 0x1006>;

class CZolAfcMeasureAndAdjustReqForwardingShim
    : public AfcRequest<IZolKetroAfcMeasureAndAdjustReq, Req::kAfcMeasureAndAdjust, 0x1007> {
 public:
  KW_PROPERTY(long, Property6, 0);
  KW_PROPERTY(long, Property7, 0);
  KW_PROPERTY(long, Property8, 0);

 private:
  void WriteFields(FrameWriter& out) const override {
    AfcRequest::WriteFields(out);
    out.U16(Property6).U16(Property7).U16(Property8);
  }
};

}  // namespace zol_tuning
