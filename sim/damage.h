#pragma once

#include <windows.h>

#include "portable/bytes.h"

namespace sim {

// A frame from the phone as the transport hands it over, damaged or not.
struct Delivered {
  Bytes bytes;
  DWORD length;  // what the transport reports
};

// The ways in which a frame can arrive damaged: cut at each length, with its length field and each byte
// of its body (where counts and lengths are) at the extremes, and with a length that overstates it.
size_t DamageCount(size_t frameSize);

// Variant `variant` of the damage, taken modulo the frame's own count. Successive variants are spread over
// all kinds of damage, so that a few of them damage the frame in different ways.
Delivered Damage(ByteView frame, size_t variant);

}  // namespace sim
