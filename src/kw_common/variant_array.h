#pragma once

#include <ole2.h>

#include "kw_radiokit_impl/core/log.h"
#include "portable/bytes.h"

struct CVariantArray {
  // The bytes of an array of bytes, or of an array of variants that all hold one. A failure is reported.
  static HRESULT VariantToBytes(IDLogInterface* log, const VARIANT& value, Bytes& bytes) noexcept;
};
