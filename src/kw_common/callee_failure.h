#pragma once

#include <string_view>

#include "com/error_info.h"
#include "kw_common/error_handler.h"
#include "kw_radiokit_impl/core/text.h"

namespace detail {

// Reports a callee's failure as the object's own, and throws it on. The callee's description stays if it
// gave one: only it knows the code's text.
[[noreturn]] inline void ReportAsOwn(const CErrorHandler& object, const Xev::CHrException& failure) {
  const HRESULT code = failure.GetHResult();
  if (const std::wstring description = com::TakeErrorDescription(); description.empty()) {
    object.Error(code);
  } else {
    WriteLog(object.Log(), kErrorLevel, [&] { return CLogEntry::Error(code, Narrow(description)); });
    com::SetErrorDescription(description);
  }
  throw failure;
}

}  // namespace detail

// Runs `body`. Where a callee of it fails, reports the code as the object's own.
inline void ReportCalleeFailure(const CErrorHandler& object, GuardedBody body,
                                Origin origin = Origin::current()) {
  com::ClearErrorInfo();
  if (const auto failure = CatchFailure(body, origin)) detail::ReportAsOwn(object, *failure);
}

// The same, and logs `note` with the place of the failure before the report.
inline void ReportCalleeFailure(const CErrorHandler& object, std::string_view note, GuardedBody body,
                                Origin origin = Origin::current()) {
  com::ClearErrorInfo();
  if (const auto failure = CatchFailure(body, origin)) {
    WriteLog(object.Log(), kTraceLevel, [&] { return CLogEntry::Text(note).AppendText(failure->GetText()); });
    detail::ReportAsOwn(object, *failure);
  }
}
