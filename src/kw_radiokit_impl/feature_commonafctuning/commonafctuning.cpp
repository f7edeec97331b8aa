// Tunes the automatic frequency control: the phone measures, we calculate, the phone stores.

#include "kw_common/frames/afc_messages.h"
#include "kw_radiokit_impl/feature_commonafctuning/afccalculation.h"
#include "kw_radiokit_impl/feature_commonafctuning/afcobjects.h"

namespace commonafctuning {
namespace {

constexpr uint16_t kTuningBlock = 0x001F;
constexpr AfcResultBlock kTuningResultBlock{.id = 0x0020, .size = 40};
constexpr uint16_t kValuesBlock = 0x0024;
constexpr uint16_t kGainAndOffsetBlock = 0x0025;

long SettingIf(long flag, long value) { return flag == 1 ? value : kNotGiven; }

FrameWriter MeasurementRequest(ICommonAfcTuningParameters& p) {
  return AfcRequest(KW_GET(p, Band), KW_GET(p, Property3), kTuningBlock, [&](FrameWriter& job) {
    job.U16(SettingIf(KW_GET(p, Flag1), KW_GET(p, Property1)));
    job.U16(SettingIf(KW_GET(p, Flag2), KW_GET(p, Property2)));
  });
}

void ReadResults(FrameReader& block, CCommonAfcTuningResults& results) {
  results.Property1 = block.S16();
  results.Property2 = block.S16();
  results.Property4 = block.S16();
  results.Property3 = block.S16();
  results.Value1 = block.Fixed16(3);
  results.Value2 = block.Fixed16(3);
  for (double& phase : results.Data2) phase = block.Fixed16(11);
  for (double& ordinate : results.Data1) ordinate = block.U16();
}

FrameWriter WriteRequest(const CCommonAfcTuningValues& v) {
  auto request = GsmBandRequest(kBandWriteReq, v.Band, 2);
  request.SubBlock(kValuesBlock, [&] {
    const auto& fit = v.FitCoefficient;
    const auto& cubic = v.Coefficient;
    request.U16(v.Property2).U16(v.Property1).U16(v.Property3);
    request.Fixed16(fit[2], 23).Fixed16(fit[1], 14).U16(Truncate(fit[0]));
    request.Fixed16(cubic[3], 30).Fixed16(cubic[2], 20).Fixed16(cubic[1], 10).Fixed16(cubic[0], 3);
    request.Count16(v.Table.size()).U16(v.Property4).Fixed16(v.Value1, 3).Zeros(2).EachFixed16(v.Table, 3);
  });
  request.SubBlock(kGainAndOffsetBlock, [&] { request.Fixed16(v.Value2, 3).Fixed16(v.Value3, 3); });
  return request;
}

std::array<Point, kMeasuredPoints> MeasuredPoints(ICommonAfcTuningResults& results, double reference) {
  std::array<Point, kMeasuredPoints> points{};
  for (long i = 0; i < kMeasuredPoints; ++i) {
    double phase = 0;
    ThrowIfFailed(results.get_Data2(i, &phase));
    ThrowIfFailed(results.get_Data1(i, &points[i].y));
    points[i].x = PhaseToFrequency(phase, reference);
  }
  return points;
}

std::array<double, kCubicTerms> TableCubic(ICommonAfcCalculationParameters& parameters) {
  std::array<double, kCubicTerms> cubic{};
  for (long i = 0; i < kCubicTerms; ++i) ThrowIfFailed(parameters.get_Coefficient(i, &cubic[i]));
  return cubic;
}

// The cubic only makes the table. Hosts that want it in the phone put it into the values themselves.
com::Ptr<CCommonAfcTuningValues> ValuesFrom(ICommonAfcCalculationParameters& p, ICommonAfcTuningResults& r) {
  const double gain = KW_GET(r, Value1), offset = KW_GET(r, Value2);
  const double start = KW_GET(p, Value5), step = KW_GET(p, Value6);
  auto values = com::Make<CCommonAfcTuningValues>();
  values->Property1 = Truncate(
      FrequencyCorrection(KW_GET(r, Property1), KW_GET(r, Property3), gain, offset, KW_GET(p, Value3)));
  values->Property2 = KW_GET(r, Property2);
  values->FitCoefficient = FitQuadratic(MeasuredPoints(r, KW_GET(p, Value7)));
  values->Property4 = Truncate(start);
  values->Value1 = step;
  values->Table = Tabulate(TableCubic(p), start, step, KW_GET(p, Property1));
  values->Band = KW_GET(p, Band);
  values->Value2 = gain;
  values->Value3 = offset;
  return values;
}

}  // namespace

class CCommonAfcTuning final
    : public com::Implements<ICommonAfcTuning, CProductApiFeature<CCommonAfcTuning>> {
 public:
  STDMETHODIMP CreateTuningParameters(ICommonAfcTuningParameters** parameters) override {
    return CreateObject<CCommonAfcTuningParameters>(parameters);
  }

  STDMETHODIMP CreateCalculationParameters(ICommonAfcCalculationParameters** parameters) override {
    return CreateObject<CCommonAfcCalculationParameters>(parameters);
  }

  STDMETHODIMP RunTuning(ICommonAfcTuningParameters* parameters, ICommonAfcTuningResults** results) override {
    return Guarded([&] {
      ClearOut(results);
      ThrowIfFalse(parameters, Bare(kNullArgument));
      const auto measured = com::Make<CCommonAfcTuningResults>();
      auto request = MeasurementRequest(*parameters);
      ReadAfcResults(Exchange(request, StatusRequired(kTuningFailed)), kTuningResultBlock, kTuningFailed,
                     [&](FrameReader& block) { ReadResults(block, *measured); });
      HandOut(measured, results);
    });
  }

  STDMETHODIMP Calculate(ICommonAfcCalculationParameters* parameters, ICommonAfcTuningResults* results,
                         ICommonAfcTuningValues** values) override {
    return Guarded([&] {
      ClearOut(values);
      ThrowIfFalse(parameters && results, kNullArgument);
      HandOut(ValuesFrom(*parameters, *results), values);
    });
  }

  STDMETHODIMP WriteTuningValues(ICommonAfcTuningValues* values) override {
    return Guarded([&] {
      ThrowIfFalse(values, Bare(kNullArgument));
      auto request = WriteRequest(RequireOwn<CCommonAfcTuningValues>(values, E_INVALIDARG));
      Exchange(request, StatusIfPresent(kWriteRefused));
    });
  }
};

KW_CREATABLE(CCommonAfcTuning, CommonAfcTuning);

}  // namespace commonafctuning
