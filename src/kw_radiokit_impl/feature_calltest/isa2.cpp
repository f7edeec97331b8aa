#include "kw_radiokit_impl/feature_calltest/isa2.h"

#include "kw_common/scoped_receive_timeout.h"
#include "kw_radiokit_impl/feature_calltest/errors.h"

namespace calltest {
namespace {

constexpr uint8_t kResource = Call::kServer.resource;
constexpr uint8_t kDialReq = 0x01, kDialResp2 = 0x02, kDialResp3 = 0x03, kDialFailedResp = 0x04;
constexpr uint8_t kReleaseReq = 0x08;
constexpr uint8_t kReleaseBody[] = {0xFC, 0x85};  // the same for every call

constexpr ValueMap kModeOfType{{{1, 5}, {2, 1}}, kUnknown};
constexpr ValueMap kTypeOfMode{{{5, 1}, {1, 2}}, kUnknown};

// The two maps disagree on 152; hosts rely on both.
constexpr ValueMap MapIsa2Cause{
    {{104, 7},  {105, 8},  {106, 1},  {107, 9},  {108, 7},  {111, 31}, {112, 10}, {113, 23},
     {114, 22}, {124, 17}, {127, 12}, {130, 6},  {133, 3},  {138, 16}, {139, 7},  {140, 24},
     {141, 16}, {143, 16}, {152, 4},  {153, 24}, {160, 20}, {162, 14}, {163, 15}, {167, 14},
     {168, 30}, {169, 32}, {170, 30}, {171, 5},  {172, 9}},
    kUnknown};
constexpr ValueMap MapIsa2ReleaseCause{{{130, 6}, {133, 3}, {152, 9}, {171, 5}}, kUnknown};

constexpr ReplyRules kReplyRules{.refused = kUnexpectedReply, .tooShort = kUnexpectedReply};

CallDetails ReadDialReply(Reply reply) {
  const long id = reply.U8();
  const long mode = reply.U8();
  switch (reply.MessageId()) {
    case kDialResp2:
    case kDialResp3: return {id, kTypeOfMode[mode], kStatusCreated, kCauseNone};
    case kDialFailedResp: return {id, kUnknown, kStatusEnded, MapIsa2Cause[reply.U8()]};
    default: reply.Fail(kUnexpectedReply);
  }
}

}  // namespace

CallDetails DialIsa2(CPhoneClient& client, long type, std::wstring_view number, DWORD timeoutMs) {
  client.OpenDefaultStream();  // the dial opened it, but the connection may have been initialised anew since
  const long mode = kModeOfType[type];
  ThrowIfFalse(mode != kUnknown, kBadIsa2CallType);
  FrameWriter request(kResource, kDialReq);
  request.OnOverflow(kBadArgument).Count8(number.size()).EachU16(number).U8(mode).Zeros(1);
  const ScopedReceiveTimeout timeout(client, timeoutMs);
  return ReadDialReply(client.Exchange(request, kReplyRules));
}

long ReleaseCallIsa2(CPhoneClient& client) {
  FrameWriter request(kResource, kReleaseReq);
  request.EachU8(kReleaseBody);
  return MapIsa2ReleaseCause[client.Exchange(request, kReplyRules).Skip(1).U8()];
}

}  // namespace calltest
