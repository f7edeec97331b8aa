#include "helpers/vka_impl.h"

#include "helpers/errors.h"

namespace Xev::ServerApi {
namespace {

constexpr char kPath[] = "helpers\\vka_impl";
// Hosts know this error by its origin text, so its line number is fixed.
constexpr unsigned kNotDecodableLine = 371;

bool MeansAnotherMessage(int32_t code) {
  return code == kNotDecodable || code == kFrameTooShort || code == kWrongResource ||
         code == kWrongMessageId || code == kWrongSubMessageId;
}

}  // namespace

std::string OriginText(std::string_view path, unsigned line) {
  return std::string(path) + "(" + std::to_string(line) + ") : Error: ";
}

void ThrowError(std::string origin, int32_t code, Inserts inserts) {
  throw CException(std::move(origin), code, std::move(inserts));
}

void CheckIndex(size_t index, size_t count, const std::string& accessor) {
  if (count == 0) ThrowError(OriginText(kPath), kListEmpty, {accessor, index});
  if (index >= count) ThrowError(OriginText(kPath), kIndexOutOfRange, {accessor, index, count - 1});
}

void CheckPresent(bool present, const std::string& name) {
  if (!present) ThrowError(OriginText(kPath), kFieldAbsent, {name});
}

counting_ptr<Bytes> CBaseImpl::GetData() { return MakeCounting<Bytes>(raw_); }

void CBaseImpl::SetData(ByteView) { ThrowError(OriginText(kPath, kNotDecodableLine), kNotDecodable); }

bool CBaseImpl::TrySetData(ByteView bytes) {
  try {
    SetData(bytes);
    return true;
  } catch (const CException& error) {
    return !MeansAnotherMessage(error.GetCode());
  }
}

}  // namespace Xev::ServerApi
