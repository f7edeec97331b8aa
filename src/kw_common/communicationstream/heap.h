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
  // Throws std::out_of_range when the buffer is shorter.
  ByteView First(DWORD length) const;

  uint8_t** BufferAddress() { return &buffer_; }
  DWORD* SizeAddress() { return &size_; }

 private:
  DWORD size_;
  const HANDLE heap_ = GetProcessHeap();
  uint8_t* buffer_ = nullptr;
};

}  // namespace Xev::Communication
