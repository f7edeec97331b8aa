#pragma once

#include <cstdio>
#include <string>

#include "kw_common/communicationstream/transport_api.h"

namespace sim {

// What stands behind the exports of the simulated transport libraries.
class TransportBackend {
 public:
  using Handle = Xev::Communication::QrlHandle;
  using ReceiveFunction = Xev::Communication::QrlReceiveFunction;

  virtual HRESULT Register(const char* library, IUnknown* connection, Handle* handle,
                           const wchar_t* clientName, DWORD mode) = 0;
  virtual HRESULT Unregister(Handle handle) = 0;
  virtual HRESULT Send(Handle handle, const uint8_t* frame, DWORD length, DWORD messageType,
                       DWORD timeoutMs) = 0;
  virtual HRESULT Receive(Handle handle, uint8_t** buffer, DWORD* bufferSize, DWORD* length,
                          DWORD timeoutMs) = 0;
  virtual HRESULT ClearBuffer(Handle handle) = 0;
  virtual HRESULT DefineFilter(Handle handle, const DWORD* words, DWORD count) = 0;
  virtual HRESULT GetObjectId(Handle handle, uint8_t* objectId) = 0;
  virtual HRESULT EnableObjectIdFilter(Handle handle, BOOL on) = 0;
  virtual HRESULT ReleaseObjectId(Handle handle) = 0;
  virtual HRESULT GetTransactionId(uint8_t* transactionId) = 0;
  virtual HRESULT SetCallback(Handle handle, ReceiveFunction* function, void* user) = 0;
  // The library was called in a way that the product never should.
  virtual HRESULT Misused(const char* how) = 0;

 protected:
  ~TransportBackend() = default;
};

// Only the product loads the libraries, so they find the backend through an environment variable: it holds
// the address of the pointer to it. The process id in its name keeps it from misleading a child process.
struct BackendVariable {
  BackendVariable() { std::snprintf(name, sizeof name, "RADIOKIT_SIM_PHONE_%lu", GetCurrentProcessId()); }
  char name[32];
};

// Lets the libraries loaded from now on find the backend that `backend` points to.
inline void PublishBackend(TransportBackend* const* backend) {
  SetEnvironmentVariableA(BackendVariable().name,
                          std::to_string(reinterpret_cast<uintptr_t>(backend)).c_str());
}

}  // namespace sim
