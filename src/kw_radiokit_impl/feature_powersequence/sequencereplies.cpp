#include "kw_radiokit_impl/feature_powersequence/sequencemessages.h"

namespace powersequence {
namespace {

// A result sub-block and the lengths that it can have.
struct ResultKind {
  uint16_t id;
  uint16_t shortest;
  uint16_t longest = shortest;
};

constexpr ResultKind kMeasurement{0x0028, 20};
constexpr ResultKind kCalibration{0x002A, 20};
constexpr ResultKind kBandResponse{0x003C, 16, UINT16_MAX};
constexpr ResultKind kKetro2BandResponse{0x0080, 20, UINT16_MAX};
constexpr ResultKind kPaCompression{0x00B4, 20};

// For the status of the reply and that of each result.
constexpr StatusMap kStatusMap{
    {{0, S_OK}, {2, kStatus2}, {3, kStatus3}, {4, kStatus4}, {5, kStatus5}, {255, kStatus255}}, kRunFailed};

// The results of a reply whose id and status are good.
class SequenceWalk : public ResultWalk {
 public:
  explicit SequenceWalk(const Reply& reply) : ResultWalk(Judged(reply)), reply_(reply) {}

  // Reads the six bytes with which every result starts, and gives its flag.
  bool Open(ResultKind kind) {
    if (U16() != kind.id) reply_.Fail(kBadSequence);
    const uint16_t length = U16();
    if (length < kind.shortest || length > kind.longest) reply_.Fail(kBadSequence);
    const bool flag = U8() == 1;
    reply_.CheckStatus(kStatusMap, U8());
    return flag;
  }

  long Band() {
    const uint16_t system = U16();
    return BandFromIsiMask(system, U32());
  }

 private:
  static const Reply& Judged(const Reply& reply) {
    if (reply.IsShort()) return reply;
    if (reply.MessageId() != kTuningReq + 1) reply.Fail(kRunFailed);
    reply.CheckStatus(kStatusMap, reply.Status());
    return reply;
  }

  const Reply& reply_;
};

template <class Outcome>
com::Ptr<Outcome> ReadBurst(SequenceWalk& walk, ResultKind kind) {
  auto burst = com::Make<Outcome>();
  burst->Flag2 = walk.Open(kind);
  burst->Band = walk.Band();
  burst->Property1 = walk.S16();
  burst->Value1 = walk.Fixed16(6);
  burst->Value2 = walk.Fixed16(6);
  burst->Flag1 = walk.U16() != 0;
  return burst;
}

com::Ptr<CPowerSequenceBandResponseData> ReadPoint(FrameReader& fields) {
  auto point = com::Make<CPowerSequenceBandResponseData>();
  point->Property1 = fields.S16();
  point->Value1 = fields.Fixed16(6);
  point->Value2 = fields.Fixed16(6);
  fields.Skip(2);
  return point;
}

// The two kinds differ in what stands between the band and its points.
template <class BandResult>
void ReadBandResponses(const Reply& reply, ResultKind kind, auto& results, auto readBandValues) {
  for (SequenceWalk walk(reply); walk.More();) {
    const auto band = com::Make<BandResult>();
    walk.Open(kind);
    band->Band = walk.Band();
    readBandValues(walk, *band);
    for (int left = walk.S16(); left > 0; --left) ThrowIfFailed(band->Add(ReadPoint(walk).Get()));
    ThrowIfFailed(results.Add(band.Get()));
  }
}

}  // namespace

void ReadResults(const Reply& reply, CPowerSequenceMeasurements& results) {
  for (SequenceWalk walk(reply); walk.More();) {
    ThrowIfFailed(results.Add(ReadBurst<CPowerSequenceMeasurement>(walk, kMeasurement).Get()));
  }
}

void ReadResults(const Reply& reply, CPowerSequenceCalibrationResults& results) {
  for (SequenceWalk walk(reply); walk.More();) {
    if (walk.PeekSubBlockId() == kCalibration.id) {
      ThrowIfFailed(results.Add(ReadBurst<CPowerSequenceCalibrationResult>(walk, kCalibration).Get()));
    } else {
      // Any other sub-block is taken to be as long as a result.
      walk.Skip(kCalibration.shortest);
    }
  }
}

void ReadResults(const Reply& reply, CPowerSequenceBandResponseCalResults& results) {
  ReadBandResponses<CPowerSequenceBandResponseCalResult>(reply, kBandResponse, results,
                                                         [](FrameReader& fields, auto&) { fields.Skip(2); });
}

void ReadResults(const Reply& reply, CPowerSequenceKetro2BandResponseCalResults& results) {
  const auto readValues = [](FrameReader& fields, auto& band) {
    band.Value1 = fields.Fixed16(3);
    band.Value2 = fields.S16();
    band.Value3 = fields.Fixed16(6);
  };
  ReadBandResponses<CPowerSequenceKetro2BandResponseCalResult>(reply, kKetro2BandResponse, results,
                                                               readValues);
}

void ReadResults(const Reply& reply, CPowerSequencePaCompressionResults& results) {
  ThrowIfFalse(!reply.IsShort(), Bare(kRunFailed));
  for (SequenceWalk walk(reply); walk.More();) {
    const auto step = com::Make<CPowerSequencePaCompressionResult>();
    walk.Open(kPaCompression);
    step->Band = BandFromIsiMask(kGsmSystem, walk.Skip(2).U32());
    step->Value1 = walk.Fixed16(6);
    step->Value2 = walk.Fixed16(6);
    step->Property1 = walk.S16();
    walk.Skip(2);
    ThrowIfFailed(results.Add(step.Get()));
  }
}

}  // namespace powersequence
