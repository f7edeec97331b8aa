#include "kw_common/product_configuration.h"

#include "com/bstr.h"
#include "kw_common/isetsubsystemaccessimpl.h"

namespace {

template <class From, class To>
com::Ptr<To> Follow(From& from, HRESULT (STDMETHODCALLTYPE From::*step)(To**)) {
  com::Ptr<To> to;
  ThrowIfFailed((from.*step)(to.Put()));
  ThrowIfFalse(to, Bare(E_POINTER));
  return to;
}

template <class T>
T Read(IConfigurationNode& node, HRESULT (STDMETHODCALLTYPE IConfigurationNode::*read)(BSTR, T*),
       std::wstring_view key) {
  T value{};
  ThrowIfFailed((node.*read)(com::Bstr(key).Get(), &value));
  return value;
}

}  // namespace

ProductConfiguration::ProductConfiguration(ISubsystemAccess* subsystem)
    : ProductConfiguration(*GetService<IProductConfigurationService>(subsystem)) {}

ProductConfiguration::ProductConfiguration(IProductConfigurationService& service) {
  const auto access = com::Query<IProductConfigurationAccess>(&service);
  ThrowIfNoInterface(access, __uuidof(IProductConfigurationAccess));
  const auto product = Follow(*access, &IProductConfigurationAccess::GetProduct);
  const auto configuration = Follow(*product, &IConfiguredProduct::GetConfiguration);
  root_ = Follow(*configuration, &IProductConfiguration::GetRootNode);
}

std::wstring ProductConfiguration::Text(std::wstring_view key) const {
  com::Bstr text;
  ThrowIfFailed(root_->GetText(com::Bstr(key).Get(), text.Put()));
  return std::wstring(text.View());
}

long ProductConfiguration::Integer(std::wstring_view key) const {
  return Read(*root_, &IConfigurationNode::GetInteger, key);
}

double ProductConfiguration::Real(std::wstring_view key) const {
  return Read(*root_, &IConfigurationNode::GetReal, key);
}

bool ProductConfiguration::Boolean(std::wstring_view key) const {
  return Read(*root_, &IConfigurationNode::GetBoolean, key) == VARIANT_TRUE;
}
