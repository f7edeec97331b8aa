#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "helpers/exception.h"
#include "sim/hex.h"

// Errors as text, so that a table can state them and a failure can show them.
namespace Xev::ServerApi {

using sim::Hex;
using sim::ToHex;

// The code and the inserts of what `action` throws, as in "84030024 name 256 8"; "" if it succeeds.
// Names lose their "Xev::ServerApi::".
inline std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
    return "";
  } catch (const CException& error) {
    const std::string prefix = "Xev::ServerApi::";
    std::ostringstream text;
    text << std::hex << std::uppercase << static_cast<uint32_t>(error.GetCode()) << std::dec;
    for (const Insert& insert : error.GetInserts()) {
      if (const auto* name = std::get_if<std::string>(&insert.value)) {
        text << ' ' << name->substr(name->starts_with(prefix) ? prefix.size() : 0);
      } else {
        text << ' ' << static_cast<int32_t>(std::get<uint32_t>(insert.value));
      }
    }
    return text.str();
  }
}

inline std::string OriginOf(const std::function<void()>& action) {
  try {
    action();
    return "";
  } catch (const CException& error) {
    return error.GetLocation();
  }
}

}  // namespace Xev::ServerApi
