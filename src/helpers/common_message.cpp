#include "helpers/common_message.h"

namespace Xev::ServerApi::Common {

bool IsCommonMessage(ByteView frame) {
  return frame.size() > Communication::kBodyOffset && frame[Communication::kMessageIdOffset] == kMessageId;
}

bool DecodesAs(CResponseBase& reply, ByteView frame) {
  try {
    reply.SetData(frame);
    return true;
  } catch (const CException&) {
    return false;
  }
}

}  // namespace Xev::ServerApi::Common
