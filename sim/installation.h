#pragma once

// What a host's installation puts in the registry.

#include <windows.h>

#include <string>
#include <string_view>

namespace sim {

inline constexpr char kCmnQrlKey[] = "Software\\Movra\\XEV\\Communication API";
inline constexpr char kCmnQrlValue[] = "StreamsDll";
inline constexpr char kZtlinkKey[] = "SOFTWARE\\Movra\\Pylo";
inline constexpr char kZtlinkValue[] = "InstPath";

// A path below the build folder, found from this module, which lies in its bin folder.
std::string BuildPath(std::string_view relative);

// Creates the key as needed; a null name is the key's default value. Throws on failure.
void SetRegistryText(HKEY root, const std::string& key, const char* name, const std::string& text);

// Points both transport keys at one of the variants of sim/transport/CMakeLists.txt.
void InstallTransports(std::string_view variant = "current");

}  // namespace sim
