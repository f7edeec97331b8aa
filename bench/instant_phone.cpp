#include "bench/instant_phone.h"

#include <algorithm>

namespace bench {
namespace {

constexpr size_t kResourceAt = 3, kLengthAt = 4, kTransactionAt = 8, kMessageIdAt = 9, kBodyAt = 10;
constexpr uint8_t kRfTestResource = 0xEC, kTxControlReq = 0x27, kTuningReq = 0x25;
constexpr uint8_t kSequenceResource = 0x58, kSequenceReq = 0x82;

void Be16(std::vector<uint8_t>& bytes, unsigned value) {
  bytes.push_back(value >> 8 & 0xFF);
  bytes.push_back(value & 0xFF);
}

unsigned Be16At(const std::vector<uint8_t>& bytes, size_t at) {
  return at + 1 < bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0;
}

}  // namespace

InstantPhone::InstantPhone() {
  sim::PublishBackend(&self_);
  reply_.reserve(4096);
}

InstantPhone::~InstantPhone() { self_ = nullptr; }

HRESULT InstantPhone::Register(const char*, IUnknown*, Handle* handle, const wchar_t*, DWORD) {
  *handle = 1;
  return S_OK;
}

HRESULT InstantPhone::Unregister(Handle) { return S_OK; }

HRESULT InstantPhone::Send(Handle, const uint8_t* frame, DWORD length, DWORD, DWORD) {
  request_.assign(frame, frame + length);
  Answer();
  return S_OK;
}

// The reply goes back along the request's route, with its resource and transaction id.
void InstantPhone::Answer() {
  reply_.assign({0x00, request_.at(2), request_.at(1), request_.at(kResourceAt), 0, 0, request_.at(7),
                 request_.at(6), request_.at(kTransactionAt),
                 static_cast<uint8_t>(request_.at(kMessageIdAt) + 1)});
  const uint8_t resource = request_[kResourceAt], id = request_[kMessageIdAt];
  if (resource == kRfTestResource && id == kTxControlReq) {
    reply_.insert(reply_.end(), {0x00, 0x00});
  } else if (resource == kRfTestResource && id == kTuningReq) {
    const uint8_t count = request_.at(kBodyAt);
    reply_.insert(reply_.end(), {count, 0x01});
    for (uint8_t i = 0; i < count; ++i) reply_.insert(reply_.end(), {0x90, 0x0A, 0, 8, 0, 5, 0, 0});
  } else if (resource == kSequenceResource && id == kSequenceReq) {
    const unsigned count = Be16At(request_, kBodyAt + 4);
    reply_.insert(reply_.end(), {0x00, 0x00, 0x00, 0x00});
    Be16(reply_, count);
    for (size_t at = kBodyAt + 6, i = 0; i < count && at + 4 <= request_.size(); ++i) {
      Be16(reply_, Be16At(request_, at) + 1);
      reply_.insert(reply_.end(), {0x00, 0x08, 0x01, 0x05, 0xFF, 0xFE});
      at += std::max(4u, Be16At(request_, at + 2));
    }
  }
  reply_[kLengthAt] = (reply_.size() - 6) >> 8 & 0xFF;
  reply_[kLengthAt + 1] = (reply_.size() - 6) & 0xFF;
  replyPending_ = true;
}

HRESULT InstantPhone::Receive(Handle, uint8_t** buffer, DWORD* bufferSize, DWORD* length, DWORD) {
  if (!replyPending_) return HRESULT_FROM_WIN32(ERROR_TIMEOUT);
  if (reply_.size() > *bufferSize) {
    void* larger = HeapReAlloc(GetProcessHeap(), 0, *buffer, reply_.size());
    if (!larger) return E_OUTOFMEMORY;
    *buffer = static_cast<uint8_t*>(larger);
    *bufferSize = reply_.size();
  }
  std::ranges::copy(reply_, *buffer);
  *length = reply_.size();
  replyPending_ = false;
  return S_OK;
}

HRESULT InstantPhone::ClearBuffer(Handle) {
  replyPending_ = false;
  return S_OK;
}

HRESULT InstantPhone::DefineFilter(Handle, const DWORD*, DWORD) { return S_OK; }

HRESULT InstantPhone::GetObjectId(Handle, uint8_t* objectId) {
  *objectId = 0x41;
  return S_OK;
}

HRESULT InstantPhone::EnableObjectIdFilter(Handle, BOOL) { return S_OK; }
HRESULT InstantPhone::ReleaseObjectId(Handle) { return S_OK; }

HRESULT InstantPhone::GetTransactionId(uint8_t* transactionId) {
  *transactionId = ++transaction_;
  return S_OK;
}

HRESULT InstantPhone::SetCallback(Handle, ReceiveFunction*, void*) { return S_OK; }

HRESULT InstantPhone::Misused(const char* how) {
  std::fprintf(stderr, "the transport was misused: %s\n", how);
  return E_UNEXPECTED;
}

}  // namespace bench
