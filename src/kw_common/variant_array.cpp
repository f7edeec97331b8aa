#include "kw_common/variant_array.h"

#include <span>

#include "com/variant.h"
#include "kw_radiokit_impl/core/barrier.h"
#include "kw_radiokit_impl/core/errors.h"

namespace {

// The variant's type says what the array holds; an array that a host built by hand may not.
template <class T>
std::span<const T> Elements(const SAFEARRAY* array) {
  ThrowIfFalse(array, kUnknownException);
  ThrowIfFalse(array->cbElements == sizeof(T), kVariantElementSize);
  ThrowIfFalse(array->cDims == 1, kVariantNotBytes);
  return {static_cast<const T*>(array->pvData), array->rgsabound[0].cElements};
}

void CopyVariantBytes(std::span<const VARIANT> elements, Bytes& bytes) {
  bytes.clear();
  ThrowIfFalse(!elements.empty(), kUnknownException);  // no element tells what the array holds
  Bytes copied;
  for (const VARIANT& element : elements) {
    com::Variant value;
    VariantCopyInd(&value, const_cast<VARIANT*>(&element));
    ThrowIfFalse(value.vt == VT_UI1, kVariantNotBytes);
    copied.push_back(value.bVal);
  }
  bytes = std::move(copied);
}

}  // namespace

HRESULT CVariantArray::VariantToBytes(IDLogInterface* log, const VARIANT& value, Bytes& bytes) noexcept {
  return Guarded(log, nullptr, [&] {
    com::Variant direct;
    VariantCopyInd(&direct, const_cast<VARIANT*>(&value));
    const VARTYPE type = direct.vt & VT_TYPEMASK;
    ThrowIfFalse(type != VT_EMPTY, kVariantEmpty);
    ThrowIfFalse(direct.vt & VT_ARRAY, kVariantNotArray);
    if (type == VT_VARIANT) return CopyVariantBytes(Elements<VARIANT>(direct.parray), bytes);
    ThrowIfFalse(type == VT_UI1, kVariantNotBytes);
    const ByteView elements = Elements<uint8_t>(direct.parray);
    bytes.assign(elements.begin(), elements.end());
  });
}
