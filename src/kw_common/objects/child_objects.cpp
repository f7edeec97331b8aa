#include "kw_common/objects/child_objects.h"

#include "kw_radiokit_impl/core/errors.h"
#include "kw_radiokit_impl/core/reporter.h"

void BindChild(com::ObjectRoot& child, ISubsystemAccess* subsystem) {
  const auto bindable = com::Query<ISetSubsystemAccess>(&child);
  ThrowIfFailed(bindable ? bindable->SetSubsystemAccess(subsystem)
                         : ReportFrameworkErrorNoLog(kChildNotBindable));
}
