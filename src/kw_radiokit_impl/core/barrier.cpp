#include "kw_radiokit_impl/core/barrier.h"

#include <new>
#include <stdexcept>

#include "kw_radiokit_impl/core/errors.h"
#include "kw_radiokit_impl/core/reporter.h"

namespace {

bool IsFrameworkCode(HRESULT code) { return HRESULT_FACILITY(code) == HRESULT_FACILITY(kUnknownException); }

HRESULT ReportWithWhat(IDLogInterface* log, HRESULT code, const std::exception& exception) noexcept {
  Inserts inserts;
  IgnoreFailure([&] { inserts.emplace_back(exception.what()); });
  return ReportFrameworkError(log, code, inserts);
}

// Where a check was made; other exceptions know no place.
std::string OriginOf(const std::exception& exception) noexcept {
  std::string origin;
  if (const auto* own = dynamic_cast<const Xev::CException*>(&exception)) {
    IgnoreFailure([&] { origin = own->GetText(); });
  }
  return origin;
}

}  // namespace

HRESULT HResultFromException(IDLogInterface* log, const std::exception& exception) noexcept {
  if (const auto* handled = dynamic_cast<const Xev::CHrException*>(&exception)) return handled->GetHResult();
  if (const auto* reported = dynamic_cast<const Xev::CHrReportedException*>(&exception))
    return reported->GetHResult();
  if (const auto* unhandled = dynamic_cast<const Xev::CHrUnhandledException*>(&exception)) {
    const HRESULT code = unhandled->GetHResult();
    return (IsFrameworkCode(code) ? ReportFrameworkError : ReportComponentError)(log, code,
                                                                                 unhandled->GetInserts());
  }
  if (dynamic_cast<const Xev::CException*>(&exception)) return ReportFrameworkError(log, kInternalException);
  if (dynamic_cast<const std::bad_alloc*>(&exception)) return ReportComponentError(log, E_OUTOFMEMORY);
  if (dynamic_cast<const std::out_of_range*>(&exception))
    return ReportWithWhat(log, kOutOfRangeException, exception);
  if (dynamic_cast<const std::logic_error*>(&exception))
    return ReportWithWhat(log, kLogicException, exception);
  return ReportFrameworkError(log, kStandardException);
}

HRESULT ReportUnknownException(IDLogInterface* log) noexcept {
  return ReportFrameworkError(log, kUnknownException);
}

HRESULT Guarded(IDLogInterface* log, const char* traceName, GuardedBody body) noexcept {
  const CTraceScope trace(log, traceName);
  try {
    return body();
  } catch (const std::exception& exception) {
    return HResultFromException(log, exception);
  } catch (...) {
    return ReportUnknownException(log);
  }
}

void TracedCall(IDLogInterface* log, const char* traceName, GuardedBody body) {
  const CTraceScope trace(log, traceName);
  try {
    body();
  } catch (const Xev::CHrException&) {
    throw;
  } catch (const Xev::CHrReportedException&) {
    throw;
  } catch (const std::exception& exception) {
    throw Xev::CHrReportedException(OriginOf(exception), HResultFromException(log, exception));
  } catch (...) {
    throw Xev::CHrReportedException({}, ReportUnknownException(log));
  }
}

void IgnoreFailure(GuardedBody body) noexcept {
  try {
    body();
  } catch (...) {
  }
}

std::optional<Xev::CHrException> CatchFailure(GuardedBody body, Origin origin) {
  try {
    ThrowIfFailed(body(), origin);
    return std::nullopt;
  } catch (const Xev::CHrException& failure) {
    return failure;
  }
}

void ReplaceFailure(Failure replacement, GuardedBody body, Origin origin) {
  if (CatchFailure(body, origin)) Throw(replacement, {}, origin);
}
