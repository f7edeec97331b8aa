#pragma once

#include <cstdint>

#include "helpers/errors.h"
#include "helpers/isi_object.h"

// COMMON_MESSAGE, which every server speaks alike. Each server's namespace names the classes it has.
namespace Xev::ServerApi::Common {

constexpr uint8_t kMessageId = 0xF0;

enum SubId : uint8_t {
  kNotIdentifiedResp = 0x01,
  kIsiVersionGetReq = 0x12,
  kIsiVersionGetResp = 0x13,
  kNotReachableResp = 0x14,
  kNotAuthenticatedResp = 0x17,
};

constexpr ClassInfo Info(const Server& server, const char* name, Versions versions = kAnyVersion,
                         unsigned line = __builtin_LINE()) {
  return {server, name, kMessageId, versions.Default(server.commonVersion), line};
}

template <const Server& server>
class CCommServiceNotIdentifiedResp : public CIsiClass<CCommServiceNotIdentifiedResp<server>, CResponseBase> {
 public:
  static constexpr ClassInfo kInfo = Info(server, "CCommServiceNotIdentifiedResp");
  uint8_t GetNotServedMessageid() const { return this->Present(messageId_, __func__); }
  uint8_t GetNotServedSubmessageid() const { return this->Present(subMessageId_, __func__); }

 private:
  void Fields(CFieldVisitor& io) override {
    io.SubMessageId(kNotIdentifiedResp);
    io.U8(messageId_, subMessageId_, third_);
    io.Fill(2);
  }
  Required<uint32_t> messageId_, subMessageId_, third_;
};

template <const Server& server>
class CCommIsaEntityNotReachableResp
    : public CIsiClass<CCommIsaEntityNotReachableResp<server>, CResponseBase> {
 public:
  static constexpr ClassInfo kInfo = Info(server, "CCommIsaEntityNotReachableResp", From(0, 19));
  uint8_t GetNotDeliveredMessageid() const { return this->Present(messageId_, __func__); }

 private:
  void Fields(CFieldVisitor& io) override {
    io.SubMessageId(kNotReachableResp);
    io.U8(messageId_, second_);
    io.Fill(3);
  }
  Required<uint32_t> messageId_;
  uint32_t second_ = 0;
};

template <const Server& server>
class CCommServiceNotAuthenticatedResp
    : public CIsiClass<CCommServiceNotAuthenticatedResp<server>, CResponseBase> {
 public:
  static constexpr ClassInfo kInfo = Info(server, "CCommServiceNotAuthenticatedResp", From(0, 26));

 private:
  void Fields(CFieldVisitor& io) override {
    io.SubMessageId(kNotAuthenticatedResp);
    io.U8(value_);
  }
  Required<uint32_t> value_;
};

// Whether the frame is a COMMON_MESSAGE and long enough to hold a sub-id.
bool IsCommonMessage(ByteView frame);
// Unlike TrySetData, true only when the whole message decodes.
bool DecodesAs(CResponseBase& reply, ByteView frame);

// Throws the matching error if the frame is one of the server's three refusals.
template <const Server& server>
void ThrowIfRefusal(ByteView frame) {
  if (!IsCommonMessage(frame)) return;
  if (CCommServiceNotIdentifiedResp<server> reply; DecodesAs(reply, frame)) {
    ThrowError(OriginText(server.path), kServiceNotIdentified,
               {server.resource, reply.GetNotServedMessageid(), reply.GetNotServedSubmessageid()});
  }
  if (CCommIsaEntityNotReachableResp<server> reply; DecodesAs(reply, frame)) {
    ThrowError(OriginText(server.path), kEntityNotReachable,
               {server.resource, reply.GetNotDeliveredMessageid()});
  }
  if (CCommServiceNotAuthenticatedResp<server> reply; DecodesAs(reply, frame)) {
    ThrowError(OriginText(server.path), kServiceNotAuthenticated);
  }
}

template <const Server& server>
class CCommIsiVersionGetReq : public CIsiClass<CCommIsiVersionGetReq<server>, CRequestBase> {
 public:
  static constexpr ClassInfo kInfo = Info(server, "CCommIsiVersionGetReq");

 private:
  void Fields(CFieldVisitor& io) override {
    io.SubMessageId(kIsiVersionGetReq);
    io.Fill(1);
  }
};

template <const Server& server>
class CCommIsiVersionGetResp : public CIsiClass<CCommIsiVersionGetResp<server>, CResponseBase> {
 public:
  static constexpr ClassInfo kInfo = Info(server, "CCommIsiVersionGetResp");
  uint8_t GetIsiVersionZzz() const { return this->Present(zzz_, __func__); }
  uint8_t GetIsiVersionYyy() const { return this->Present(yyy_, __func__); }

 private:
  void CheckForRefusal(ByteView frame) const override { ThrowIfRefusal<server>(frame); }
  void Fields(CFieldVisitor& io) override {
    io.SubMessageId(kIsiVersionGetResp);
    io.U8(zzz_, yyy_);
    io.Fill(3);
  }
  Required<uint32_t> zzz_, yyy_;
};

}  // namespace Xev::ServerApi::Common
