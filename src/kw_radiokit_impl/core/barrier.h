#pragma once

#include <windows.h>

#include <exception>
#include <optional>
#include <type_traits>

#include "kw_radiokit_impl/core/checks.h"
#include "kw_radiokit_impl/core/log.h"

HRESULT HResultFromException(IDLogInterface* log, const std::exception& exception) noexcept;
HRESULT ReportUnknownException(IDLogInterface* log) noexcept;

// A lambda, borrowed for one call. It returns an HRESULT, or nothing for S_OK.
class GuardedBody {
 public:
  template <class Lambda>
  GuardedBody(const Lambda& lambda) : lambda_(&lambda), call_(&Call<Lambda>) {}

  HRESULT operator()() const { return call_(lambda_); }

 private:
  template <class Lambda>
  static HRESULT Call(const void* erased) {
    const auto& lambda = *static_cast<const Lambda*>(erased);
    using Result = decltype(lambda());
    static_assert(!std::is_same_v<Result, bool>, "a body returns an HRESULT or nothing");
    if constexpr (std::is_void_v<Result>) {
      lambda();
      return S_OK;
    } else {
      return lambda();
    }
  }

  const void* lambda_;
  HRESULT (*call_)(const void*);
};

// The barrier: runs `body` between the trace records of `traceName` and turns whatever it throws into an
// HRESULT. `log` and `traceName` may be null.
HRESULT Guarded(IDLogInterface* log, const char* traceName, GuardedBody body) noexcept;

// The barrier of an object that has no log.
inline HRESULT Guarded(GuardedBody body) noexcept { return Guarded(nullptr, nullptr, body); }

// Traced, for a log that somebody reads.
void TracedCall(IDLogInterface* log, const char* traceName, GuardedBody body);

// An operation inside a barrier: runs `body` between the trace records of `traceName` and gives what it
// returns. A failure that has had no report yet is reported to `log` before the exit record, so that the
// error record lies inside the trace of the operation that found it, and leaves as
// Xev::CHrReportedException, which no barrier reports again. Without a log to read it, the report is left
// to the caller's barrier.
template <class Body>
std::invoke_result_t<const Body&> Traced(IDLogInterface* log, const char* traceName, const Body& body) {
  using Result = std::invoke_result_t<const Body&>;
  // Inline, so that a step without a reader costs no call: there are no records to write or to report in.
  if (!log || !log->IsAttached()) return body();
  if constexpr (std::is_void_v<Result>) {
    TracedCall(log, traceName, [&] { body(); });
  } else if constexpr (std::is_reference_v<Result>) {
    std::remove_reference_t<Result>* result = nullptr;
    TracedCall(log, traceName, [&] { result = &body(); });
    return *result;
  } else {
    std::optional<Result> result;
    TracedCall(log, traceName, [&] { result.emplace(body()); });
    return std::move(*result);
  }
}

// Runs `body` and drops whatever it throws, reporting nothing.
void IgnoreFailure(GuardedBody body) noexcept;

// Runs `body` and gives the failure of a callee of it (Xev::CHrException), if any. Other exceptions pass.
std::optional<Xev::CHrException> CatchFailure(GuardedBody body, Origin origin = Origin::current());

// Runs `body`. Where a callee of it fails (Xev::CHrException), fails with `replacement` instead.
void ReplaceFailure(Failure replacement, GuardedBody body, Origin origin = Origin::current());
