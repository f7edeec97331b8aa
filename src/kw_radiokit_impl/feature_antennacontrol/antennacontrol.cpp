// Measures, switches and detects the phone's antennas, and reads and writes its antenna-system table.

#include "com/error_info.h"
#include "com/event_source.h"
#include "kw_common/callee_failure.h"
#include "kw_common/isi_version_query.h"
#include "kw_common/rf_stop.h"
#include "kw_radiokit_impl/feature_antennacontrol/antennasystems.h"
#include "kw_radiokit_impl/feature_antennacontrol/measurementresults.h"

namespace antennacontrol {
namespace {

using namespace Xev::ServerApi::CommonDspTest;
using Xev::ServerApi::CIsiVersion;

constexpr CIsiVersion kFirstNewerGeneration(0, 28);

constexpr long kLastGsmState = 4;
constexpr long kLastWcdmaState = 7;

template <class Setup>
Setup BandSetup(long band, long channel) {
  Setup setup;
  setup.SetBand(band);
  setup.SetChannel(channel);
  return setup;
}

// Phones of the older generation know three WCDMA bands, and number the first two the other way round.
long OlderWcdmaBandIndex(long band) {
  constexpr ValueMap kIndexOfBand{{{14, 2}, {15, 1}, {18, 3}}, 0};
  const long index = kIndexOfBand[ResolveWcdmaAlias(band)];
  ThrowIfFalse(index, kUnknownBand);
  return index;
}

bool AreLevelArguments(long channel, double level, long index) {
  constexpr double kHighestLevel = 33;
  constexpr long kLastIndex = 27;
  return channel >= 0 && channel <= UINT16_MAX && level >= 0 && level <= kHighestLevel && index >= 0 &&
         index <= kLastIndex;
}

}  // namespace

class CAntennaControl final
    : public com::Implements<IAntennaControl, IAntennaControl2, IAntennaControl3, IAntennaControl4,
                             com::EventSource<IAntennaControlEvents>, CProductApiFeature<CAntennaControl>> {
 public:
  STDMETHODIMP RunToggleMeasurement(long band, long channel, IAntennaMeasurementResults** results) override {
    return Guarded("CAntennaControl::RunToggleMeasurement", [&] {
      const bool older = IsOlderGeneration();
      ClearOut(results, kNullArgument);
      const auto collection = com::Make<CAntennaMeasurementResults>();
      for (const auto& result : Measure(older, kToggleMeasurement, band, channel)) collection->Add(result);
      HandOut(collection, results);
    });
  }

  STDMETHODIMP ReadRssi(long band, long channel, IAntennaMeasurementResult** result) override {
    return Guarded("CAntennaControl::ReadRssi", [&] {
      const bool older = IsOlderGeneration();
      ClearOut(result, kNullArgument);
      HandOut(Measure(older, kRssiRead, band, channel).front(), result);
    });
  }

  STDMETHODIMP SetAntennaState(long state) override {
    return Guarded("CAntennaControl::SetAntennaState", [&] {
      ThrowIfFalse(state >= 1 && state <= kLastWcdmaState, kBadState);
      state <= kLastGsmState ? StopGsmRf() : StopWcdmaRf();
      CCTestSbAntennaForceSetup_000_020 setup;
      setup.SetAntennaState(state);
      CCTestAntennaControlReq request;
      request.SetOperation(kForceState);
      request.AddSetup(setup);
      CCTestAntennaControlResp reply;
      Exchange(request, reply);
      CheckStatus(GetAntennaStateError, reply.GetStatus(), request, reply);
    });
  }

  STDMETHODIMP ReadAntennaSystems(IAntennaSystems** systems) override {
    return Guarded([&] {
      if (systems) *systems = nullptr;
      auto request = AntennaRequest(kTableRead);
      HandOut(TableOf(Exchange(request.Count16(0), kTableReadRules)), systems);
    });
  }

  STDMETHODIMP WriteAntennaSystems(IAntennaSystems* systems) override {
    return Guarded([&] {
      ThrowIfFalse(systems, kNullArgument);
      ReportedExchange(TableWriteRequest(*systems), kTableWriteRules);
    });
  }

  STDMETHODIMP MeasureRfLevel(long band, long channel, double level, long index, double* result) override {
    return Guarded([&] {
      ThrowIfFalse(result, kNullArgument);
      ThrowIfFalse(AreLevelArguments(channel, level, index), kLevelArgumentOutOfRange);
      *result = 0;
      *result = LevelOf(ReportedExchange(LevelRequest(band, channel, level, index), kLevelRules));
    });
  }

  STDMETHODIMP DetectAntenna(long* detected) override {
    return Guarded("CAntennaControl::DetectAntenna", [&] {
      ThrowIfFalse(detected, kNullArgument);
      auto request = DetectionRequest();
      *detected = DetectionOf(Exchange(request, kDetectionRules));
    });
  }

 private:
  using Results = std::vector<com::Ptr<CAntennaMeasurementResult>>;

  // Asked anew each time. A phone that does not tell is taken for an old one.
  bool IsOlderGeneration() {
    bool older = true;
    Guarded([&] { older = QueryIsiVersion<kServer>(*this) < kFirstNewerGeneration; });
    com::ClearErrorInfo();  // a failed query must not describe a later failure
    return older;
  }

  Results Measure(bool olderGeneration, RequestType type, long band, long channel) {
    const size_t fewestResults = type == kToggleMeasurement ? 2 : 1;
    if (olderGeneration) {
      CCTestAntennaControlReq request;
      request.SetOperation(type);
      ParseRfBand(band, request, channel);
      return ExchangeMeasurement(request, fewestResults);
    }
    auto request = AntennaRequest(type);
    AppendBandSetup(band, channel, request);
    StopRfOfBand(band);
    return ExchangeMeasurement(request.Message(), fewestResults);
  }

  void ParseRfBand(long band, CCTestAntennaControlReq& request, long channel) {
    ThrowIfFailed(Guarded("CAntennaControl::ParseRfBand", [&] {
      if (kGsmBands.Contains(band)) {
        request.AddSetup(BandSetup<CCTestSbAntennaMeasGsmSetup_000_019>(band, channel));
      } else {
        request.AddSetup(
            BandSetup<CCTestSbAntennaMeasWcdmaSetup_000_019>(OlderWcdmaBandIndex(band), channel));
      }
      StopRfOfBand(band);
    }));
  }

  Results ExchangeMeasurement(Xev::Communication::CMessageInterface& request, size_t fewestResults) {
    CCTestAntennaControlResp reply;
    Exchange(request, reply);
    CheckStatus(GetAntennaStatusError, reply.GetStatus(), request, reply);
    Results results;
    for (size_t i = 0; i < reply.GetCTestSbAntennaMeasResult_000_019Count(); ++i) {
      results.push_back(com::Make<CAntennaMeasurementResult>(reply.GetCTestSbAntennaMeasResult_000_019(i)));
    }
    if (results.size() < fewestResults)
      Throw(kTooFewResults, FrameInserts(*request.GetData(), *reply.GetData()));
    return results;
  }

  // An exchange that reports a failure of the stream as the feature's own, naming the method's place.
  Reply ReportedExchange(FrameWriter request, const ReplyRules& rules, Origin origin = Origin::current()) {
    std::optional<Reply> reply;
    ReportCalleeFailure(
        *this, "Error in Sending the message: ", [&] { reply.emplace(Exchange(request, rules, origin)); },
        origin);
    return *reply;
  }

  void StopRfOfBand(long band) { kGsmBands.Contains(band) ? StopGsmRf() : StopWcdmaRf(); }

  void StopGsmRf() {
    ThrowIfFailed(Guarded("CAntennaControl::StopGsmRf", [&] { ExchangeGsmRfStop(*this); }));
  }

  void StopWcdmaRf() {
    ThrowIfFailed(Guarded("CAntennaControl::StopWcdmaRf",
                          [&] { ThrowIfFalse(ExchangeWcdmaRfStop(*this), kUnexpectedStopReply); }));
  }
};

KW_CREATABLE(CAntennaControl, AntennaControl);

}  // namespace antennacontrol
