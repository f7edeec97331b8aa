#pragma once

#include "com/bstr.h"
#include "sim/services/log_writer.h"

namespace sim {

// The way from the configuration service to the settings. Keys and texts are ASCII.
class Configuration : public Implementing<IConfiguredProduct, IProductConfiguration, IConfigurationNode> {
 public:
  explicit Configuration(Host& host) : Implementing(host, "configuration") {}

  STDMETHODIMP GetConfiguration(IProductConfiguration** result) override {
    return Give(HostCall::kGetConfiguration, this, result);
  }
  STDMETHODIMP GetRootNode(IConfigurationNode** result) override {
    return Give(HostCall::kGetRootNode, this, result);
  }

  STDMETHODIMP GetText(BSTR key, BSTR* value) override {
    return Read<std::string>(key, [&](const std::string& text) {
      *value = com::Bstr(std::wstring(text.begin(), text.end())).Detach();
    });
  }
  STDMETHODIMP GetInteger(BSTR key, long* value) override {
    return Read<long>(key, [&](long number) { *value = number; });
  }
  STDMETHODIMP GetReal(BSTR key, double* value) override {
    return Read<double>(key, [&](double number) { *value = number; });
  }
  STDMETHODIMP GetBoolean(BSTR key, VARIANT_BOOL* value) override {
    return Read<bool>(key, [&](bool flag) { *value = flag ? VARIANT_TRUE : VARIANT_FALSE; });
  }

 private:
  template <class T>
  HRESULT Read(BSTR key, auto store) {
    if (const auto failure = Enter(HostCall::kReadSetting)) return *failure;
    const std::wstring_view name = com::Bstr::ViewOf(key);
    std::lock_guard lock(Lock());
    const auto found = host_.settings_.find(std::string(name.begin(), name.end()));
    if (found == host_.settings_.end() || !std::holds_alternative<T>(found->second)) return kNoSuchSetting;
    store(std::get<T>(found->second));
    return S_OK;
  }
};

class ConfigurationService : public Implementing<IProductConfigurationService, IProductConfigurationAccess> {
 public:
  explicit ConfigurationService(Host& host) : Implementing(host, "configuration service") {}

  STDMETHODIMP GetDiagnosticLog(IUnknown** result) override {
    return Give(HostCall::kGetDiagnosticLog, log_.Identity(), result);
  }
  STDMETHODIMP GetProduct(IConfiguredProduct** result) override {
    return Give(HostCall::kGetProduct, &configuration_, result);
  }

 private:
  IUnknown* Find(REFIID iid) override {
    IUnknown* access = Offer<IProductConfigurationAccess>(iid, HostCall::kQueryConfigurationAccess);
    return access ? access : Offer<IProductConfigurationService>(iid);
  }

  LogWriter log_{host_};
  Configuration configuration_{host_};
};

}  // namespace sim
