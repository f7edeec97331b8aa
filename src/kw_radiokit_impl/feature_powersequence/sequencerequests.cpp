#include <map>

#include "kw_radiokit_impl/feature_powersequence/sequencemessages.h"

namespace powersequence {
namespace {

constexpr uint16_t kBurstBlock = 0x0026;
constexpr uint16_t kCalibrationBlock = 0x0029;
constexpr uint16_t kBandResponseBlock = 0x003B;
constexpr uint16_t kPaCompressionBlock = 0x00B3;

auto RequiredItems(auto* collection) {
  ThrowIfFalse(collection, kNullArgument);
  auto items = ItemsOf(*collection, kNullArgument);
  ThrowIfFalse(!items.empty(), kBadSequence);
  return items;
}

FrameWriter RequestFor(auto* collection, uint16_t blockId, auto writeItem) {
  const auto items = RequiredItems(collection);
  auto request = TuningRequest(items.size());
  for (const auto& item : items) request.SubBlock(blockId, [&] { writeItem(request, *item); });
  return request;
}

void WriteBand(FrameWriter& request, long band, long flag = 0) {
  request.U16(kGsmBands.Contains(band) ? kGsmSystem : kWcdmaSystem).U8(flag == 1).Zeros(1);
  AppendIsiBandMask(band, request);
}

void WriteBurst(FrameWriter& request, IPowerSequenceBurstParam& p) {
  const long band = KW_GET(p, Band);
  WriteBand(request, band, KW_GET(p, Flag));
  request.U16(kGsmBands.Contains(band) ? KW_GET(p, Property1) : 0).Zeros(2);
  request.U16(KW_GET(p, Property2)).U16(KW_GET(p, Property3)).Fixed16(KW_GET(p, Value1), 2);
  request.U16(KW_GET(p, Property4)).Fixed16(KW_GET(p, Value2), 2).Zeros(1).U8(KW_GET(p, Property5));
}

void WriteMeasurement(FrameWriter& request, IPowerSequenceMeasurement& m) {
  WriteBand(request, KW_GET(m, Band), KW_GET(m, Flag2));
  request.U16(KW_GET(m, Property1)).Fixed16(KW_GET(m, Value3), 6);
  request.Fixed16(KW_GET(m, Value1), 6).Fixed16(KW_GET(m, Value2), 6).U16(KW_GET(m, Flag1));
}

void WriteBandResponse(FrameWriter& request, IPowerSequenceBandResponseCalResult& band) {
  const auto points = ItemsOf(band);
  WriteBand(request, KW_GET(band, Band));
  request.Zeros(2).Count16(points.size());
  for (const auto& point : points) {
    request.U16(KW_GET(*point, Property1));
    request.Fixed16(KW_GET(*point, Value1), 6).Fixed16(KW_GET(*point, Value2), 6).Zeros(2);
  }
}

void WritePaCompressionStep(FrameWriter& request, IPowerSequencePaCompressionParam& p) {
  AppendIsiBandMask(KW_GET(p, Band), request).U16(KW_GET(p, Property1)).U16(KW_GET(p, Property2));
  request.Fixed16(KW_GET(p, Value1), 6).Fixed16(KW_GET(p, Value2), 6);
}

// The host's reading first, then the phone's.
com::Ptr<CPowerSequenceBandResponseData> PointOf(IPowerSequenceMeasurement& measurement) {
  auto point = com::Make<CPowerSequenceBandResponseData>();
  point->Property1 = KW_GET(measurement, Property1);
  point->Value1 = KW_GET(measurement, Value3);
  point->Value2 = KW_GET(measurement, Value1);
  return point;
}

// Bands come in the order of their first measurement.
void GroupByBand(IPowerSequenceMeasurements* measurements, CPowerSequenceBandResponseCalResults& bands) {
  std::map<long, com::Ptr<CPowerSequenceBandResponseCalResult>> byNumber;
  for (const auto& measurement : RequiredItems(measurements)) {
    const long number = KW_GET(*measurement, Band);
    auto& band = byNumber[number];
    if (!band) {
      band = com::Make<CPowerSequenceBandResponseCalResult>();
      band->Band = number;
      ThrowIfFailed(bands.Add(band.Get()));
    }
    ThrowIfFailed(band->Add(PointOf(*measurement).Get()));
  }
}

}  // namespace

FrameWriter BurstRequest(IPowerSequenceBurstParams* bursts) {
  return RequestFor(bursts, kBurstBlock, WriteBurst);
}

FrameWriter CalibrationRequest(IPowerSequenceMeasurements* measurements) {
  return RequestFor(measurements, kCalibrationBlock, WriteMeasurement);
}

FrameWriter PaCompressionRequest(IPowerSequencePaCompressionParams* steps) {
  return RequestFor(steps, kPaCompressionBlock, WritePaCompressionStep);
}

FrameWriter BandResponseRequest(IPowerSequenceMeasurements* measurements,
                                CPowerSequenceBandResponseCalResults& bands) {
  GroupByBand(measurements, bands);
  return RequestFor(&bands, kBandResponseBlock, WriteBandResponse);
}

}  // namespace powersequence
