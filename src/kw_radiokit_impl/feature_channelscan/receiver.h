#pragma once

#include <string>

#include "kw_common/product_api_feature.h"

namespace channelscan {

// The phone's receiver. Each operation reports a failure under a code of its own, then throws that.
class CReceiver {
 public:
  explicit CReceiver(CPhoneClient& feature) : feature_(feature) {}

  void StopGsmRf();
  void StartGsmRx(long channel, uint32_t bandMask);
  double ReadGsmRssi();

  void StopWcdmaRf();
  void StartWcdmaRx(long channel);
  double MeasureWcdmaPower();

 private:
  void Operate(HRESULT code, GuardedBody body);

  CPhoneClient& feature_;
};

// What the layer that failed has said, for the text of the layer above; empty if it said nothing.
std::string TakeFailureDescription();

}  // namespace channelscan
