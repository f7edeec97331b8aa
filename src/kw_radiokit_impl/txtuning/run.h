#pragma once

// The run of TX self tuning and of TX power reduction: a sub-block goes out for each item of a collection,
// and each sub-block of the reply becomes a result.

#include <algorithm>
#include <span>

#include "kw_common/feature.h"

namespace txtuning {

// A feature's codes for the failures of its runs.
struct RunCodes {
  HRESULT exchangeFailed;
  HRESULT status2;
  HRESULT nullArgument;
  HRESULT badResult;
};

struct MessagePair {
  FrameWriter (*startRequest)(size_t subBlockCount);
  size_t statusOffset;
};

// A kind of result sub-block. `read` takes all of it after the header, which leads to the next one.
template <class CResult>
struct ResultBlock {
  uint16_t id;
  uint16_t shortest;
  uint16_t longest;
  void (*read)(FrameReader& fields, CResult& result);
};

// The collection that a run hands out.
template <const PropertyRules& kPropertyRules, class IResults, class IResult>
class RunResults : public TracedCollection<IResults, IResult> {
 public:
  KW_READ_ONLY(long, Status);

  void Add(const com::Ptr<IResult>& result) { this->AppendAs(addTraceName_, result); }

 protected:
  explicit RunResults(const char* addTraceName) : addTraceName_(addTraceName) {}

 private:
  const char* const addTraceName_;
};

template <class CItem, class CResult, class CResults>
struct Run {
  // The whole of a run method.
  HRESULT operator()(CPhoneClient& feature, auto* items, auto** out) const {
    return feature.Guarded([&] {
      ClearOut(out, codes.nullArgument);
      ThrowIfFalse(items, codes.nullArgument);
      ThrowIfFalse(KW_GET(*items, Count) > 0, codes.nullArgument);
      // Hosts read the status and the results so far from this collection even when the run fails.
      const auto results = feature.MakeLogged<CResults>();
      HandOut(results, out);
      auto request = RequestFor(ItemsOf(*items, codes.nullArgument));
      ReplaceFailure(codes.exchangeFailed, [&] { ReadReply(feature.Exchange(request, Rules()), *results); });
    });
  }

  FrameWriter RequestFor(const auto& items) const {
    auto request = messages.startRequest(items.size());
    for (const auto& item : items) writeItem(request, RequireOwn<CItem>(item.Get(), codes.nullArgument));
    return request;
  }

  ReplyRules Rules() const {
    return {.checkAuthentication = true,
            .shortIsSuccess = true,
            .tooShort = codes.badResult,
            .wrongId = codes.exchangeFailed,
            .statusOffset = messages.statusOffset,
            .inserts = ReplyInserts::kReplyTwice};
  }

  void ReadReply(const Reply& reply, CResults& results) const {
    if (reply.IsShort()) return;
    results.Status = reply.Status();
    reply.CheckStatus({{{0, S_OK}, {1, S_OK}, {2, codes.status2}}, codes.exchangeFailed}, results.Status);
    for (ResultWalk walk(reply); walk.More();) {
      const auto block = std::ranges::find(resultBlocks, walk.U16(), &ResultBlock<CResult>::id);
      if (block == resultBlocks.end()) reply.Fail(codes.badResult);
      const uint16_t length = walk.U16();
      if (length < block->shortest || length > block->longest) reply.Fail(codes.badResult);
      const auto result = results.template MakeLogged<CResult>();
      block->read(walk, *result);
      results.Add(result);
    }
  }

  RunCodes codes;
  MessagePair messages;
  void (*writeItem)(FrameWriter& request, const CItem& item);
  std::span<const ResultBlock<CResult>> resultBlocks;
};

}  // namespace txtuning
