#pragma once

#include <windows.h>

#include "kw_radiokit_impl/core/exceptions.h"
#include "portable/insert.h"

// A code, and how much the host is told with it. A plain code is the usual kind: it sets the error
// information and writes an error record to the log of the object whose method failed.
struct Failure {
  enum class Kind { kLogged, kReported, kBare };

  constexpr Failure(HRESULT code, Kind kind = Kind::kLogged) : code(code), kind(kind) {}

  HRESULT code;
  Kind kind;
};

// Sets the error information but writes no record.
constexpr Failure Reported(HRESULT code) { return {code, Failure::Kind::kReported}; }
// The code alone.
constexpr Failure Bare(HRESULT code) { return {code, Failure::Kind::kBare}; }

[[noreturn]] void Throw(Failure failure, Inserts inserts = {}, Origin origin = Origin::current());

// Passes on the failure of a callee, leaving the error information as the callee left it.
inline void ThrowIfFailed(HRESULT result, Origin origin = Origin::current()) {
  if (FAILED(result)) Throw(Bare(result), {}, origin);
}

void ThrowIfFalse(const auto& condition, Failure failure, Origin origin = Origin::current()) {
  if (!condition) Throw(failure, {}, origin);
}

void ThrowIfNoInterface(const auto& pointer, REFIID iid, Origin origin = Origin::current()) {
  if (!pointer) throw Xev::CQueryInterfaceException(OriginText(origin), iid, E_NOINTERFACE);
}
