/*
 * Throws the exception that tells a barrier whether a failure still needs its report:
 * Xev::CHrUnhandledException for kLogged, Xev::CHrException for the other kinds.
 */
#include "kw_radiokit_impl/core/checks.h"

#include "kw_radiokit_impl/core/reporter.h"

void Throw(Failure failure, Inserts inserts, Origin origin) {
  if (failure.kind == Failure::Kind::kLogged) {
    throw Xev::CHrUnhandledException(OriginText(origin), failure.code, std::move(inserts));
  }
  // ReportError passes no log, so the error information is set here, before unwinding, and no
  // record is written.
  if (failure.kind == Failure::Kind::kReported) ReportError(failure.code, inserts);
  throw Xev::CHrException(OriginText(origin), failure.code);
}
