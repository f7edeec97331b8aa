#pragma once

#include <windows.h>

#include <string>

#include "portable/bytes.h"

namespace sim {

// One call of the host's log writer.
struct LogRecord {
  enum Kind { kText, kError, kEntry, kExit, kValues, kData };

  Kind kind;
  long level;
  long identifier;
  std::string source;
  std::string text;  // the function's name for kEntry and kExit
  HRESULT code = S_OK;
  long direction = 0;
  Bytes bytes = {};
  long value1 = 0;
  long value2 = 0;
};

}  // namespace sim
