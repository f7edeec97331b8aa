#pragma once

#include <string>
#include <string_view>

#include "com/ptr.h"
#include "kw_common/host_interfaces.h"

// The host's settings for the product under test. Every failure is the host's own, passed on unreported.
class ProductConfiguration {
 public:
  explicit ProductConfiguration(ISubsystemAccess* subsystem);
  explicit ProductConfiguration(IProductConfigurationService& service);

  std::wstring Text(std::wstring_view key) const;
  long Integer(std::wstring_view key) const;
  double Real(std::wstring_view key) const;
  bool Boolean(std::wstring_view key) const;

 private:
  com::Ptr<IConfigurationNode> root_;
};
