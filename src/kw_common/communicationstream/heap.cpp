#include "kw_common/communicationstream/heap.h"

#include <algorithm>
#include <stdexcept>

#include "kw_common/communicationstream/errors.h"
#include "kw_radiokit_impl/core/checks.h"
#include "kw_radiokit_impl/core/message_text.h"
#include "kw_radiokit_impl/core/reporter.h"

namespace Xev::Communication {

CHeap::CHeap(DWORD size, IDLogInterface* log) : size_(size) {
  if (heap_) buffer_ = static_cast<uint8_t*>(HeapAlloc(heap_, HEAP_ZERO_MEMORY, size));
  if (buffer_) return;
  const DWORD error = GetLastError();
  ThrowIfFailed(ReportStreamError(log, kNoReceiveBuffer, {SystemErrorText(error).value_or(""), error}));
}

CHeap::~CHeap() { HeapFree(heap_, 0, buffer_); }

void CHeap::Clear() {
  if (buffer_) std::fill_n(buffer_, size_, 0);
}

void CHeap::ThrowBeyondEnd() { throw std::out_of_range("the received length exceeds the receive buffer"); }

}  // namespace Xev::Communication
