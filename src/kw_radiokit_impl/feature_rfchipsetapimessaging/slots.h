#pragma once

// An RSSI list, and most lists of TX values, have one entry for each slot of the radio system's frame.

#include <cstddef>

namespace rfchipsetapimessaging {

constexpr size_t kGsmSlots = 8;
constexpr size_t kTdscdmaSlots = 7;

}  // namespace rfchipsetapimessaging
