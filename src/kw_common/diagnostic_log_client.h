#pragma once

#include <atomic>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "kw_common/error_handler.h"
#include "kw_common/host_interfaces.h"
#include "kw_radiokit_impl/core/host_log.h"

// What the log knows of a class.
class LoggedClass {
 public:
  template <class T>
  static LoggedClass& Of() {
    static LoggedClass instance(std::source_location::current().function_name());
    return instance;
  }

  // "class CHalTxControl": the form in which hosts and transports know our classes.
  const std::string& TypeName() const { return typeName_; }
  long NextObjectNumber() { return ++lastObjectNumber_; }

 private:
  explicit LoggedClass(std::string_view signatureOfOf);

  const std::string typeName_;
  std::atomic<long> lastObjectNumber_ = -1;
};

// The log of an object that can be bound: numbers the object, and records its life once it is bound.
class CDiagnosticLogClient : public CErrorHandler {
 public:
  const std::string& TypeName() const { return class_.TypeName(); }

 protected:
  explicit CDiagnosticLogClient(LoggedClass& loggedClass);
  ~CDiagnosticLogClient();

  // Where the host has no log to give, the log stays as it was.
  void InitFromSubsystem(ISubsystemAccess* subsystem) noexcept;

 private:
  void AttachLogWriter(IKwDiagnosticLogWrite* writer);
  void WriteLifetime(bool constructing) noexcept;

  LoggedClass& class_;
  const long objectNumber_;
};

// A part: the log of a parameter or result object, which goes nowhere until its creator shares its own.
class CDiagnosticLogClientLite : public CErrorHandler {
 public:
  CDiagnosticLogClientLite() : CErrorHandler(std::make_shared<CIDLogInterfaceWrapper>()) {}

  // Before the object is handed out.
  void SetDiagnosticLog(SharedLog log) noexcept {
    static_cast<CIDLogInterfaceWrapper*>(Log())->SetTarget(std::move(log));
  }
};
