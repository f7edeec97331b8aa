#pragma once

#include <cstdint>
#include <span>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// The text of the std::out_of_range that an access beyond a frame's end throws. Hosts see it.
constexpr char kBadSubscript[] = "invalid vector<T> subscript";
