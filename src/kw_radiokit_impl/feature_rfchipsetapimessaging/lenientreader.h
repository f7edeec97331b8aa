#pragma once

#include <optional>
#include <vector>

#include "kw_common/frames/frame_reader.h"

namespace rfchipsetapimessaging {

// Reads a reply that may end early, as that of a failed operation does. From the first missing field on,
// numbers are 0 and lists end.
class LenientReader {
 public:
  explicit LenientReader(const FrameReader& reader) : reader_(reader) {}

  std::optional<long> WordIfPresent() { return Has(2) ? std::optional<long>(reader_.S16()) : std::nullopt; }
  // Words are signed, bytes are not.
  long Word() { return WordIfPresent().value_or(0); }
  long Byte() { return Has(1) ? reader_.U8() : 0; }

  // None for a count below 1.
  template <class T = long>
  std::vector<T> Words(long count) {
    std::vector<T> values;
    for (long i = 0; i < count && Has(2); ++i) values.push_back(reader_.S16());
    return values;
  }
  std::vector<long> CountedWords() { return Words(Word()); }

  bool IsCutShort() const { return cutShort_; }

 private:
  bool Has(size_t size) {
    cutShort_ = cutShort_ || reader_.Remaining() < size;
    return !cutShort_;
  }

  FrameReader reader_;
  bool cutShort_ = false;
};

}  // namespace rfchipsetapimessaging
