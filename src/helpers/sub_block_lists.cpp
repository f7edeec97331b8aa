#include "helpers/sub_block_lists.h"

#include "helpers/decoder.h"

namespace Xev::ServerApi {
namespace {

// Where an open range ends when a sub-block's class is chosen.
constexpr CIsiVersion kEndOfVersions(256, 0);

}  // namespace

void CSubBlockLists::ReadSubBlock(uint32_t id, CDecoder& decoder) {
  // One unknown sub-block fails the whole message; hosts rely on that error.
  if (!ReadIntoAnyList(id, decoder)) decoder.ThrowUnexpectedSubBlockId(id);
}

bool CSubBlockLists::Takes(const ClassInfo& info, uint32_t id, const CDecoder& decoder) {
  if (id != info.id) return false;
  const CIsiVersion version = decoder.GetVersion();
  return !info.versions.first || (info.versions.Contains(version) && version < kEndOfVersions);
}

}  // namespace Xev::ServerApi
