#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "com/lock.h"
#include "com/ptr.h"
#include "kw_radiokit_impl/core/log.h"
#include "kw_radiokit_impl/core/log_interfaces.h"

// The number under which the host's log knows this library.
constexpr long kLogIdentifier = 32;

// The log of a bound object: passes its records to the host's writer, and drops them until it has one.
class CDiagnosticLogWrapperT final : public IDLogInterface {
 public:
  void SetWriter(IKwDiagnosticLogWrite* writer, const char* typeName, long instance);

  void Write(LogLevel, const char*, const CLogEntry&) noexcept override {}
  void Write(LogLevel level, const CLogEntry& entry) noexcept override;
  void Write(LogLevel level, const char* source, long instance, const CLogEntry& entry) noexcept override;
  bool IsAttached() const noexcept override { return attached_; }

 private:
  struct Target {
    com::Ptr<IKwDiagnosticLogWrite> writer;
    std::string source;
    long instance;
  };

  std::shared_ptr<const Target> CurrentTarget();

  com::CriticalSection lock_;  // the host may bind again while other threads write
  std::shared_ptr<const Target> target_;
  std::atomic<bool> attached_ = false;
};
