// Has the phone tune the IQ imbalance of any number of WCDMA bands in one request.

#include "kw_radiokit_impl/feature_wcdmaiqimbalancetuning/objects.h"

namespace wcdmaiqimbalancetuning {
namespace {

constexpr uint16_t kRequestBlock = 0x0063;
constexpr uint16_t kAnswerBlock = 0x0064;
constexpr size_t kAnswerHeadSize = 8;
constexpr size_t kAnswerEntrySize = 16;
// Up to the length of five entries, phones rely on the count alone saying how many follow.
constexpr size_t kLongestUncheckedAnswer = kAnswerHeadSize + 5 * kAnswerEntrySize;

// Phones report other statuses with results that hosts use.
constexpr StatusMap kStatusMap{{{2, kStatus2}}, S_OK};

constexpr ReplyRules kRules{.checkAuthentication = true,
                            .shortIsSuccess = true,
                            .tooShort = kBadReply,
                            .wrongId = kBadReply,
                            .status = kStatusMap,
                            .inserts = ReplyInserts::kReplyTwice};

FrameWriter RequestFor(IWcdmaIqImbalanceTuningParams& params) {
  const auto items = ItemsOf(params, kNullArgument);
  auto request = TuningRequest(1);
  request.SubBlock(kRequestBlock, [&] {
    request.U16(KW_GET(params, Property1)).Count16(items.size());
    for (const auto& item : items) {
      const auto& param = RequireOwn<CWcdmaIqImbalanceTuningParam>(item.Get(), kNullArgument);
      AppendIsiBandMask(param.Band, request).U16(param.Property1).Zeros(2);
    }
  });
  return request;
}

com::Ptr<CWcdmaIqImbalanceTuningResult> ReadEntry(FrameReader& fields) {
  const auto r = com::Make<CWcdmaIqImbalanceTuningResult>();
  r->Band = BandFromIsiMask(kWcdmaSystem, fields.U32());
  for (double* value : {&r->Value1, &r->Value2, &r->Value3, &r->Value4, &r->Value5})
    *value = fields.Fixed16(6);
  r->Property1 = fields.Skip(1).U8();
  return r;
}

// The next answer follows the last entry of this one, whatever the length field says.
void ReadAnswer(const Reply& reply, FrameReader& walk, CWcdmaIqImbalanceTuningResults& results) {
  if (walk.U16() != kAnswerBlock) reply.Fail(kBadReply);
  const size_t length = walk.U16();
  if (length < kSubBlockHeaderSize) reply.Fail(kBadReply);
  if (length < kAnswerHeadSize) {
    walk.Skip(length - kSubBlockHeaderSize);  // it has no room for a count
    return;
  }
  const size_t count = walk.Skip(2).U16();
  const bool holdsEntries = length >= kAnswerHeadSize + count * kAnswerEntrySize;
  if (length > kLongestUncheckedAnswer && !holdsEntries) reply.Fail(kBadReply);
  for (size_t i = 0; i < count; ++i) results.Add(ReadEntry(walk));
}

void ReadReply(const Reply& reply, CWcdmaIqImbalanceTuningResults& results) {
  if (reply.IsShort()) return;
  results.Status = reply.Status();
  for (ResultWalk walk(reply); walk.More();) ReadAnswer(reply, walk, results);
}

}  // namespace

class CWcdmaIqImbalanceTuning final
    : public com::Implements<IWcdmaIqImbalanceTuning, CProductApiFeature<CWcdmaIqImbalanceTuning>> {
 public:
  STDMETHODIMP Tune(IWcdmaIqImbalanceTuningParams* params,
                    IWcdmaIqImbalanceTuningResults** results) override {
    return Guarded("CWcdmaIqImbalanceTuning::Tune", [&] {
      ClearOut(results, kNullArgument);
      ThrowIfFalse(params, kNullArgument);
      auto request = RequestFor(*params);
      const auto made = com::Make<CWcdmaIqImbalanceTuningResults>();
      ReplaceFailure(kExchangeFailed, [&] { ReadReply(Exchange(request, kRules), *made); });
      HandOut(made, results);
    });
  }

  STDMETHODIMP CreateParam(IWcdmaIqImbalanceTuningParam** param) override {
    return CreateObject<CWcdmaIqImbalanceTuningParam>(param);
  }

  STDMETHODIMP CreateParams(IWcdmaIqImbalanceTuningParams** params) override {
    return CreateObject<CWcdmaIqImbalanceTuningParams>(params);
  }
};

KW_CREATABLE(CWcdmaIqImbalanceTuning, WcdmaIqImbalanceTuning);

}  // namespace wcdmaiqimbalancetuning
