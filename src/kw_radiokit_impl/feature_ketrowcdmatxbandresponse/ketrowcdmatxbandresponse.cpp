// Calibrates the TX band response of a WCDMA band in five steps. All state is in the host's three objects.

#include "kw_radiokit_impl/feature_ketrowcdmatxbandresponse/objects.h"

namespace ketrowcdmatxbandresponse {
namespace {

using CParameters = CKetroWcdmaTxBandResponseBurstParameters;
using CMeasurements = CKetroWcdmaTxBandResponseMeasurements;
using CResults = CKetroWcdmaTxBandResponseResults;

constexpr uint16_t kStepBlock = 0x0039;
constexpr uint16_t kAnswerBlock = 0x003A;
constexpr uint16_t kBandDataBlock = 0x003D;
constexpr uint16_t kDetectorBlock = 0x003E;
constexpr uint16_t kValue1Block = 0x0043;
constexpr uint16_t kValue2Block = 0x0044;

// A read and a step must be answered in full, or stale values would be calibrated with.
constexpr ReplyRules kRules{.tooShort = kFailed, .wrongId = kFailed};
// Phones may acknowledge a write without a status.
constexpr ReplyRules kWriteRules{.shortIsSuccess = true, .tooShort = kFailed, .wrongId = kFailed};

void CheckStatus(const Reply& reply) { ThrowIfFalse(reply.Status() == 0, kFailed); }

// The arguments of a step, checked.
struct Step {
  size_t number;
  CParameters& parameters;
  CMeasurements& measurements;
  CResults& results;
};

Step StepOf(long number, IUnknown* parameters, IUnknown* measurements, IUnknown* results) {
  const Step step{static_cast<size_t>(number), RequireOwn<CParameters>(parameters, kBadArgument),
                  RequireOwn<CMeasurements>(measurements, kBadArgument),
                  RequireOwn<CResults>(results, kBadArgument)};
  ThrowIfFalse(step.number < kStepCount, kFailed);
  return step;
}

FrameWriter WcdmaBandRequest(uint8_t messageId, long band, size_t count) {
  return BandRequest(messageId, kWcdmaSystem, KetroWcdmaBandNumberToMask(band), count);
}

BandData ReadBandData(FrameReader& fields) {
  BandData band;
  fields.Skip(2);  // the band word
  band.offset = fields.Fixed16(4);
  band.slope = fields.Fixed16(4);
  fields.Skip(2);
  for (double& entry : band.lookupTable) entry = fields.Fixed16(3);
  fields.Skip(2 * kTableSize);  // a second table, which no step needs
  for (int16_t& entry : band.packedTable) entry = fields.S16();
  return band;
}

void ReadParameterBlock(SubBlock block, CParameters& parameters) {
  if (block.id == kBandDataBlock) {
    parameters.bandData = ReadBandData(block);
  } else {
    ThrowIfFalse(block.id == kDetectorBlock, kFailed);
    FrameReader fields = block.Take(4);  // both values or neither
    parameters.Value2 = fields.Fixed16(3);
    parameters.Value3 = fields.Fixed16(3);
  }
}

FrameWriter StepRequest(long stepValue, const StepSettings& settings) {
  auto request = TuningRequest(1);
  request.SubBlock(kStepBlock, [&] {
    request.U16(0x0003).U16(0x0096).U16(stepValue).Fixed16(settings.target, 4).Zeros(6).U16(0x0F08);
    request.U32(0x00000001);  // phones expect this whatever the band
    request.Fixed16(settings.packedHigh, 4).Fixed16(settings.packedLow, 4);
  });
  return request;
}

int16_t ReadAnswer(SubBlock block) {
  ThrowIfFalse(block.id == kAnswerBlock && block.U16() == 0, kFailed);
  return block.Skip(2).S16();
}

// The phone keeps the reference pair in the middle.
void WriteResultBlock(FrameWriter& request, uint16_t id, const PerPair& values) {
  request.SubBlock(id, [&] { request.EachFixed16(std::array{values[1], values[0], values[2]}, 3); });
}

}  // namespace

class CKetroWcdmaTxBandResponse final
    : public com::Implements<IKetroWcdmaTxBandResponse, CProductApiFeature<CKetroWcdmaTxBandResponse>> {
 public:
  STDMETHODIMP CreateBurstParameters(IKetroWcdmaTxBandResponseBurstParameters** parameters) override {
    return CreateObject<CParameters>(parameters);
  }

  STDMETHODIMP CreateMeasurements(IKetroWcdmaTxBandResponseMeasurements** measurements) override {
    return CreateObject<CMeasurements>(measurements);
  }

  STDMETHODIMP CreateResults(IKetroWcdmaTxBandResponseResults** results) override {
    return CreateObject<CResults>(results);
  }

  STDMETHODIMP ReadBurstParameters(IKetroWcdmaTxBandResponseBurstParameters* parameters) override {
    return Guarded([&] {
      auto& own = RequireOwn<CParameters>(parameters, kBadArgument);
      auto request = WcdmaBandRequest(kBandReadReq, own.Band, 2);
      request.U16(kBandDataBlock).U16(kDetectorBlock);
      const Reply reply = Exchange(request, kRules);
      CheckStatus(reply);
      for (ResultWalk walk(reply); walk.More();) ReadParameterBlock(walk.NextSubBlock(), own);
    });
  }

  STDMETHODIMP RunTuningStep(long step, IKetroWcdmaTxBandResponseBurstParameters* parameters,
                             IKetroWcdmaTxBandResponseMeasurements* measurements,
                             IKetroWcdmaTxBandResponseResults* results) override {
    return Guarded([&] {
      const auto [k, p, m, r] = StepOf(step, parameters, measurements, results);
      ThrowIfFalse(p.bandData, kFailed);
      const long stepValue = p.StepValue(k);
      auto request = StepRequest(stepValue, SettingsOfStep(k, *p.bandData, stepValue, p.Value1, r.Value1));
      const Reply reply = Exchange(request, kRules);
      CheckStatus(reply);
      for (ResultWalk walk(reply); walk.More();) m.Value2[k] = ReadAnswer(walk.NextSubBlock());
    });
  }

  STDMETHODIMP CalculateStep(long step, IKetroWcdmaTxBandResponseMeasurements* measurements,
                             IKetroWcdmaTxBandResponseBurstParameters* parameters,
                             IKetroWcdmaTxBandResponseResults* results) override {
    return Guarded([&] {
      const auto [k, p, m, r] = StepOf(step, parameters, measurements, results);
      const auto result = ResultOfStep(k, m.Value1, m.Value2, {.scale = p.Value2, .zero = p.Value3});
      ThrowIfFalse(result, kFailed);
      // Value1(0) stays 0: the reference does not differ from itself.
      (MeasuresDifference(k) ? r.Value1 : r.Value2)[PairOf(k)] = *result;
    });
  }

  STDMETHODIMP WriteResults(IKetroWcdmaTxBandResponseResults* results, long band) override {
    return Guarded([&] {
      const auto& own = RequireOwn<CResults>(results, kBadArgument);
      auto request = WcdmaBandRequest(kBandWriteReq, band, 2);
      WriteResultBlock(request, kValue1Block, own.Value1);
      WriteResultBlock(request, kValue2Block, own.Value2);
      const Reply reply = Exchange(request, kWriteRules);
      if (reply.Size() >= kSizeWithStatus) CheckStatus(reply);
    });
  }
};

KW_CREATABLE(CKetroWcdmaTxBandResponse, KetroWcdmaTxBandResponse);

}  // namespace ketrowcdmatxbandresponse
