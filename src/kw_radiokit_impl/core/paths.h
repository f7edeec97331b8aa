#pragma once

#include <string>
#include <string_view>

#include "com/handles.h"

// The folder of this library's own file, ending in a backslash; empty when it cannot be had in full.
std::string OwnFolder();

// Puts a backslash between the two unless the folder ends in one.
std::string JoinPath(std::string folder, std::string_view name);

// The path of a library that is installed with this one. The last candidate is given untested.
std::string FindSiblingDll(std::string_view name);

// Maps a library for its resources alone; null on failure.
com::UniqueModule LoadAsData(const std::string& path);
