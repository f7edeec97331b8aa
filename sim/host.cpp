#include "sim/host.h"

#include <algorithm>
#include <cstdio>

#include "com/safe_array.h"
#include "com/variant.h"
#include "kw_radiokit_impl/core/log.h"
#include "sim/another_thread.h"
#include "sim/services/configuration.h"
#include "sim/services/connection.h"
#include "sim/services/product_information.h"

namespace sim {

struct Host::Services : Implementing<ISubsystemAccess> {
  explicit Services(Host& host) : Implementing(host, "subsystem access") {}

  STDMETHODIMP GetService(REFIID service, IUnknown** result) override {
    if (service == __uuidof(IProductConfigurationService)) {
      return Give(HostCall::kGetConfigurationService, configuration.Identity(), result);
    }
    if (service == __uuidof(IConnectionProvider)) {
      return Give(HostCall::kGetConnectionProvider, provider.Identity(), result);
    }
    if (service == __uuidof(IProductInformation)) {
      return Give(HostCall::kGetProductInformation, product.Identity(), result);
    }
    *result = nullptr;
    return Misused("was asked for an unknown service");
  }

  ConfigurationService configuration{host_};
  ConnectionProvider provider{host_};
  ProductInformation product{host_};
};

Host::Host() : services_(std::make_unique<Services>(*this)) {}
Host::~Host() = default;

ISubsystemAccess* Host::Access() { return services_.get(); }

HRESULT Host::Bind(IUnknown* object) {
  const auto bindable = com::Query<ISetSubsystemAccess>(object);
  return bindable ? bindable->SetSubsystemAccess(Access()) : E_NOINTERFACE;
}

void Host::SetConnectionKind(ConnectionKind kind) { services_->provider.connection.stream.kind = kind; }
IUnknown* Host::StreamConnection() { return services_->provider.connection.stream.Identity(); }
IUnknown* Host::RegistrationObject() { return services_->provider.connection.stream.ToRegister(); }
size_t Host::ConnectionSinks() const { return services_->provider.connection.events.Sinks(); }

void Host::RaiseConnectionEvent(DISPID event) {
  OnAnotherThread([&] { services_->provider.connection.events.Fire(event); });
}

void Host::Indicate(const Frame& frame, long kind) {
  com::Variant message;
  message.parray = com::SafeArray(frame.Build({})).Detach();
  message.vt = VT_ARRAY | VT_UI1;
  IndicateVariant(message, kind);
}

void Host::IndicateVariant(const VARIANT& message, long kind) {
  VARIANT arguments[] = {com::Variant(kind), message};
  OnAnotherThread([&] {
    for (Subscription* subscription : services_->product.StartedSubscriptions()) {
      subscription->events.Fire(_IIndicationEvents::kIndication, arguments);
    }
  });
}

size_t Host::StartedSubscriptions() const { return services_->product.StartedSubscriptions().size(); }

void Host::RaiseDetectionEvent1(const DetectionEvent& event) {
  OnAnotherThread(
      [&] { services_->product.detection.Fire(&IProductDetectionEvents2::OnDetectionEvent1, event); });
}

void Host::RaiseDetectionEvent2(const DetectionEvent& event) {
  OnAnotherThread(
      [&] { services_->product.detection.Fire(&IProductDetectionEvents2::OnDetectionEvent2, event); });
}

size_t Host::DetectionSinks() const { return services_->product.detection.Sinks(); }

void Host::Configure(const std::string& key, Setting value) {
  std::lock_guard lock(lock_);
  settings_[key] = std::move(value);
}

void Host::Unconfigure(const std::string& key) {
  std::lock_guard lock(lock_);
  settings_.erase(key);
}

std::vector<std::string> Host::LogTexts(LogRecord::Kind kind) const {
  std::vector<std::string> texts;
  for (const LogRecord& record : Log()) {
    if (record.kind == kind) texts.push_back(record.text);
  }
  return texts;
}

std::vector<HRESULT> Host::LoggedErrors() const {
  std::vector<HRESULT> codes;
  for (const LogRecord& record : Log()) {
    if (record.kind == LogRecord::kError) codes.push_back(record.code);
  }
  return codes;
}

std::vector<std::string> Host::LogTrail(std::initializer_list<LogRecord::Kind> kinds) const {
  std::vector<std::string> trail;
  for (const LogRecord& record : Log()) {
    if (std::find(kinds.begin(), kinds.end(), record.kind) == kinds.end()) continue;
    switch (record.kind) {
      case LogRecord::kText: trail.push_back(record.text); break;
      case LogRecord::kError: {
        char text[32];
        std::snprintf(text, sizeof text, "error 0x%08lX", static_cast<unsigned long>(record.code));
        trail.push_back(text);
        break;
      }
      case LogRecord::kEntry: trail.push_back("> " + record.text); break;
      case LogRecord::kExit: trail.push_back("< " + record.text); break;
      case LogRecord::kValues: trail.push_back("values"); break;
      case LogRecord::kData:
        trail.push_back(record.direction == CLogEntry::kSent ? "sent" : "received");
        break;
    }
  }
  return trail;
}

void Host::ClearLog() {
  std::lock_guard lock(lock_);
  log_.clear();
}

std::vector<std::string> Host::Problems() const {
  std::lock_guard lock(lock_);
  std::vector<std::string> problems = misuse_;
  for (const HostObject* object : objects_) {
    const std::string name = std::string("the host's ") + object->Name();
    if (object->References() > 0) problems.push_back(name + " is still referenced");
    if (object->Sinks() > 0) problems.push_back(name + " still has a sink");
  }
  return problems;
}

}  // namespace sim
