#pragma once

#include <compare>
#include <cstdint>

namespace Xev::ServerApi {

// The version of a phone server's interface: zzz is the major number, yyy the minor.
// Aligned as one word, so that an atomic one needs no lock.
class alignas(uint32_t) CIsiVersion {
 public:
  constexpr CIsiVersion(uint16_t zzz, uint16_t yyy) : zzz_(zzz), yyy_(yyy) {}

  constexpr uint16_t GetZzz() const { return zzz_; }
  constexpr uint16_t GetYyy() const { return yyy_; }

  constexpr auto operator<=>(const CIsiVersion&) const = default;

 private:
  uint16_t zzz_;
  uint16_t yyy_;
};

}  // namespace Xev::ServerApi
