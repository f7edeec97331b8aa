// Lets the phone tune the DC offset, amplitude and phase of its transmitter on one E-UTRAN band.

#include "kw_radiokit_impl/feature_eutrantxiqselftuning/objects.h"

namespace eutrantxiqselftuning {
namespace {

constexpr uint8_t kSelfTuningReq = 0x03;
constexpr uint8_t kSelfTuningResp = 0x04;
constexpr uint16_t kSettingsBlock = 0x00B7;

// The reply has no status. Its length and id are judged once the collection has been handed out.
constexpr ReplyRules kRules{.checkAuthentication = true,
                            .shortIsSuccess = true,
                            .tooShort = kBadReply,
                            .inserts = ReplyInserts::kReplyTwice};

using ResultPair = std::array<com::Ptr<CEutranTxIqSelfTuningResult>, 2>;

FrameWriter RequestFor(IEutranTxIqSelfTuningParam& p) {
  auto request = RfTestRequest(kSelfTuningReq);
  request.U16(KW_GET(p, Property1)).Zeros(2).Count16(1).SubBlock(kSettingsBlock, [&] {
    request.U32(EutranBandNumberToMask(KW_GET(p, Band))).U16(KW_GET(p, Property2));
    request.U8(KW_GET(p, Property3)).Zeros(1).Fixed16(KW_GET(p, Value1), 8);
    request.U16(KW_GET(p, Property4)).U16(KW_GET(p, Property5)).U16(KW_GET(p, Property6));
  });
  return request;
}

void ReadDcOffset(FrameReader& fields, CEutranTxIqSelfTuningDcOffsetResult& dc) {
  dc.Property1 = fields.U8();
  dc.Property6 = fields.U8();
  for (long* value : {&dc.Property2, &dc.Property3, &dc.Property4, &dc.Property5}) *value = fields.S16();
}

void ReadCorrection(FrameReader& fields, CTxIqSelfTuningResult& c) {
  c.Property1 = fields.U8();
  c.Property5 = fields.U8();
  for (long* value : {&c.Property2, &c.Property3, &c.Property4}) *value = fields.S16();
}

struct CorrectionBlock {
  uint16_t id;
  uint16_t length;
  void (*read)(FrameReader& fields, CEutranTxIqSelfTuningResult& result);
};

// A correction is fetched through its getter once it is made, as a host would, so that the log shows it.
template <class T, class I>
T& Fetched(T& made, CEutranTxIqSelfTuningResult& result,
           HRESULT (STDMETHODCALLTYPE CEutranTxIqSelfTuningResult::*getter)(I**)) {
  com::Ptr<I> fetched;
  ThrowIfFailed((result.*getter)(fetched.Put()));
  return made;
}

using Result = CEutranTxIqSelfTuningResult;

constexpr CorrectionBlock kCorrectionBlocks[] = {
    {0x0004, 16,
     [](auto& fields, auto& result) {
       ReadDcOffset(fields, Fetched(result.CreateDcResult(), result, &Result::get_DcResult));
     }},
    {0x0005, 12,
     [](auto& fields, auto& result) {
       ReadCorrection(fields, Fetched(result.CreateAmplitudeResult(), result, &Result::get_AmplitudeResult));
     }},
    {0x0006, 12,
     [](auto& fields, auto& result) {
       ReadCorrection(fields, Fetched(result.CreatePhaseResult(), result, &Result::get_PhaseResult));
     }},
};

// A sub-block of another id, length or result number is passed over.
void ReadSubBlock(SubBlock block, const ResultPair& results) {
  for (const CorrectionBlock& known : kCorrectionBlocks) {
    if (block.id != known.id || block.length != known.length) continue;
    const uint8_t number = block.At(kSubBlockHeaderSize).U8();
    if (number >= 1 && number <= results.size()) known.read(block, *results[number - 1]);
  }
}

}  // namespace

class CEutranTxIqSelfTuning final
    : public com::Implements<IEutranTxIqSelfTuning, CProductApiFeature<CEutranTxIqSelfTuning>> {
 public:
  STDMETHODIMP CreateParam(IEutranTxIqSelfTuningParam** param) override {
    return CreateObject<CEutranTxIqSelfTuningParam>(param);
  }

  STDMETHODIMP Tune(IEutranTxIqSelfTuningParam* param, IEutranTxIqSelfTuningResults** results) override {
    return Guarded([&] {
      ClearOut(results, kNullArgument);
      ThrowIfFalse(param, kNullArgument);
      auto request = RequestFor(*param);
      Reply reply = Exchange(request, kRules);
      // Hosts get the empty collection even when the reply is of no use.
      const auto collection = MakeLogged<CEutranTxIqSelfTuningResults>();
      HandOut(collection, results);
      for (const auto& result : ReadResults(reply)) collection->Append(result);
    });
  }

 private:
  ResultPair ReadResults(Reply& reply) const {
    ThrowIfFalse(!reply.IsShort(), kBadReply);
    if (reply.MessageId() != kSelfTuningResp) reply.Fail(kBadReply);
    const ResultPair results{MakeLogged<CEutranTxIqSelfTuningResult>(1),
                             MakeLogged<CEutranTxIqSelfTuningResult>(2)};
    for (int left = reply.Skip(1).U8(); left > 0; --left) ReadSubBlock(reply.NextSubBlock(), results);
    return results;
  }
};

KW_CREATABLE(CEutranTxIqSelfTuning, EutranTxIqSelfTuning);

}  // namespace eutrantxiqselftuning
