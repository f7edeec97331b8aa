#pragma once

#include <utility>

#include "kw_common/objects/child_objects.h"
#include "kw_radiokit_impl/core/barrier.h"
#include "kw_radiokit_impl/core/forwarding_logs.h"
#include "kw_radiokit_impl/core/reporter.h"

// What an object with a log does with it: its barrier, its error reports, and children that share it.
class CErrorHandler {
 public:
  IDLogInterface* Log() const { return log_.get(); }
  // For code that may outlive the object.
  SharedLog ShareLog() const { return log_; }

  // A line of text at the trace level, perhaps followed by a number in decimal.
  void Trace(std::string_view text) const noexcept {
    WriteLog(Log(), kTraceLevel, [&] { return CLogEntry::Text(text); });
  }
  void Trace(std::string_view text, long number) const noexcept {
    WriteLog(Log(), kTraceLevel, [&] { return CLogEntry::Text(text).AppendLong(number); });
  }

  HRESULT Guarded(const char* traceName, GuardedBody body) const noexcept {
    return ::Guarded(Log(), traceName, body);
  }
  HRESULT Guarded(GuardedBody body) const noexcept { return Guarded(nullptr, body); }
  // An operation inside a barrier, whose failures are reported within its trace records.
  template <class Body>
  decltype(auto) Traced(const char* traceName, const Body& body) const {
    return ::Traced(Log(), traceName, body);
  }

  // For a failure that is returned; one that is thrown is reported by the barrier.
  HRESULT Error(HRESULT code, const Inserts& inserts = {}) const noexcept {
    return ReportComponentError(Log(), code, inserts);
  }

  // A new CDiagnosticLogClientLite object that writes to this object's log.
  template <class T, class... Arguments>
  com::Ptr<T> MakeLogged(Arguments&&... arguments) const {
    auto child = com::Make<T>(std::forward<Arguments>(arguments)...);
    child->SetDiagnosticLog(log_);
    return child;
  }

  // CreateObject for such an object.
  template <class T, class I>
  HRESULT CreateLoggedObject(I** result) const noexcept {
    return Guarded([&] {
      ClearOut(result);
      HandOut(MakeLogged<T>(), result);
    });
  }

 protected:
  explicit CErrorHandler(SharedLog log) : log_(std::move(log)) {}
  ~CErrorHandler() = default;

 private:
  const SharedLog log_;
};
