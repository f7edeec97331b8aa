// The query of the phone's circuit-switched registration status.

#include <algorithm>
#include <optional>

#include "kw_radiokit_impl/feature_networkselection/networkselection.h"

namespace networkselection {
namespace {

constexpr uint8_t kRegistrationReq = 0x00, kRegistrationResp = 0x01;
// The Net server has moved the query here in version 14.
constexpr uint8_t kNewNetRegistrationReq = 0xE0, kNewNetRegistrationResp = 0xE1;

constexpr uint8_t kAccepted = 0;
constexpr uint8_t kStatusBlock = 0x00;
constexpr size_t kBlockHeaderSize = 2;  // an id and a length of one byte each
constexpr long kPollIntervalMs = 1000;

constexpr StatusMap GetRegistrationError{
    {{1, kRegistrationResult1}, {5, kRegistrationResult5}, {17, kRegistrationResult17}},
    kNoRegistrationStatus};

// The number of attempts.
long GetIntervalFromTime(long timeMs) { return std::max(timeMs / kPollIntervalMs, 1L); }

uint8_t RequiredByte(Reply& reply) {
  if (reply.Remaining() == 0) reply.Fail(kNoRegistrationStatus);
  return reply.U8();
}

// Either reply id will do for either request.
uint8_t ReadResult(Reply& reply) {
  const uint8_t result = RequiredByte(reply);
  const uint8_t id = reply.MessageId();
  if (id != kRegistrationResp && id != kNewNetRegistrationResp) reply.Fail(kNoRegistrationStatus);
  return result;
}

// Nothing when there is no status sub-block, or the list is damaged before its status.
std::optional<uint8_t> FindStatus(Reply& reply) {
  for (uint8_t left = RequiredByte(reply); left > 0 && reply.Remaining() > kBlockHeaderSize; --left) {
    const uint8_t id = reply.U8();
    const size_t length = reply.U8();
    if (length < kBlockHeaderSize) break;
    FrameReader fields = reply.Take(std::min(length - kBlockHeaderSize, reply.Remaining()));
    if (id == kStatusBlock) return fields.Remaining() > 0 ? std::optional(fields.U8()) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

STDMETHODIMP CNetworkSelection::GetCsRegistrationStatus(long* status) {
  return Guarded("CNetworkSelection::GetCsRegistrationStatus", [&] {
    ThrowIfFalse(status, kNullArgument);
    ThrowIfFailed(ReadXevApiConfiguration());
    const CsQuery query = ReadXevApiCsQueryConfiguration();
    *status = PollRegistration(RegistrationRequest(), query);
  });
}

FrameWriter CNetworkSelection::RegistrationRequest() const {
  const NetworkServer server = Server();
  const bool fromVersion14 = fromVersion14_;
  ThrowIfFalse(server == NetworkServer::kNet || fromVersion14, kNoRegistrationStatus);
  const bool newNet = server == NetworkServer::kNet && fromVersion14;
  return {static_cast<uint8_t>(server), newNet ? kNewNetRegistrationReq : kRegistrationReq};
}

long CNetworkSelection::PollRegistration(FrameWriter request, const CsQuery& query) {
  for (long attempts = GetIntervalFromTime(query.timeMs);; --attempts) {
    Reply reply = Exchange(request, kRawReplyRules);
    const uint8_t result = ReadResult(reply);
    if (const auto status = result == kAccepted ? FindStatus(reply) : std::nullopt) return *status;
    if (attempts == 1) reply.Fail(GetRegistrationError[result]);
    if (query.repeat) Sleep(kPollIntervalMs);
  }
}

}  // namespace networkselection
