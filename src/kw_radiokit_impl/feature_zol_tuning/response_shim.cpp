#include "kw_radiokit_impl/feature_zol_tuning/response_shim.h"

#include <utility>

namespace zol_tuning {

std::unique_lock<com::SlimLock> ResponseDecoder::Decoded() noexcept {
  std::unique_lock lock(DecodingLock());
  if (std::exchange(decoded_, true)) return lock;
  IgnoreFailure([&] {
    FrameReader in(GetRawBytes(), Bare(kNotAvailable));
    Decode(in.Skip(kSubBlockHeaderSize));
  });
  return lock;
}

HRESULT ResponseDecoder::CheckAnswer(bool available, const void* result) noexcept {
  if (!result) return property::Refuse(kPropertyRules.nullPointer);
  return available ? S_OK : property::Refuse(Reported(kNotAvailable));
}

void ReadEach(FrameReader& in, std::initializer_list<Field<long>*> fields) {
  for (auto* field : fields) *field = in.S16();
}

void ReadEach(FrameReader& in, std::initializer_list<Field<double>*> fields, int fractionBits) {
  for (auto* field : fields) *field = in.Fixed16(fractionBits);
}

std::vector<long> ReadWords(FrameReader& in, int count) {
  std::vector<long> words;
  for (int i = 0; i < count; ++i) words.push_back(in.S16());
  return words;
}

}  // namespace zol_tuning
