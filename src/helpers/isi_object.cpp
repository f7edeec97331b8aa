#include "helpers/isi_object.h"

#include "helpers/decoder.h"
#include "helpers/encoder.h"
#include "helpers/errors.h"
#include "helpers/field_coding.h"

namespace Xev::ServerApi {
namespace {

constexpr ByteOrder kOrder = ByteOrder::kBigEndian;

}  // namespace

CIsiObject::CIsiObject(const ClassInfo& info)
    : CBaseImpl(info.versions.initial.value_or(info.server.defaultVersion)), info_(&info) {}

void CIsiObject::AdoptVersion(CIsiVersion version) {
  if (!info_->versions.Contains(version)) {
    ThrowError(OriginText(info_->server.path, info_->line), kVersionOutOfRange,
               {FullName("SetIsiVersion()"), version.GetZzz(), version.GetYyy()});
  }
  SetVersion(version);
  if (info_->versions.first) info_->server.currentVersion = version;
}

std::string CIsiObject::FullName(const std::string& member) const {
  return std::string("Xev::ServerApi::") + info_->server.name + "::" + info_->name + "::" + member;
}

void CIsiObject::Reset(CIsiVersion version) {
  AssignDefaults();
  AdoptVersion(version);
}

counting_ptr<Bytes> CRequestBase::GetData() {
  const std::string method = FullName("GetData()");
  CheckRequiredFields(*this, method);
  CEncoder encoder(method, GetVersion(), CodingMode::kMessage, GetInfo().server.resource);
  encoder.WriteTransactionId();
  encoder.WriteUnsigned(kOrder, 8, GetInfo().id);
  WriteFields(*this, encoder);
  return encoder.Finish();
}

void CResponseBase::SetData(ByteView bytes) {
  SetRawData(bytes);  // Error reports show the bytes even of a frame that is turned down.
  CheckForRefusal(bytes);
  CDecoder decoder(FullName("SetData()"), GetVersion(), CodingMode::kMessage, bytes,
                   GetInfo().server.resource);
  Reset(decoder.GetVersion());
  SetRawData(bytes);
  decoder.ReadU8();  // Matching the transaction id is the stream's job.
  decoder.ExpectMessageId(kOrder, 8, GetInfo().id);
  ReadFields(*this, decoder);
  decoder.Finish();  // Ignores trailing bytes; phones with longer replies rely on that.
}

counting_ptr<Bytes> CSubBlockBase::Encode() {
  const std::string method = FullName("Encode()");
  CheckRequiredFields(*this, method);
  CEncoder encoder(method, GetVersion(), CodingMode::kSubBlock);
  encoder.WriteUnsigned(kOrder, GetInfo().server.idWidth, GetInfo().id);
  encoder.WriteFiller(8 * GetLengthField().fillBefore);
  encoder.BeginSubBlockLength(kOrder, GetLengthField().width);
  WriteFields(*this, encoder);
  return encoder.Finish();
}

size_t CSubBlockBase::Decode(ByteView bytes) {
  CDecoder decoder(FullName("Decode()"), GetVersion(), CodingMode::kSubBlock, bytes);
  Reset(decoder.GetVersion());
  decoder.ExpectSubBlockId(kOrder, GetInfo().server.idWidth, GetInfo().id);
  decoder.SkipBytes(GetLengthField().fillBefore);
  decoder.ReadLength(kOrder, GetLengthField().width);
  ReadFields(*this, decoder);
  return decoder.Finish();
}

counting_ptr<Bytes> CStructureBase::Encode() {
  const std::string method = FullName("Encode()");
  CheckRequiredFields(*this, method);
  CEncoder encoder(method, GetVersion(), CodingMode::kStructure);
  WriteFields(*this, encoder);
  return encoder.Finish();
}

size_t CStructureBase::Decode(ByteView bytes) {
  CDecoder decoder(FullName("Decode()"), GetVersion(), CodingMode::kStructure, bytes);
  Reset(decoder.GetVersion());
  ReadFields(*this, decoder);
  return decoder.Finish();
}

}  // namespace Xev::ServerApi
