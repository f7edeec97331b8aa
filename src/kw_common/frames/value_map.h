#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

// A small table from a phone's value to what it stands for, with a result for all other values.
class ValueMap {
 public:
  struct Row {
    long value;
    long result;
  };

  constexpr ValueMap(std::initializer_list<Row> rows, long otherwise) : otherwise_(otherwise) {
    for (const Row& row : rows) rows_.at(size_++) = row;
  }

  constexpr long operator[](long value) const {
    for (size_t i = 0; i < size_; ++i) {
      if (rows_[i].value == value) return rows_[i].result;
    }
    return otherwise_;
  }

 private:
  std::array<Row, 32> rows_{};
  size_t size_ = 0;
  long otherwise_;
};
