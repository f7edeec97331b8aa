#include "kw_common/frames/exchange.h"

#include <algorithm>
#include <utility>

#include "helpers/not_authenticated_error.h"
#include "kw_radiokit_impl/core/frame_text.h"
#include "kw_radiokit_impl/core/reporter.h"

using namespace Xev::Communication;

namespace {

bool IsCommonMessage(ByteView frame) {
  return frame.size() > kMessageIdOffset && frame[kMessageIdOffset] == kCommonMessage;
}

}  // namespace

Reply::Reply(const counting_ptr<Bytes>& request, const counting_ptr<Bytes>& reply, const ReplyRules& rules,
             Origin origin)
    : FrameReader(*reply, rules.tooShort),
      request_(request),
      reply_(reply),
      statusOffset_(rules.statusOffset),
      inserts_(rules.inserts),
      short_(Size() < rules.shortestReply) {
  Check(rules, origin);
  Skip(std::min(Size(), kBodyOffset));
}

void Reply::Fail(Failure failure, Origin origin) const {
  if (inserts_ == ReplyInserts::kNone) Throw(failure, {}, origin);
  const bool withRequest = inserts_ == ReplyInserts::kRequestAndReply;
  Throw(failure, FrameInserts(withRequest ? *request_ : *reply_, *reply_), origin);
}

void Reply::CheckStatus(const StatusMap& map, long status, Origin origin) const {
  if (const HRESULT code = map[status]; FAILED(code)) Fail(code, origin);
}

void Reply::Check(const ReplyRules& rules, Origin origin) {
  if (rules.checkAuthentication) ThrowIfFailed(Xev::ServerApi::CheckServiceNotAuthenticated(All()), origin);
  if (rules.refused && IsCommonMessage(All())) Fail(*rules.refused, origin);
  if (short_) return ThrowIfFalse(rules.shortIsSuccess, rules.tooShort, origin);
  if (rules.wrongId && MessageId() != ExpectedId(rules)) Fail(*rules.wrongId, origin);
  if (rules.status) CheckStatus(*rules.status, Status(), origin);
}

uint8_t Reply::ExpectedId(const ReplyRules& rules) const {
  return rules.replyId ? *rules.replyId : request_->at(kMessageIdOffset) + 1;
}

Inserts FrameInserts(ByteView first, ByteView second) {
  return {GetIsiServerName(first), FormatHexDump(first), FormatHexDump(second)};
}

void CheckStatus(const StatusMap& map, long status, CMessageInterface& first, CMessageInterface& second,
                 Origin origin) {
  if (const HRESULT code = map[status]; FAILED(code)) {
    Throw(code, FrameInserts(*first.GetData(), *second.GetData()), origin);
  }
}

namespace Xev::ServerApi {

bool IsServiceNotAuthenticated(ByteView frame) {
  constexpr uint8_t kNotAuthenticatedSubId = 0x17;
  return IsCommonMessage(frame) && frame.size() > kBodyOffset && frame[kBodyOffset] == kNotAuthenticatedSubId;
}

HRESULT CheckServiceNotAuthenticated(ByteView frame) {
  return IsServiceNotAuthenticated(frame) ? ReportError(kServiceNotAuthenticated) : S_OK;
}

}  // namespace Xev::ServerApi
