#include "kw_common/product_api_feature.h"

using namespace Xev::Communication;

Reply CPhoneClient::Exchange(FrameWriter& request, const ReplyRules& rules, Origin origin) {
  CIsiMessage reply(Log());
  CIsiMessage& message = request.Message();
  Exchange(message, reply, rules.timeoutMs, origin);
  return Reply(message.GetBytes(), reply.GetBytes(), rules, origin);
}

void CPhoneClient::Exchange(CMessageInterface& request, CMessageInterface& reply,
                            std::optional<DWORD> timeoutMs, Origin origin) {
  const auto turn = TakeTurn();
  ThrowIfFailed(StreamWithTimeout(timeoutMs).SendAndWait(request, reply), origin);
}

void CPhoneClient::Send(FrameWriter& request, Origin origin) {
  CIsiMessage& message = request.Message();
  const auto turn = TakeTurn();
  ThrowIfFailed(GetDefaultStream().Send(message), origin);
}

void CPhoneClient::ClearAndSend(FrameWriter& request, Origin origin) {
  CIsiMessage& message = request.Message();
  const auto turn = TakeTurn();
  CStream& stream = GetDefaultStream();
  ThrowIfFailed(stream.ClearBuffer(), origin);
  ThrowIfFailed(stream.Send(message), origin);
}

Reply CPhoneClient::Receive(const ReplyRules& rules, Origin origin) {
  CIsiMessage reply(Log());
  const auto turn = TakeTurn();
  ThrowIfFailed(StreamWithTimeout(rules.timeoutMs).Wait(reply), origin);
  return Reply({}, reply.GetBytes(), rules, origin);
}

CStream& CPhoneClient::StreamWithTimeout(std::optional<DWORD> timeoutMs) {
  CStream& stream = GetDefaultStream();
  if (timeoutMs) stream.SetOption(kReceiveTimeout, *timeoutMs);
  return stream;
}
