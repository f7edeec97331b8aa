#pragma once

// The request kinds of the phone's permanent memory. A kind names its item, its bands and its words.

#include "kw_radiokit_impl/feature_zol_tuning/pmm_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/pmm_shim.h"

namespace zol_tuning {

// Has no interface and no fields.
class CZolPmmStoreForwardingShim : public CZolReqMgsdata<Req::kPmmStore, 0x7009> {
  void WriteFields(FrameWriter&) const override {}
};

// GSM and EDGE

template <class I, Req kind, uint16_t item>
class PmmTxPower : public PmmShim<I, kind, item, kGsm> {
 public:
  KW_PROPERTY(double, Property2, 0.0);
  KW_KEPT_ARRAY_PROPERTY(double, Property3, 18);

 private:
  void ListWords(PmmWords& words) const override { words.Real(Property2, 10).Reals(Required(Property3), 14); }
};

using CZolPmmGsmTxPowerValuesReqForwardingShim =
    PmmTxPower<IZolPmmGsmTxPowerValuesReq, Req::kPmmGsmTxPower, 0x41>;
using CZolPmmEdgeTxPowerValuesReqForwardingShim =
    PmmTxPower<IZolPmmEdgeTxPowerValuesReq, Req::kPmmEdgeTxPower, 0x42>;

template <class I, Req kind, uint16_t item>
class PmmPowerTargets : public PmmShim<I, kind, item, kGsm> {
 public:
  KW_KEPT_ARRAY_PROPERTY(double, Property2, 16);

 private:
  void ListWords(PmmWords& words) const override { words.Reals(Required(Property2), 3); }
};

using CZolPmmGsmPowerTargetValuesReqForwardingShim =
    PmmPowerTargets<IZolPmmGsmPowerTargetValuesReq, Req::kPmmGsmPowerTarget, 0x6B>;
using CZolPmmEdgePowerTargetValuesReqForwardingShim =
    PmmPowerTargets<IZolPmmEdgePowerTargetValuesReq, Req::kPmmEdgePowerTarget, 0x6C>;

template <class I, Req kind, uint16_t item>
class PmmMultislotReduction : public PmmShim<I, kind, item, kCheckedGsm> {
 public:
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(double, Property3, 0.0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(double, Property5, 0.0);
  KW_PROPERTY(long, Property6, 0);
  KW_PROPERTY(double, Property7, 0.0);

 private:
  void ListWords(PmmWords& words) const override {
    words.Integer(Property2).Real(Property3, 14);
    words.Integer(Property4).Real(Property5, 14);
    words.Integer(Property6).Real(Property7, 14);
  }
};

using CZolPmmGsmTxMultislotPowerReductionValuesReqForwardingShim =
    PmmMultislotReduction<IZolPmmGsmTxMultislotPowerReductionValuesReq, Req::kPmmGsmMultislotReduction, 0x65>;
using CZolPmmEdgeTxMsPowerReductionValuesReqForwardingShim =
    PmmMultislotReduction<IZolPmmEdgeTxMultislotPowerReductionValuesReq, Req::kPmmEdgeMultislotReduction,
                          0x66>;

// GSM or WCDMA

template <class I, Req kind, const PmmBands& bands>
class PmmTxPa : public PmmShim<I, kind, 0x70, bands> {
 public:
  KW_PROPERTY(double, Property2, 0.0);

 private:
  void ListWords(PmmWords& words) const override { words.Real(Property2, 6); }
};

using CZolPmmTxPaValuesReqForwardingShim = PmmTxPa<IZolPmmTxPaValuesReq, Req::kPmmTxPa, kGsmOrWcdma>;
using CZolPmmGsmTxPaCompressionValuesReqForwardingShim =
    PmmTxPa<IZolPmmGsmTxPaCompressionValuesReq, Req::kPmmGsmTxPaCompression, kCheckedGsm>;

class CZolPmmTxIqValuesReqForwardingShim
    : public PmmShim<IZolPmmTxIqValuesReq, Req::kPmmTxIq, 0x49, kGsmOrWcdma> {
 public:
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(long, Property5, 0);
  KW_PROPERTY(long, Property6, 0);

 private:
  void ListWords(PmmWords& words) const override {
    words.Integers({Property2, Property3, Property4, Property5, Property6});
  }
};

// WCDMA

class CZolPmmWcdmaPowerDetectorValuesReqForwardingShim
    : public PmmShim<IZolPmmWcdmaPowerDetectorValuesReq, Req::kPmmWcdmaPowerDetector, 0x3E, kWcdma> {
 public:
  KW_PROPERTY(double, Property2, 0.0);
  KW_PROPERTY(double, Property3, 0.0);

 private:
  void ListWords(PmmWords& words) const override { words.Reals({Property2, Property3}, 3); }
};

template <class I, Req kind, uint16_t item>
class PmmWcdmaTxResponse : public PmmShim<I, kind, item, kWcdma> {
 public:
  KW_PROPERTY(double, Property2, 0.0);
  KW_PROPERTY(double, Property3, 0.0);
  KW_PROPERTY(double, Property4, 0.0);

 private:
  void ListWords(PmmWords& words) const override { words.Reals({Property2, Property3, Property4}, 3); }
};

using CZolPmmWcdmaTxBandResponseValuesReqForwardingShim =
    PmmWcdmaTxResponse<IZolPmmWcdmaTxBandRespValuesReq, Req::kPmmWcdmaTxBandResponse, 0x43>;
using CZolPmmWcdmaTxDetResponseValuesReqForwardingShim =
    PmmWcdmaTxResponse<IZolPmmWcdmaTxDetRespValuesReq, Req::kPmmWcdmaTxDetResponse, 0x44>;

class CZolPmmWcdmaTxBandResponse2ValuesReqForwardingShim
    : public PmmShim<IZolPmmWcdmaTxBandResp2ValuesReq, Req::kPmmWcdmaTxBandResponse2, 0x7E, kWcdma> {
 public:
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(long, Property5, 0);
  KW_PROPERTY(long, Property6, 0);
  KW_PROPERTY(double, Property7, 0.0);
  KW_PROPERTY(double, Property8, 0.0);
  KW_PROPERTY(double, Property9, 0.0);
  KW_PROPERTY(double, Property10, 0.0);
  KW_PROPERTY(double, Property11, 0.0);
  KW_PROPERTY(double, Property12, 0.0);
  KW_PROPERTY(double, Property13, 0.0);
  KW_PROPERTY(double, Property14, 0.0);
  KW_PROPERTY(double, Property15, 0.0);
  KW_PROPERTY(double, Property16, 0.0);

 private:
  void ListWords(PmmWords& words) const override {
    words.Integers({Property2, Property3, Property4, Property5, Property6});
    words.Reals({Property7, Property8, Property9, Property10, Property11}, 3);
    words.Reals({Property12, Property13, Property14, Property15, Property16}, 3);
  }
};

class CZolPmmWcdmaBandRespValuesReqForwardingShim
    : public PmmShim<IZolPmmWcdmaBandRespValuesReq, Req::kPmmWcdmaBandResponse, 0x68, kCheckedWcdma> {
 public:
  KW_KEPT_ARRAY_PROPERTY(double, Property2, 3);
  KW_KEPT_ARRAY_PROPERTY(double, Property3, 3);

 private:
  void ListWords(PmmWords& words) const override {
    words.Reals(Required(Property2), 3).Reals(Required(Property3), 3);
  }
};

template <class I, Req kind, uint16_t item>
class PmmWcdmaPair : public PmmShim<I, kind, item, kCheckedWcdma> {
 public:
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);

 private:
  void ListWords(PmmWords& words) const override { words.Integer(Property2).Integer(Property3); }
};

using CZolPmmWcdmaBiasValuesReqForwardingShim =
    PmmWcdmaPair<IZolPmmWcdmaBiasValuesReq, Req::kPmmWcdmaBias, 0x69>;
using CZolPmmWcdmaTxDcOffsetValuesReqForwardingShim =
    PmmWcdmaPair<IZolPmmWcdmaTxDcOffsetValuesReq, Req::kPmmWcdmaTxDcOffset, 0x67>;

class CZolPmmWcdmaTxPowerValuesReqForwardingShim
    : public PmmShim<IZolPmmWcdmaTxPowerValuesReq, Req::kPmmWcdmaTxPower, 0x3D, kWcdma> {
 public:
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(double, Property3, 0.0);
  KW_PROPERTY(double, Property4, 0.0);
  KW_PROPERTY(long, Property5, 0);
  KW_KEPT_ARRAY_PROPERTY(double, Property6, 32);
  KW_KEPT_ARRAY_PROPERTY(double, Property7, 32);
  KW_KEPT_ARRAY_PROPERTY(long, Property8, 32);

 private:
  void ListWords(PmmWords& words) const override {
    words.Integer(Property2).Reals({Property3, Property4}, 4).Integer(Property5);
    words.Reals(Required(Property6), 3).Reals(Required(Property7), 3).Integers(Required(Property8));
  }
};

class CZolPmmWcdmaTxAgcTuningValuesReqForwardingShim
    : public PmmShim<IZolPmmWcdmaTxAgcTuningValuesReq, Req::kPmmWcdmaTxAgcTuning, 0x6A, kCheckedWcdma> {
 public:
  KW_PROPERTY(double, Property2, 0.0);
  KW_PROPERTY(double, Property3, 0.0);
  KW_KEPT_ARRAY_PROPERTY(double, Property4, 3);
  KW_KEPT_ARRAY_PROPERTY(double, Property5, 3);
  KW_KEPT_ARRAY_PROPERTY(double, Property6, 3);
  KW_PROPERTY(long, Property7, 0);
  KW_PROPERTY(double, Property8, 0.0);
  KW_PROPERTY(double, Property9, 0.0);
  KW_PROPERTY(double, Property10, 0.0);
  KW_PROPERTY(double, Property11, 0.0);
  KW_PROPERTY(double, Property12, 0.0);
  KW_PROPERTY(double, Property13, 0.0);
  KW_PROPERTY(double, Property14, 0.0);
  KW_KEPT_ARRAY_PROPERTY(double, Property15, 64);

 private:
  void ListWords(PmmWords& words) const override {
    words.Reals({Property2, Property3}, 3);
    words.Reals(Required(Property4), 12).Reals(Required(Property5), 6).Reals(Required(Property6), 3);
    words.Integer(Property7).Reals({Property8, Property9}, 3);
    words.Reals({Property10, Property11, Property12, Property13, Property14}, 4);
    words.Reals(Required(Property15), 3);
  }
};

// E-UTRAN

class CZolPmmEutranPowerDetectorValuesReqForwardingShim
    : public PmmShim<IZolPmmEutranPowerDetectorValuesReq, Req::kPmmEutranPowerDetector, 0xB9, kEutran> {
 public:
  KW_PROPERTY(long, Property2, 1);
  KW_PROPERTY(double, Property3, 0.0);
  KW_PROPERTY(double, Property4, 0.0);

 private:
  void ListWords(PmmWords& words) const override { words.Byte(Property2).Reals({Property3, Property4}, 3); }
};

class CZolPmmEutranTxPowerValuesReqForwardingShim
    : public WithPoints<PmmShim<IZolPmmEutranTxPowerValuesReq, Req::kPmmEutranTxPower, 0xB8, kEutran>> {
 public:
  KW_PROPERTY(long, Property2, 1);
  KW_PROPERTY(double, Property3, 0.0);
  KW_PROPERTY(double, Property4, 0.0);
  KW_PROPERTY(long, Property5, 0);
  KW_ACCESSOR(get_Property6(SAFEARRAY** array), GetArray(kPropertyRules, array, property6_));

  STDMETHODIMP put_Property6(SAFEARRAY** array) override {
    constexpr size_t kMostPoints = 127;
    return Change([&] {
      KeptArray<long> list;
      ThrowIfFailed(property::PutArray(kPropertyRules, list, array));
      ThrowIfFalse(!list.values->empty() && list.values->size() <= kMostPoints, Reported(kOutOfRange));
      property6_ = std::move(list);
    });
  }

 private:
  void ListWords(PmmWords& words) const override {
    // The item has three words for each point; with any other number the phone would store it askew.
    const auto& onePerPoint = Required(property6_);
    ThrowIfFalse(onePerPoint.size() == PointCount(), Reported(kOutOfRange));
    words.Byte(Property2).Reals({Property3, Property4}, 4).Integer(Property5);
    words.Integers(PointWords()).Integers(onePerPoint);
  }

  KeptArray<long> property6_;
};

class CZolPmmEutranTxBandRespValuesReqForwardingShim
    : public PmmShim<IZolPmmEutranTxBandRespValuesReq, Req::kPmmEutranTxBandResponse, 0xBA, kEutran> {
 public:
  CZolPmmEutranTxBandRespValuesReqForwardingShim() { BandNumber = kEutranBands.first; }

  KW_PROPERTY(long, Property2, 1);

  STDMETHODIMP AddPoint(long first, double second, double third) override {
    return Change([&] { points_.push_back({first, second, third}); });
  }

 private:
  struct Point {
    long first;
    double second, third;
  };

  void ListWords(PmmWords& words) const override {
    words.Byte(Property2).Integer(static_cast<long>(points_.size()));
    for (const Point& point : points_)
      words.Integer(point.first).Reals({point.second, point.third}, 3).Integer(0);
  }

  std::vector<Point> points_;
};

}  // namespace zol_tuning
