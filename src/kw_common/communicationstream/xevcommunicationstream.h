#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "kw_common/communicationstream/connection_interfaces.h"
#include "kw_common/communicationstream/errors.h"
#include "kw_common/communicationstream/heap.h"
#include "kw_common/communicationstream/transport_dll.h"
#include "kw_radiokit_impl/core/barrier.h"
#include "portable/message_interface.h"

namespace Xev::Communication {

enum StreamOption : int32_t { kReceiveTimeout = 0, kSendTimeout = 1 };

constexpr DWORD kDefaultTimeoutMs = 5000;
constexpr DWORD kReceiveBufferSize = 1024;

// Takes frames as they arrive, on the transport's thread. It must outlive the stream.
class CStreamCallback {
 public:
  virtual ~CStreamCallback() = default;
  // Only the first value is known: it points to the frame.
  virtual DWORD OnDataReceived(uintptr_t frame, uintptr_t, uintptr_t, uintptr_t) = 0;

  // The frame behind that value, as long as its own length field says; empty for a null pointer.
  static ByteView FrameAt(uintptr_t frame);
};

// One registration with a transport: the channel to the phone. Operations return kStreamOk or a failure.
// One caller at a time: a feature's methods take turns on its streams, so a stream has no lock of its own.
class CStream {
 public:
  CStream(IUnknown* connection, const wchar_t* clientName, DWORD bufferSize, IDLogInterface* log);
  CStream(IUnknown* connection, const wchar_t* clientName, IDLogInterface* log, DWORD bufferSize)
      : CStream(connection, clientName, bufferSize, log) {}
  virtual ~CStream();

  HRESULT Send(CMessageInterface& request, DWORD* word = nullptr) noexcept;
  // Takes the next frame, whatever it is.
  HRESULT Wait(CMessageInterface& reply) noexcept;
  // One attempt. The reply must have the request's resource and transaction id, but any message id.
  HRESULT SendAndWait(CMessageInterface& request, CMessageInterface& reply) noexcept;
  HRESULT ClearBuffer() noexcept;

  HRESULT SetOption(int32_t option, DWORD value) noexcept;
  HRESULT GetOption(int32_t option, DWORD* value) noexcept;
  HRESULT DefineFilter(const DWORD* words, DWORD count) noexcept;
  HRESULT EnableObjectIDFilter(bool on) noexcept;
  HRESULT SetOnReceivedCallBack(CStreamCallback* callback) noexcept;

 private:
  // What ties a reply to its request.
  struct Transaction {
    uint8_t resource = 0;
    uint8_t id = 0;
    bool operator==(const Transaction&) const = default;
  };

  struct Registration {
    ~Registration();
    const TransportFunctions* transport = nullptr;  // null until registered
    QrlHandle handle = 0;
  };

  void DoProvidedStreamConnectionConstruct(IStreamConnectionProvider& provider, const wchar_t* clientName);
  void DoReservedStreamConnectionConstruct(IReservedStreamConnection& reserved, const wchar_t* clientName);
  void DoStreamConnectionConstruct(IUnknown* connection, const wchar_t* clientName);
  void Register(std::unique_ptr<CTransportDll> transport, IUnknown* connection, const wchar_t* clientName);

  // The barrier. The ...Held steps are for a caller inside it, and Step traces one of them there.
  template <class Body>
  HRESULT Transfer(const char* traceName, const Body& body) noexcept;
  template <class Body>
  void Step(const char* traceName, const Body& body);
  template <class Body>
  void Coded(const Body& body);
  void SendHeld(CMessageInterface& request, DWORD* word);
  void WaitHeld(CMessageInterface& reply);
  void ClearBufferHeld();
  void Address(Bytes& frame, int32_t messageType);
  void NoteReply(ByteView frame, int32_t messageType);
  std::atomic<DWORD>* Option(int32_t option);

  IDLogInterface* const log_;
  std::unique_ptr<CTransportDll> transport_;
  CHeap buffer_;
  Registration registration_;  // after the two, so that it ends first
  std::atomic<DWORD> sendTimeoutMs_ = kDefaultTimeoutMs;
  std::atomic<DWORD> receiveTimeoutMs_ = kDefaultTimeoutMs;

  bool objectIdFilterOn_ = false;
  uint8_t objectId_ = 0;
  Transaction request_;
  std::optional<Transaction> reply_;  // nothing after a frame too short to say
};

}  // namespace Xev::Communication
