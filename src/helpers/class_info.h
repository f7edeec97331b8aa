#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "helpers/isi_version.h"

namespace Xev::ServerApi {

// What all classes of one phone server share.
struct Server {
  const char* name;  // its namespace
  const char* path;  // its file, as origin texts name it
  uint8_t resource = 0;
  CIsiVersion defaultVersion;
  CIsiVersion commonVersion{0, 31};  // the default of its COMMON classes
  unsigned idWidth = 8;              // of a sub-block's id and of its length

  // The version last given to SetIsiVersion of any of its classes. A few layouts depend on it.
  mutable std::atomic<CIsiVersion> currentVersion{defaultVersion};
};

// The versions in which a class is valid, written From(4, 0).Below(5, 2).Default(5, 1).
struct Versions {
  std::optional<CIsiVersion> first;  // without one the class has no range at all
  std::optional<CIsiVersion> bound;
  std::optional<CIsiVersion> initial;  // of a new object, where that is not the server's default

  constexpr Versions Below(uint16_t zzz, uint16_t yyy) const {
    return {first, CIsiVersion(zzz, yyy), initial};
  }
  constexpr Versions Default(uint16_t zzz, uint16_t yyy) const { return Default({zzz, yyy}); }
  constexpr Versions Default(CIsiVersion version) const { return {first, bound, version}; }

  constexpr bool Contains(CIsiVersion version) const {
    return (!first || version >= *first) && (!bound || version < *bound);
  }
};

constexpr Versions kAnyVersion;
constexpr Versions From(uint16_t zzz, uint16_t yyy) { return {CIsiVersion(zzz, yyy), {}, {}}; }

// The id of a structure, and of a sub-block known only by its versions.
constexpr uint32_t kNoId = UINT32_MAX;

// What tells one message, sub-block or structure class from another, apart from its fields.
struct ClassInfo {
  constexpr ClassInfo(const Server& server, const char* name, uint32_t id, Versions versions = kAnyVersion,
                      unsigned line = __builtin_LINE())
      : server(server), name(name), id(id), versions(versions), line(line) {}

  const Server& server;
  const char* name;
  uint32_t id;
  Versions versions;
  unsigned line;  // for origin texts
};

}  // namespace Xev::ServerApi
