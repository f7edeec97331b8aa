// The simulated transport library. Its variants differ in name, version resource and .def file.

#include <cstdlib>
#include <type_traits>

#include "sim/transport/backend.h"

using namespace Xev::Communication;
using sim::TransportBackend;

namespace {

constexpr HRESULT kNoPhone = HRESULT_FROM_WIN32(ERROR_DEVICE_NOT_CONNECTED);

TransportBackend** FindBackend() {
  char address[32] = "0";
  GetEnvironmentVariableA(sim::BackendVariable().name, address, sizeof address);
  return reinterpret_cast<TransportBackend**>(static_cast<uintptr_t>(std::strtoull(address, nullptr, 10)));
}

TransportBackend** const backend = FindBackend();

template <class... Arguments>
HRESULT Forward(HRESULT (TransportBackend::*method)(Arguments...),
                std::type_identity_t<Arguments>... arguments) {
  return backend && *backend ? ((*backend)->*method)(arguments...) : kNoPhone;
}

}  // namespace

extern "C" {

// The compiler holds the definitions below to the product's idea of them.
QRLRegisterFunction QRLRegister;
QRLUnregisterFunction QRLUnregister;
QRLSendFunction QRLSend;
QRLReceiveFunction QRLReceive;
QRLClearBufferFunction QRLClearBuffer;
QRLDefineFilterFunction QRLDefineFilter;
QRLGetObjectIDFunction QRLGetObjectID;
QRLEnableObjectIDFilterFunction QRLEnableObjectIDFilter;
QRLReleaseObjectIDFunction QRLReleaseObjectID;
QRLGetUTIDFunction QRLGetUTID;
QRLSetOnReceivedCallBackFunction QRLSetOnReceivedCallBack;

HRESULT QRL_CALL QRLRegister(IUnknown* connection, QrlHandle* handle, const wchar_t* clientName, DWORD mode) {
  return Forward(&TransportBackend::Register, LIBRARY_NAME, connection, handle, clientName, mode);
}

HRESULT QRL_CALL QRLUnregister(QrlHandle handle) { return Forward(&TransportBackend::Unregister, handle); }

HRESULT QRL_CALL QRLSend(QrlHandle handle, const uint8_t* frame, DWORD length, DWORD messageType, DWORD one,
                         DWORD timeoutMs, uintptr_t zero1, uintptr_t zero2, uintptr_t zero3, DWORD*) {
  if (one != 1 || zero1 || zero2 || zero3) return Forward(&TransportBackend::Misused, "QRLSend's constants");
  return Forward(&TransportBackend::Send, handle, frame, length, messageType, timeoutMs);
}

HRESULT QRL_CALL QRLReceive(QrlHandle handle, uint8_t** buffer, DWORD* bufferSize, DWORD* length,
                            DWORD* word1, DWORD* word2, DWORD timeoutMs, uintptr_t zero1, uintptr_t zero2,
                            uintptr_t zero3) {
  if (zero1 || zero2 || zero3) return Forward(&TransportBackend::Misused, "QRLReceive's constants");
  *word1 = *word2 = 0;
  return Forward(&TransportBackend::Receive, handle, buffer, bufferSize, length, timeoutMs);
}

HRESULT QRL_CALL QRLClearBuffer(QrlHandle handle) { return Forward(&TransportBackend::ClearBuffer, handle); }

HRESULT QRL_CALL QRLDefineFilter(QrlHandle handle, const DWORD* words, DWORD count) {
  return Forward(&TransportBackend::DefineFilter, handle, words, count);
}

HRESULT QRL_CALL QRLGetObjectID(QrlHandle handle, uint8_t* objectId) {
  return Forward(&TransportBackend::GetObjectId, handle, objectId);
}

HRESULT QRL_CALL QRLEnableObjectIDFilter(QrlHandle handle, BOOL on) {
  return Forward(&TransportBackend::EnableObjectIdFilter, handle, on);
}

HRESULT QRL_CALL QRLReleaseObjectID(QrlHandle handle) {
  return Forward(&TransportBackend::ReleaseObjectId, handle);
}

HRESULT QRL_CALL QRLGetUTID(uint8_t* transactionId) {
  return Forward(&TransportBackend::GetTransactionId, transactionId);
}

HRESULT QRL_CALL QRLSetOnReceivedCallBack(QrlHandle handle, QrlReceiveFunction* function, void* user) {
  return Forward(&TransportBackend::SetCallback, handle, function, user);
}

// Exported under each name that must exist but is never called.
HRESULT NeverCalled() { return Forward(&TransportBackend::Misused, "a call of an unused export"); }

}  // extern "C"
