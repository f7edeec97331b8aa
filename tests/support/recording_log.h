#pragma once

#include <string>
#include <vector>

#include "kw_radiokit_impl/core/log.h"

namespace support {

// A log for tests of the layers below the host.
class RecordingLog final : public IDLogInterface {
 public:
  void Write(LogLevel, const CLogEntry& entry) noexcept override { texts_.push_back(entry.text); }
  void Write(LogLevel, const char*, const CLogEntry&) noexcept override {}
  void Write(LogLevel, const char*, long, const CLogEntry&) noexcept override {}
  bool IsAttached() const noexcept override { return true; }

  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
};

}  // namespace support
