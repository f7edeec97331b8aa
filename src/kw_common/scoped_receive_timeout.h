#pragma once

#include "kw_common/product_api_feature.h"

// Gives a feature's stream another receive time-out until the end of the scope, for this thread alone.
class ScopedReceiveTimeout {
 public:
  ScopedReceiveTimeout(CPhoneClient& feature, DWORD timeoutMs)
      : turn_(feature.TakeTurn()), stream_(feature.GetDefaultStream()) {
    stream_.GetOption(Xev::Communication::kReceiveTimeout, &savedMs_);
    stream_.SetOption(Xev::Communication::kReceiveTimeout, timeoutMs);
  }
  ScopedReceiveTimeout(const ScopedReceiveTimeout&) = delete;
  ScopedReceiveTimeout& operator=(const ScopedReceiveTimeout&) = delete;
  ~ScopedReceiveTimeout() { stream_.SetOption(Xev::Communication::kReceiveTimeout, savedMs_); }

 private:
  const CPhoneClient::Turn turn_;
  Xev::Communication::CStream& stream_;
  DWORD savedMs_ = 0;
};
