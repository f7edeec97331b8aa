// The phone as the transport libraries see it.

#include "sim/phone.h"

namespace sim {
namespace {

// Object ids start here and never come to 0, which means "none".
constexpr uint8_t kFirstObjectId = 0x41;
constexpr uint8_t kObjectIdCount = 0x80;

HRESULT Grow(uint8_t** buffer, DWORD* bufferSize, size_t size) {
  // Allocated before the old one is freed, so that the address always changes.
  void* larger = HeapAlloc(GetProcessHeap(), 0, size);
  if (!larger) return E_OUTOFMEMORY;
  HeapFree(GetProcessHeap(), 0, std::exchange(*buffer, static_cast<uint8_t*>(larger)));
  *bufferSize = size;
  return S_OK;
}

}  // namespace

template <class Body>
HRESULT Phone::ForClient(Handle handle, Body body) {
  std::lock_guard lock(lock_);
  const auto found = clients_.find(handle);
  if (found == clients_.end() || !found->second.open) return Misused("a handle that is not registered");
  return body(found->second);
}

template <class Body>
HRESULT Phone::Serve(TransportCall call, Handle handle, Body body) {
  if (const auto failure = Enter(call)) return *failure;
  return ForClient(handle, body);
}

HRESULT Phone::Register(const char* library, IUnknown* connection, Handle* handle, const wchar_t* clientName,
                        DWORD mode) {
  if (const auto failure = Enter(TransportCall::kRegister)) return *failure;
  std::lock_guard lock(lock_);
  const uint8_t objectId = kFirstObjectId + lastHandle_ % kObjectIdCount;
  *handle = ++lastHandle_;
  Client& client = clients_[*handle];
  static_cast<Registration&>(client) = {library, connection, clientName, mode, objectId};
  client.queue = std::exchange(unclaimed_, {});
  return S_OK;
}

// The caller can do nothing about a failure, so the registration ends all the same.
HRESULT Phone::Unregister(Handle handle) {
  const HRESULT result = Enter(TransportCall::kUnregister).value_or(S_OK);
  const auto runsElsewhere = [&](const auto& callback) {
    return callback.second == handle && callback.first != GetCurrentThreadId();
  };
  return ForClient(handle, [&](Client& client) {
    client.open = false;
    while (std::ranges::any_of(callbackOfThread_, runsElsewhere)) lock_.Await(callbackEnded_);
    if (!recording_) clients_.erase(handle);
    return result;
  });
}

HRESULT Phone::Send(Handle handle, const uint8_t* frame, DWORD length, DWORD messageType, DWORD timeoutMs) {
  std::function<void()> action;
  const HRESULT result = Serve(TransportCall::kSend, handle, [&](Client& client) {
    SentFrame request{Bytes(frame, frame + length), messageType, timeoutMs};
    const HRESULT answered = Answer(client, request, action);
    Record(sent_, std::move(request));
    return answered;
  });
  if (action) action();
  return result;
}

HRESULT Phone::Receive(Handle handle, uint8_t** buffer, DWORD* bufferSize, DWORD* length, DWORD timeoutMs) {
  Record(receiveTimeouts_, timeoutMs);
  return Serve(TransportCall::kReceive, handle, [&](Client& client) {
    if (client.queue.empty()) return kTimedOut;
    const Delivery delivery = std::move(client.queue.front());
    client.queue.pop_front();
    if (FAILED(delivery.result)) return delivery.result;
    const size_t size = delivery.bytes.size();
    if (size > *bufferSize && FAILED(Grow(buffer, bufferSize, size))) return E_OUTOFMEMORY;
    std::ranges::copy(delivery.bytes, *buffer);
    *length = delivery.length;
    return S_OK;
  });
}

HRESULT Phone::ClearBuffer(Handle handle) {
  return Serve(TransportCall::kClearBuffer, handle, [](Client& client) {
    client.queue.clear();
    return S_OK;
  });
}

HRESULT Phone::DefineFilter(Handle handle, const DWORD* words, DWORD count) {
  return Serve(TransportCall::kDefineFilter, handle, [&](Client& client) {
    client.filter.assign(words, words + count);
    return S_OK;
  });
}

HRESULT Phone::GetObjectId(Handle handle, uint8_t* objectId) {
  return Serve(TransportCall::kGetObjectId, handle, [&](Client& client) {
    *objectId = client.objectId;
    return S_OK;
  });
}

HRESULT Phone::EnableObjectIdFilter(Handle handle, BOOL on) {
  return Serve(TransportCall::kEnableObjectIdFilter, handle, [&](Client& client) {
    client.objectIdFilter = on;
    return S_OK;
  });
}

HRESULT Phone::ReleaseObjectId(Handle handle) {
  return Serve(TransportCall::kReleaseObjectId, handle, [](Client&) { return S_OK; });
}

HRESULT Phone::GetTransactionId(uint8_t* transactionId) {
  if (const auto failure = Enter(TransportCall::kGetTransactionId)) return *failure;
  std::lock_guard lock(lock_);
  *transactionId = transactionOfThread_[GetCurrentThreadId()] = ++lastTransaction_;
  return S_OK;
}

HRESULT Phone::SetCallback(Handle handle, ReceiveFunction* function, void* user) {
  return Serve(TransportCall::kSetCallback, handle, [&](Client& client) {
    client.callback = function;
    client.user = user;
    client.hasCallback = function != nullptr;
    return S_OK;
  });
}

HRESULT Phone::Misused(const char* how) {
  std::lock_guard lock(lock_);
  problems_.push_back(kMisuse + std::string(how));
  return E_UNEXPECTED;
}

}  // namespace sim
