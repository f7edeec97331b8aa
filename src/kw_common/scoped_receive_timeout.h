#pragma once

#include <utility>

#include "kw_common/kw_connectionclient.h"

// Gives a stream another receive time-out until the end of the scope.
class ScopedReceiveTimeout {
 public:
  ScopedReceiveTimeout(SharedStream stream, DWORD timeoutMs) : stream_(std::move(stream)) {
    stream_->GetOption(Xev::Communication::kReceiveTimeout, &savedMs_);
    stream_->SetOption(Xev::Communication::kReceiveTimeout, timeoutMs);
  }
  ScopedReceiveTimeout(const ScopedReceiveTimeout&) = delete;
  ScopedReceiveTimeout& operator=(const ScopedReceiveTimeout&) = delete;
  ~ScopedReceiveTimeout() { stream_->SetOption(Xev::Communication::kReceiveTimeout, savedMs_); }

 private:
  const SharedStream stream_;
  DWORD savedMs_ = 0;
};
