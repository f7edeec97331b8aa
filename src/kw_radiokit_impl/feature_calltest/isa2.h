#pragma once

#include <string_view>

#include "kw_common/product_api_feature.h"
#include "kw_radiokit_impl/feature_calltest/callvalues.h"

// The two exchanges of the "ISA2" call server, which has no generated messages.
namespace calltest {

// The number goes out as it stands, with any "+".
CallDetails DialIsa2(CPhoneClient& client, long type, std::wstring_view number, DWORD timeoutMs);

// Gives the cause.
long ReleaseCallIsa2(CPhoneClient& client);

}  // namespace calltest
