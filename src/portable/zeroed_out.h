#pragma once

// A variable for a callee to fill through a pointer, zeroed in case it writes nothing. Pass the pointer that
// this returns, and read the result through it too.
//
// Neither the zero nor the read names the stack, for the compiler cannot see where the pointer goes. A
// processor that forwards the caller's own store on the stack to its read of the same place after the call
// has to undo that when the callee has written through the pointer in between: about a dozen cycles a call
// where one place serves a row of getters, as in building a request from the host's parameter object.
template <class T>
[[gnu::always_inline]] inline T* ZeroedOut(T& place) {
  T* out = &place;
  asm("" : "+r"(out));  // from here on the compiler does not know where `out` points
  *out = T{};
  return out;
}
