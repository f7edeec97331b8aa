#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// One value for the %1, %2 ... of a message text.
struct Insert {
  Insert(std::string text) : value(std::move(text)) {}
  Insert(const char* text) : value(std::string(text ? text : "")) {}
  Insert(std::integral auto number) : value(static_cast<uint32_t>(number)) {}

  std::variant<std::string, uint32_t> value;
};

using Inserts = std::vector<Insert>;
