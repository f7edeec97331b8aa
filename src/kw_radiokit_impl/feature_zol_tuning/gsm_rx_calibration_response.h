#pragma once

// The response to a GSM RX calibration, and the AFC models that it hands out.

#include <vector>

#include "kw_radiokit_impl/feature_zol_tuning/gsm_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/response_shim.h"

namespace zol_tuning {

template <class I>
class AfcResult : public com::Implements<I> {
 public:
  explicit AfcResult(const std::vector<long>& coefficients) : coefficients_(coefficients) {}

 protected:
  const std::vector<long> coefficients_;
};

class CZolTuningGsmRxFirstOrderAfcResult final : public AfcResult<IZolTuningGsmRxFirstOrderAfcResult> {
 public:
  using AfcResult::AfcResult;

  KW_READ_ONLY(long, Property1, coefficients_.at(0));
  KW_READ_ONLY(long, Property2, coefficients_.at(1));
};

class CZolTuningGsmRxSecondOrderAfcResult final : public AfcResult<IZolTuningGsmRxSecondOrderAfcResult> {
 public:
  using AfcResult::AfcResult;

  KW_READ_ONLY(long, Property1, coefficients_.at(0));
  KW_READ_ONLY(long, Property2, coefficients_.at(1));
  KW_READ_ONLY(long, Property3, coefficients_.at(2));
  KW_READ_ONLY(long, Property4, coefficients_.at(3));
  KW_READ_ONLY(long, Property5, coefficients_.at(4));
};

class CZolTuningGsmRxPieceWiseLinearAfcResult final
    : public AfcResult<IZolTuningGsmRxPieceWiseLinearAfcResult> {
 public:
  using AfcResult::AfcResult;

  KW_READ_ONLY(long, Property1, coefficients_.at(0));
  KW_READ_ONLY(long, Property2, coefficients_.at(1));
  KW_READ_ONLY(long, Property3, coefficients_.at(2));
  KW_READ_ONLY(long, Property4, coefficients_.at(3));
  KW_READ_ONLY(long, Property5, coefficients_.at(4));
  KW_READ_ONLY(long, Property6, coefficients_.at(5));
  KW_READ_ONLY(long, Property7, coefficients_.at(6));
  KW_READ_ONLY(long, Property8, coefficients_.at(7));
  KW_READ_ONLY(long, Property9, coefficients_.at(8));
  KW_READ_ONLY(long, Property10, coefficients_.at(9));
};

class CZolTuningGsmRxCalibrationRespForwardingShim
    : public ResponseShim<IZolTuningGsmRxCalibrationResp, Resp::kGsmRxCalibration, 0x9003> {
 public:
  ZOL_WRITABLE_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);
  ZOL_FIELD(long, Property3);
  ZOL_WRITABLE_FIELD(double, Property4);
  ZOL_WRITABLE_FIELD(long, Property5);
  ZOL_WRITABLE_FIELD(double, Property6);
  ZOL_WRITABLE_FIELD(double, Property7);
  ZOL_LIST(double, Property8);
  ZOL_LIST(double, Property9);
  ZOL_FIELD(long, AfcModelType);
  ZOL_FIELD(double, Property10);

  // Neither list can be changed, and hosts expect these two answers.
  STDMETHODIMP put_Property8(SAFEARRAY**) override { return E_NOTIMPL; }
  STDMETHODIMP put_Property9(SAFEARRAY**) override { return S_OK; }

  STDMETHODIMP get_FirstOrderAfcResult(IZolTuningGsmRxFirstOrderAfcResult** result) override {
    return HandOutModel<CZolTuningGsmRxFirstOrderAfcResult>(kFirstOrder, result);
  }
  STDMETHODIMP get_SecondOrderAfcResult(IZolTuningGsmRxSecondOrderAfcResult** result) override {
    return HandOutModel<CZolTuningGsmRxSecondOrderAfcResult>(kSecondOrder, result);
  }
  STDMETHODIMP get_PieceWiseLinearAfcResult(IZolTuningGsmRxPieceWiseLinearAfcResult** result) override {
    return HandOutModel<CZolTuningGsmRxPieceWiseLinearAfcResult>(kPieceWiseLinear, result);
  }

 private:
  struct AfcModel {
    long type;
    int16_t onWire;
    int coefficients;
  };

  static constexpr int16_t kNoModel = 0;
  static constexpr AfcModel kFirstOrder{.type = 1, .onWire = 3, .coefficients = 2};
  static constexpr AfcModel kSecondOrder{.type = 2, .onWire = 7, .coefficients = 5};
  static constexpr AfcModel kPieceWiseLinear{.type = 3, .onWire = 13, .coefficients = 10};

  // Each part's size depends on its content, so nothing can be read after one that is not understood.
  void Decode(FrameReader& in) override {
    BandNumber = GsmBandMaskToNumber(in.U32());
    ReadEach(in, {&Property2, &Property3});
    Property4 = in.Fixed16(6);
    if (!DecodeAfcModel(in.Skip(2))) return StopDecoding();
    DecodeList(Aligned(in), Property9);
    if (!DecodeFurtherValues(Aligned(in))) return StopDecoding();
    DecodeList(Aligned(in), Property8);
  }

  bool DecodeAfcModel(FrameReader& in) {
    const int16_t onWire = in.S16();
    for (const AfcModel& model : {kFirstOrder, kSecondOrder, kPieceWiseLinear}) {
      if (model.onWire != onWire) continue;
      AfcModelType = model.type;
      Property5 = in.S16();
      coefficients_ = ReadWords(in, model.coefficients);
      return true;
    }
    return onWire == kNoModel;
  }

  bool DecodeFurtherValues(FrameReader& in) {
    constexpr long kUnknownMode = -1;
    static constexpr ValueMap kCountOfMode{{{0, 0}, {2, 2}, {3, 3}, {4, 3}}, kUnknownMode};
    const long count = kCountOfMode[in.Skip(2).S16()];
    if (count >= 2) ReadEach(in, {&Property6, &Property7}, 6);
    if (count == 3) Property10 = in.Fixed16(6);
    return count != kUnknownMode;
  }

  // An empty list counts as not available.
  static void DecodeList(FrameReader& in, Field<std::vector<double>>& list) {
    std::vector<double> values(in.U16());
    for (double& value : values) value = in.Fixed16(6);
    if (!values.empty()) list = std::move(values);
  }

  static FrameReader& Aligned(FrameReader& in) {
    return in.Skip(PaddedSubBlockSize(in.Position()) - in.Position());
  }

  template <class Result, class I>
  HRESULT HandOutModel(const AfcModel& model, I** result) {
    const auto decoded = Decoded();
    return Guarded([&] {
      ClearOut(result, kPropertyRules.nullPointer);
      ThrowIfFalse(coefficients_.available && AfcModelType.value == model.type, Reported(kNotAvailable));
      HandOut(com::Make<Result>(coefficients_.value), result);
    });
  }

  Field<std::vector<long>> coefficients_;
};

}  // namespace zol_tuning
