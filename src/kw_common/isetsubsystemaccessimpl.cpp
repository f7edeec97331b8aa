#include "kw_common/isetsubsystemaccessimpl.h"

#include "kw_radiokit_impl/core/barrier.h"
#include "kw_radiokit_impl/core/errors.h"
#include "kw_radiokit_impl/core/reporter.h"

STDMETHODIMP ISetSubsystemAccessImpl::SetSubsystemAccess(ISubsystemAccess* subsystem) {
  subsystem_ = subsystem;
  IgnoreFailure([&] { OnSubsystemAccessSet(subsystem); });
  return S_OK;
}

ISubsystemAccess* ISetSubsystemAccessImpl::GetSubsystemAccess() const {
  ISubsystemAccess* subsystem = subsystem_;
  if (!subsystem) ThrowIfFailed(ReportFrameworkErrorNoLog(kNoSubsystemAccess));
  return subsystem;
}
