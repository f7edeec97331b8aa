#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "portable/insert.h"

namespace Xev::ServerApi {

// The text of one of the library's codes. Each platform links its own definition.
std::string DescribeError(int32_t code, const Inserts& inserts);

// Every failure of the ISI message library. Unrelated to Xev::CException.
class CException : public std::exception {
 public:
  CException(std::string location, int32_t code, Inserts inserts)
      : location_(std::move(location)), code_(code), inserts_(std::move(inserts)) {}

  const std::string& GetLocation() const { return location_; }
  int32_t GetCode() const { return code_; }
  const Inserts& GetInserts() const { return inserts_; }

  // Looked up on demand: trying an indication against the wrong class throws, and nobody reads that text.
  const std::string& GetDescription() const {
    if (description_.empty()) description_ = DescribeError(code_, inserts_);
    return description_;
  }

  const char* what() const noexcept override {
    try {
      return GetDescription().c_str();
    } catch (...) {
      return "Unable to format error description";
    }
  }

 private:
  std::string location_;
  int32_t code_;
  Inserts inserts_;
  mutable std::string description_;
};

}  // namespace Xev::ServerApi
