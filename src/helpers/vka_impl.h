#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "helpers/exception.h"
#include "helpers/isi_version.h"
#include "portable/message_interface.h"

namespace Xev::ServerApi {

// The origin text of an error; hosts see it as the error's source.
std::string OriginText(std::string_view path, unsigned line = __builtin_LINE());

[[noreturn]] void ThrowError(std::string origin, int32_t code, Inserts inserts = {});

void CheckIndex(size_t index, size_t count, const std::string& accessor);
void CheckPresent(bool present, const std::string& name);

// The base of every ISI message, sub-block and structure.
class CBaseImpl : public Communication::CMessageInterface {
 public:
  explicit CBaseImpl(CIsiVersion version) : version_(version) {}

  // A copy of the bytes last decoded.
  counting_ptr<Bytes> GetData() override;
  void SetData(ByteView bytes) override;
  int32_t GetMessageType() const override { return Communication::kIsiMessageType; }

  // Whether the bytes are this message. They may still be damaged: the object then holds what
  // came before the damage, and the getters of the rest throw.
  bool TrySetData(ByteView bytes);

  void SetVersion(CIsiVersion version) { version_ = version; }
  CIsiVersion GetVersion() const { return version_; }
  void SetRawData(ByteView bytes) { raw_ = Bytes(bytes.begin(), bytes.end()); }

 private:
  Bytes raw_;
  CIsiVersion version_;
};

}  // namespace Xev::ServerApi
