#pragma once

#include <windows.h>

#include "kw_radiokit_impl/core/log.h"
#include "portable/bytes.h"

namespace Xev::Communication {

// A stream's receive buffer. It is on the process heap because the transport may replace it.
class CHeap {
 public:
  CHeap(DWORD size, IDLogInterface* log);
  CHeap(const CHeap&) = delete;
  CHeap& operator=(const CHeap&) = delete;
  ~CHeap();

  void Clear();
  // Throws std::out_of_range when the buffer is shorter. In line: returned through memory, the view was read
  // back whole while its two halves were still being stored, which stalls the read.
  ByteView First(DWORD length) const {
    if (!buffer_ || length > size_) ThrowBeyondEnd();
    return {buffer_, length};
  }

  uint8_t** BufferAddress() { return &buffer_; }
  DWORD* SizeAddress() { return &size_; }

 private:
  [[noreturn]] static void ThrowBeyondEnd();

  DWORD size_;
  const HANDLE heap_ = GetProcessHeap();
  uint8_t* buffer_ = nullptr;
};

}  // namespace Xev::Communication
