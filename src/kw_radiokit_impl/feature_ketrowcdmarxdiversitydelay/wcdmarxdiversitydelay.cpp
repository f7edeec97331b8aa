// Tunes the delay of the WCDMA diversity receiver. The exchange is split over two methods, so that the
// host can work while the phone does; in between, the reply waits in the stream.

#include "kw_radiokit_impl/feature_ketrowcdmarxdiversitydelay/diversitydelayobjects.h"

namespace ketrowcdmarxdiversitydelay {
namespace {

constexpr uint16_t kDelayBlock = 0x0045;
constexpr uint16_t kDelayResultBlock = 0x0046;

constexpr ReplyRules kReplyRules{.timeoutMs = kReplyTimeoutMs,
                                 .shortIsSuccess = true,
                                 .tooShort = E_FAIL,
                                 .replyId = kTuningReq + 1,
                                 .wrongId = E_FAIL,
                                 .status = FailUnlessZero(E_FAIL)};

FrameWriter DelayRequest(const CWcdmaRxDiversityDelayParameters& p) {
  auto request = TuningRequest(1);
  request.SubBlock(kDelayBlock, [&] {
    request.U16(p.Property1).U16(p.Property2).U16(p.Property3).Zeros(4).Count16(p.Entries().size());
    for (const auto& [band, values] : p.Entries()) {
      request.U32(WcdmaBandNumberToMask(band)).EachU16(values).Zeros(2);
    }
  });
  return request;
}

com::Ptr<CWcdmaRxDiversityDelayResult> ReadBand(FrameReader& fields) {
  auto result = com::Make<CWcdmaRxDiversityDelayResult>();
  result->Band = WcdmaBandMaskToNumber(fields.U32());
  result->Property1 = fields.S16();
  for (size_t i = 0; i < kValuesPerBand; ++i) result->Values.push_back(fields.S16());
  fields.Skip(4);
  return result;
}

// The sub-block ends where its count says, whatever its length field holds.
void ReadResultBlock(FrameReader& fields, CWcdmaRxDiversityDelayResults& results) {
  ThrowIfFalse(fields.U16() == kDelayResultBlock, E_FAIL);
  results.Property1 = fields.Skip(2).S16();
  for (int left = fields.Skip(4).S16(); left > 0; --left) results.Append(ReadBand(fields));
}

}  // namespace

class CWcdmaRxDiversityDelay final
    : public com::Implements<IWcdmaRxDiversityDelay, CProductApiFeature<CWcdmaRxDiversityDelay>> {
 public:
  STDMETHODIMP CreateParameters(IWcdmaRxDiversityDelayParameters** parameters) override {
    return CreateObject<CWcdmaRxDiversityDelayParameters>(parameters);
  }

  STDMETHODIMP Send(IWcdmaRxDiversityDelayParameters* parameters) override {
    return Guarded("CWcdmaRxDiversityDelay::Send", [&] {
      ThrowIfFalse(parameters, kNullArgument);
      auto request = DelayRequest(RequireOwn<CWcdmaRxDiversityDelayParameters>(parameters, E_INVALIDARG));
      ClearAndSend(request);
    });
  }

  STDMETHODIMP WaitForResults(IWcdmaRxDiversityDelayResults** results) override {
    return Guarded("CWcdmaRxDiversityDelay::WaitForResults", [&] {
      ClearOut(results);
      const Reply reply = Receive(kReplyRules);
      const auto bands = com::Make<CWcdmaRxDiversityDelayResults>();
      for (ResultWalk walk(reply); walk.More();) ReadResultBlock(walk, *bands);
      HandOut(bands, results);
    });
  }
};

KW_CREATABLE(CWcdmaRxDiversityDelay, WcdmaRxDiversityDelay);

}  // namespace ketrowcdmarxdiversitydelay
