#include "kw_common/communicationstream/xevcommunicationstream.h"

#include <stdexcept>

#include "com/ptr.h"
#include "helpers/byte_functions.h"
#include "helpers/message_dll.h"
#include "kw_radiokit_impl/core/reporter.h"
#include "portable/zeroed_out.h"

namespace Xev::Communication {
namespace {

constexpr DWORD kRegistrationMode = 9;
constexpr char kSendTrace[] = "Xev::Communication::CStream::Send";
constexpr char kWaitTrace[] = "Xev::Communication::CStream::Wait";

bool IsFrame(int32_t messageType) {
  return messageType == kPhoNetMessageType || messageType == kIsiMessageType;
}

DWORD QRL_CALL OnReceived(uintptr_t frame, uintptr_t second, uintptr_t third, uintptr_t fourth,
                          void* callback) {
  DWORD result = 0;
  if (callback) {
    IgnoreFailure([&] {
      result = static_cast<CStreamCallback*>(callback)->OnDataReceived(frame, second, third, fourth);
    });
  }
  return result;
}

}  // namespace

ByteView CStreamCallback::FrameAt(uintptr_t frame) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(frame);
  if (!bytes) return {};
  return {bytes, kReceiverObjectOffset + ServerApi::MakeWord(bytes[kLengthOffset], bytes[kLengthOffset + 1])};
}

CStream::CStream(IUnknown* connection, const wchar_t* clientName, DWORD bufferSize, IDLogInterface* log)
    : log_(log), buffer_(bufferSize, log) {
  if (const auto provider = com::Query<IStreamConnectionProvider>(connection)) {
    DoProvidedStreamConnectionConstruct(*provider, clientName);
  } else if (const auto reserved = com::Query<IReservedStreamConnection>(connection)) {
    DoReservedStreamConnectionConstruct(*reserved, clientName);
  } else {
    DoStreamConnectionConstruct(connection, clientName);
  }
}

CStream::~CStream() {
  IgnoreFailure([&] { transport_->QRLReleaseObjectID(registration_.handle); });
}

CStream::Registration::~Registration() {
  if (transport) IgnoreFailure([&] { transport->QRLUnregister(handle); });
}

void CStream::DoProvidedStreamConnectionConstruct(IStreamConnectionProvider& provider,
                                                  const wchar_t* clientName) {
  com::Ptr<IUnknown> connection;
  ThrowIfFailed(provider.GetRegistrationObject(connection.Put()));
  Register(std::make_unique<CZtlinkDll>(log_), connection.Get(), clientName);
}

void CStream::DoReservedStreamConnectionConstruct(IReservedStreamConnection& reserved,
                                                  const wchar_t* clientName) {
  Traced(log_, "Xev::Communication::CStream::DoReservedStreamConnectionConstruct",
         [&] { Register(std::make_unique<CZtlinkDll>(log_), &reserved, clientName); });
}

void CStream::DoStreamConnectionConstruct(IUnknown* connection, const wchar_t* clientName) {
  Register(std::make_unique<CCmnQrlDll>(log_), connection, clientName);
}

void CStream::Register(std::unique_ptr<CTransportDll> transport, IUnknown* connection,
                       const wchar_t* clientName) {
  transport_ = std::move(transport);
  ThrowIfFailed(transport_->Initialize());
  ThrowIfFailed(transport_->QRLRegister(connection, &registration_.handle, clientName, kRegistrationMode));
  registration_.transport = transport_.get();
  ThrowIfFailed(EnableObjectIDFilter(true));
}

HRESULT CStream::Send(CMessageInterface& request, DWORD* word) noexcept {
  return Transfer(kSendTrace, [&] { SendHeld(request, word); });
}

HRESULT CStream::Wait(CMessageInterface& reply) noexcept {
  return Transfer(kWaitTrace, [&] { WaitHeld(reply); });
}

// One barrier for the three steps, which an exchange takes as often as everything else.
HRESULT CStream::SendAndWait(CMessageInterface& request, CMessageInterface& reply) noexcept {
  return Transfer(nullptr, [&] {
    ClearBufferHeld();
    Step(kSendTrace, [&] { SendHeld(request, nullptr); });
    Step(kWaitTrace, [&] { WaitHeld(reply); });
    if (reply_ != request_) ThrowIfFailed(ReportStreamError(log_, kReplyMismatch));
  });
}

HRESULT CStream::ClearBuffer() noexcept {
  return Transfer(nullptr, [&] { ClearBufferHeld(); });
}

void CStream::SendHeld(CMessageInterface& request, DWORD* word) {
  const int32_t type = request.GetMessageType();
  const counting_ptr<Bytes> frame = request.GetData();
  Address(*frame, type);
  DWORD unread = 0;
  ThrowIfFailed(transport_->QRLSend(registration_.handle, frame->data(), frame->size(),
                                    IsFrame(type) ? kPhoNetMessageType : type, 1, sendTimeoutMs_, 0, 0, 0,
                                    word ? word : &unread));
  WriteLog(log_, kDataLevel, [&] { return CLogEntry::DataDump(*frame, "Message sent", CLogEntry::kSent); });
}

void CStream::WaitHeld(CMessageInterface& reply) {
  DWORD length, unread1 = 0, unread2 = 0;
  DWORD* const received = ZeroedOut(length);
  ThrowIfFailed(transport_->QRLReceive(registration_.handle, buffer_.BufferAddress(), buffer_.SizeAddress(),
                                       received, &unread1, &unread2, receiveTimeoutMs_, 0, 0, 0));
  const ByteView frame = buffer_.First(*received);
  NoteReply(frame, reply.GetMessageType());
  WriteLog(log_, kDataLevel,
           [&] { return CLogEntry::DataDump(frame, "Message received", CLogEntry::kReceived); });
  reply.SetData(frame);
}

void CStream::ClearBufferHeld() {
  buffer_.Clear();
  ThrowIfFailed(transport_->QRLClearBuffer(registration_.handle));
}

HRESULT CStream::SetOption(int32_t option, DWORD value) noexcept {
  auto* setting = Option(option);
  if (!setting) return ReportStreamError(log_, kUnknownOption);
  setting->store(value, std::memory_order_relaxed);  // read by the next exchange, which the caller orders
  return kStreamOk;
}

HRESULT CStream::GetOption(int32_t option, DWORD* value) noexcept {
  if (!value) return ReportStreamError(log_, kNullPointer);
  const auto* setting = Option(option);
  if (!setting) return ReportStreamError(log_, kUnknownOption);
  *value = *setting;
  return kStreamOk;
}

HRESULT CStream::DefineFilter(const DWORD* words, DWORD count) noexcept {
  return Transfer(nullptr,
                  [&] { ThrowIfFailed(transport_->QRLDefineFilter(registration_.handle, words, count)); });
}

HRESULT CStream::EnableObjectIDFilter(bool on) noexcept {
  return Transfer(nullptr, [&] {
    if (objectId_ == 0) ThrowIfFailed(transport_->QRLGetObjectID(registration_.handle, &objectId_));
    objectIdFilterOn_ = on;
    ThrowIfFailed(transport_->QRLEnableObjectIDFilter(registration_.handle, on));
  });
}

HRESULT CStream::SetOnReceivedCallBack(CStreamCallback* callback) noexcept {
  return Transfer(nullptr, [&] {
    ThrowIfFailed(transport_->QRLSetOnReceivedCallBack(registration_.handle, OnReceived, callback));
  });
}

// Transfer, Step and Coded are templates, so that the steps of an exchange cost no calls of their own.
template <class Body>
HRESULT CStream::Transfer(const char* traceName, const Body& body) noexcept {
  return Guarded(log_, traceName, [&] {
    Coded(body);
    return kStreamOk;
  });
}

template <class Body>
void CStream::Step(const char* traceName, const Body& body) {
  Traced(log_, traceName, [&] { Coded(body); });
}

// The ISI library's exception, which messages raise as they are coded, is the stream's to report.
template <class Body>
void CStream::Coded(const Body& body) {
  try {
    body();
  } catch (const ServerApi::CException& exception) {
    Throw(Bare(ReportServerApiException(log_, exception)));
  }
}

void CStream::Address(Bytes& frame, int32_t messageType) {
  if (!IsFrame(messageType)) return;
  const size_t lastWritten = messageType == kIsiMessageType ? kTransactionIdOffset : kSenderObjectOffset;
  if (frame.size() <= lastWritten) throw std::out_of_range(kBadSubscript);
  if (messageType == kIsiMessageType) {
    ThrowIfFailed(transport_->QRLGetUTID(&request_.id));
    frame[kTransactionIdOffset] = request_.id;
  }
  request_.resource = frame[kResourceOffset];
  if (objectIdFilterOn_) frame[kSenderObjectOffset] = objectId_;
}

void CStream::NoteReply(ByteView frame, int32_t messageType) {
  reply_.reset();
  if (!IsFrame(messageType) || frame.size() <= kTransactionIdOffset) return;
  // A plain PhoNet frame has no transaction id to compare.
  reply_ = {frame[kResourceOffset],
            messageType == kIsiMessageType ? frame[kTransactionIdOffset] : request_.id};
}

std::atomic<DWORD>* CStream::Option(int32_t option) {
  if (option == kReceiveTimeout) return &receiveTimeoutMs_;
  return option == kSendTimeout ? &sendTimeoutMs_ : nullptr;
}

}  // namespace Xev::Communication
