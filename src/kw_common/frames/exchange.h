#pragma once

#include <optional>

#include "kw_common/frames/frame_reader.h"
#include "kw_common/frames/frame_writer.h"
#include "kw_common/frames/value_map.h"
#include "portable/message_interface.h"

// The receive time-out of nearly every exchange that sets one.
constexpr DWORD kReplyTimeoutMs = 5000;

// The message with which any server refuses a request.
constexpr uint8_t kCommonMessage = 0xF0;

// The shortest frames that hold a message id, and a status in its usual place.
constexpr size_t kStatusOffset = 11;
constexpr size_t kSizeWithMessageId = Xev::Communication::kMessageIdOffset + 1;
constexpr size_t kSizeWithStatus = kStatusOffset + 1;

// From a status to its failure; a status that maps to S_OK is accepted.
using StatusMap = ValueMap;
constexpr StatusMap FailUnlessZero(HRESULT code) { return {{{0, S_OK}}, code}; }

// Which frames fill the inserts of a reply error: %1 the first one's server, %2 and %3 both in hex.
enum class ReplyInserts { kNone, kRequestAndReply, kReplyTwice };

// How a feature waits for a reply and judges it. The checks run in this order; one left out is not made.
struct ReplyRules {
  std::optional<DWORD> timeoutMs = {};  // stays set on the stream
  bool checkAuthentication = false;
  std::optional<Failure> refused = {};  // the reply is a common message
  size_t shortestReply = kSizeWithMessageId;
  bool shortIsSuccess = false;          // then a shorter reply ends the checks: see Reply::IsShort
  Failure tooShort = E_FAIL;            // for a shorter reply, and for any read beyond the end
  std::optional<uint8_t> replyId = {};  // the request's id + 1 unless given; Receive needs it given
  std::optional<Failure> wrongId = {};
  size_t statusOffset = kStatusOffset;
  std::optional<StatusMap> status = {};
  ReplyInserts inserts = ReplyInserts::kNone;  // for all but `tooShort`

  constexpr ReplyRules WithStatus(const StatusMap& map) const {
    ReplyRules rules = *this;
    rules.status = map;
    return rules;
  }
};

// A reply that has passed its rules. It owns its bytes, and stands at the first byte of the body.
class Reply : public FrameReader {
 public:
  // `request` may be null when the rules do not need it. A failed rule names `origin`, the exchange's place.
  Reply(const counting_ptr<Bytes>& request, const counting_ptr<Bytes>& reply, const ReplyRules& rules,
        Origin origin);

  // Too short to hold anything, which the rules call a success.
  bool IsShort() const { return short_; }
  uint8_t MessageId() const { return At(Xev::Communication::kMessageIdOffset).U8(); }
  uint8_t Status() const { return At(statusOffset_).U8(); }

  // For the feature's further checks. They fail with the inserts of the rules.
  [[noreturn]] void Fail(Failure failure, Origin origin = Origin::current()) const;
  void CheckStatus(const StatusMap& map, long status, Origin origin = Origin::current()) const;

 private:
  void Check(const ReplyRules& rules, Origin origin);
  uint8_t ExpectedId(const ReplyRules& rules) const;

  counting_ptr<Bytes> request_;
  counting_ptr<Bytes> reply_;
  size_t statusOffset_;
  ReplyInserts inserts_;
  bool short_;
};

// The inserts of a reply error: the server of `first`, and both frames in hex.
Inserts FrameInserts(ByteView first, ByteView second);

// Reply::CheckStatus for the ISI library's messages; `first` and `second` fill the inserts.
void CheckStatus(const StatusMap& map, long status, Xev::Communication::CMessageInterface& first,
                 Xev::Communication::CMessageInterface& second, Origin origin = Origin::current());

namespace Xev::ServerApi {

bool IsServiceNotAuthenticated(ByteView frame);
// Reports and returns the failure when the frame is that refusal; S_OK otherwise.
HRESULT CheckServiceNotAuthenticated(ByteView frame);

}  // namespace Xev::ServerApi
