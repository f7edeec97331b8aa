#include "kw_common/product_api_feature.h"

using namespace Xev::Communication;

Reply CPhoneClient::Exchange(FrameWriter& request, const ReplyRules& rules) {
  CIsiMessage reply(Log());
  CIsiMessage& message = request.Message();
  Exchange(message, reply, rules.timeoutMs);
  return Reply(message.GetBytes(), reply.GetBytes(), rules);
}

void CPhoneClient::Exchange(CMessageInterface& request, CMessageInterface& reply,
                            std::optional<DWORD> timeoutMs) {
  const auto turn = TakeTurn();
  ThrowIfFailed(StreamWithTimeout(timeoutMs).SendAndWait(request, reply));
}

void CPhoneClient::Send(FrameWriter& request) {
  CIsiMessage& message = request.Message();
  const auto turn = TakeTurn();
  ThrowIfFailed(GetDefaultStream().Send(message));
}

void CPhoneClient::ClearAndSend(FrameWriter& request) {
  CIsiMessage& message = request.Message();
  const auto turn = TakeTurn();
  CStream& stream = GetDefaultStream();
  ThrowIfFailed(stream.ClearBuffer());
  ThrowIfFailed(stream.Send(message));
}

Reply CPhoneClient::Receive(const ReplyRules& rules) {
  CIsiMessage reply(Log());
  const auto turn = TakeTurn();
  ThrowIfFailed(StreamWithTimeout(rules.timeoutMs).Wait(reply));
  return Reply({}, reply.GetBytes(), rules);
}

CStream& CPhoneClient::StreamWithTimeout(std::optional<DWORD> timeoutMs) {
  CStream& stream = GetDefaultStream();
  if (timeoutMs) stream.SetOption(kReceiveTimeout, *timeoutMs);
  return stream;
}
