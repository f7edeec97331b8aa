#pragma once

#include <string_view>

#include "com/error_info.h"
#include "kw_common/error_handler.h"
#include "kw_radiokit_impl/core/text.h"

// Runs `body`. Where a callee of it fails, reports the code as the object's own. The callee's description
// stays if it gave one: only it knows the code's text.
inline void ReportCalleeFailure(const CErrorHandler& object, GuardedBody body,
                                Origin origin = Origin::current()) {
  com::ClearErrorInfo();
  const auto failure = CatchFailure(body, origin);
  if (!failure) return;
  const HRESULT code = failure->GetHResult();
  if (const std::wstring description = com::TakeErrorDescription(); description.empty()) {
    object.Error(code);
  } else {
    WriteLog(object.Log(), kErrorLevel, [&] { return CLogEntry::Error(code, Narrow(description)); });
    com::SetErrorDescription(description);
  }
  throw *failure;
}

// The same, and logs `note` with the place of the failure before the report.
inline void ReportCalleeFailure(const CErrorHandler& object, std::string_view note, GuardedBody body,
                                Origin origin = Origin::current()) {
  ReportCalleeFailure(
      object,
      [&] {
        if (const auto failure = CatchFailure(body, origin)) {
          WriteLog(object.Log(), kTraceLevel,
                   [&] { return CLogEntry::Text(note).AppendText(failure->GetText()); });
          throw *failure;
        }
      },
      origin);
}
