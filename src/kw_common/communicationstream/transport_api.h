#pragma once

// The functions that a transport library exports, as the stream calls them.

#include <unknwn.h>

#include <cstdint>

// Not verified against a real transport: if one disagrees, this is the only line to change.
#define QRL_CALL __stdcall

namespace Xev::Communication {

using QrlHandle = DWORD;

// Called on the transport's thread for each received frame. The first value points to the frame.
using QrlReceiveFunction = DWORD QRL_CALL(uintptr_t frame, uintptr_t, uintptr_t, uintptr_t, void* user);

using QRLRegisterFunction = HRESULT QRL_CALL(IUnknown* connection, QrlHandle* handle,
                                             const wchar_t* clientName, DWORD mode);
using QRLUnregisterFunction = HRESULT QRL_CALL(QrlHandle handle);
using QRLSendFunction = HRESULT QRL_CALL(QrlHandle handle, const uint8_t* frame, DWORD length,
                                         DWORD messageType, DWORD one, DWORD timeoutMs, uintptr_t, uintptr_t,
                                         uintptr_t, DWORD* word);
// The buffer is on the process heap; the transport may replace it with a larger one.
using QRLReceiveFunction = HRESULT QRL_CALL(QrlHandle handle, uint8_t** buffer, DWORD* bufferSize,
                                            DWORD* length, DWORD* word1, DWORD* word2, DWORD timeoutMs,
                                            uintptr_t, uintptr_t, uintptr_t);
using QRLClearBufferFunction = HRESULT QRL_CALL(QrlHandle handle);
using QRLDefineFilterFunction = HRESULT QRL_CALL(QrlHandle handle, const DWORD* words, DWORD count);
using QRLGetObjectIDFunction = HRESULT QRL_CALL(QrlHandle handle, uint8_t* objectId);
using QRLEnableObjectIDFilterFunction = HRESULT QRL_CALL(QrlHandle handle, BOOL on);
using QRLReleaseObjectIDFunction = HRESULT QRL_CALL(QrlHandle handle);
using QRLGetUTIDFunction = HRESULT QRL_CALL(uint8_t* transactionId);
using QRLSetOnReceivedCallBackFunction = HRESULT QRL_CALL(QrlHandle handle, QrlReceiveFunction* function,
                                                          void* user);

}  // namespace Xev::Communication
