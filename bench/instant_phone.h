#pragma once

#include <cstdint>
#include <vector>

#include "sim/transport/backend.h"

namespace bench {

// A phone behind the simulated transport libraries that answers every request at once and keeps nothing,
// so that what it costs is small and the same for every caller. It knows three requests:
//   EC 27 (TX control)           -> EC 28: 00 00
//   EC 25 (n tuning requests)    -> EC 26: n 01, then n responses 900A 0008 0005 0000
//   58 82 (n sequence steps)     -> 58 83: 00 00 0000 n, then for each step id+1 0008 0105 FFFE
class InstantPhone final : private sim::TransportBackend {
 public:
  InstantPhone();
  ~InstantPhone();

  // The last request as it was sent, to compare with another caller's.
  const std::vector<uint8_t>& LastRequest() const { return request_; }

 private:
  HRESULT Register(const char* library, IUnknown* connection, Handle* handle, const wchar_t* clientName,
                   DWORD mode) override;
  HRESULT Unregister(Handle handle) override;
  HRESULT Send(Handle handle, const uint8_t* frame, DWORD length, DWORD messageType,
               DWORD timeoutMs) override;
  HRESULT Receive(Handle handle, uint8_t** buffer, DWORD* bufferSize, DWORD* length,
                  DWORD timeoutMs) override;
  HRESULT ClearBuffer(Handle handle) override;
  HRESULT DefineFilter(Handle handle, const DWORD* words, DWORD count) override;
  HRESULT GetObjectId(Handle handle, uint8_t* objectId) override;
  HRESULT EnableObjectIdFilter(Handle handle, BOOL on) override;
  HRESULT ReleaseObjectId(Handle handle) override;
  HRESULT GetTransactionId(uint8_t* transactionId) override;
  HRESULT SetCallback(Handle handle, ReceiveFunction* function, void* user) override;
  HRESULT Misused(const char* how) override;

  void Answer();

  TransportBackend* self_ = this;
  std::vector<uint8_t> request_, reply_;
  bool replyPending_ = false;
  uint8_t transaction_ = 0;
};

}  // namespace bench
