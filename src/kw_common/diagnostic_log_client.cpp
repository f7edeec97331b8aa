#include "kw_common/diagnostic_log_client.h"

#include "kw_common/isetsubsystemaccessimpl.h"

namespace {

// The signature ends in "T = some_namespace::CName]".
std::string_view ClassNameIn(std::string_view signature) {
  signature = signature.substr(0, signature.rfind(']'));
  return signature.substr(signature.find_last_of(": ") + 1);
}

}  // namespace

LoggedClass::LoggedClass(std::string_view signatureOfOf)
    : typeName_(std::string("class ").append(ClassNameIn(signatureOfOf))) {}

CDiagnosticLogClient::CDiagnosticLogClient(LoggedClass& loggedClass)
    : CErrorHandler(std::make_shared<CDiagnosticLogWrapperT>()),
      class_(loggedClass),
      objectNumber_(loggedClass.NextObjectNumber()) {}

CDiagnosticLogClient::~CDiagnosticLogClient() { WriteLifetime(false); }

void CDiagnosticLogClient::InitFromSubsystem(ISubsystemAccess* subsystem) noexcept {
  if (!subsystem) return;
  IgnoreFailure([&] {
    const auto configuration = GetService<IProductConfigurationService>(subsystem);
    const auto log = FromHost([&](IUnknown** out) { return configuration->GetDiagnosticLog(out); });
    AttachLogWriter(log.As<IKwDiagnosticLogWrite>().Get());
  });
}

void CDiagnosticLogClient::AttachLogWriter(IKwDiagnosticLogWrite* writer) {
  if (!writer) return;
  static_cast<CDiagnosticLogWrapperT*>(Log())->SetWriter(writer, TypeName().c_str(), objectNumber_);
  WriteLifetime(true);
}

void CDiagnosticLogClient::WriteLifetime(bool constructing) noexcept {
  WriteLog(Log(), kTraceLevel, [&] { return CLogEntry::ObjectLifetime(constructing, TypeName()); });
}
