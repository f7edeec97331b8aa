#pragma once

#include "helpers/common_message.h"
#include "helpers/isi_version.h"
#include "kw_common/product_api_feature.h"

// Asks a server of the phone for its ISI version, within the stream's current time-out:
//   QueryIsiVersion<Xev::ServerApi::Gpds::kServer>(*this) >= CIsiVersion(16, 1)
template <const Xev::ServerApi::Server& server>
Xev::ServerApi::CIsiVersion QueryIsiVersion(CPhoneClient& feature, Origin origin = Origin::current()) {
  Xev::ServerApi::Common::CCommIsiVersionGetReq<server> request;
  Xev::ServerApi::Common::CCommIsiVersionGetResp<server> reply;
  feature.Exchange(request, reply, {}, origin);
  return {reply.GetIsiVersionZzz(), reply.GetIsiVersionYyy()};
}
