#pragma once

#include <ole2.h>

#include <new>
#include <string_view>
#include <utility>

#include "com/bstr.h"

namespace com {

// A VARIANT that clears itself. It adds no member, so an array of these is an array of VARIANTs.
class Variant : public VARIANT {
 public:
  Variant() : VARIANT{} {}
  Variant(long value) : Variant() { vt = VT_I4, lVal = value; }
  Variant(double value) : Variant() { vt = VT_R8, dblVal = value; }
  Variant(std::wstring_view value) : Variant() { bstrVal = Bstr(value).Detach(), vt = VT_BSTR; }
  Variant(IDispatch* value) : Variant() {
    vt = VT_DISPATCH, pdispVal = value;
    if (value) value->AddRef();
  }
  Variant(const Variant& other) : Variant() {
    if (FAILED(VariantCopy(this, const_cast<Variant*>(&other)))) throw std::bad_alloc();
  }
  Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
  ~Variant() { VariantClear(this); }

  Variant& operator=(Variant other) noexcept {
    std::swap<VARIANT>(*this, other);
    return *this;
  }

  [[nodiscard]] VARIANT Detach() { return std::exchange<VARIANT>(*this, VARIANT{}); }
  VARIANT* Put() {
    VariantClear(this);
    return this;
  }
};

}  // namespace com
