#pragma once

#include <ole2.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace com {

template <class T>
constexpr VARTYPE kVarTypeOf = VT_EMPTY;
template <>
inline constexpr VARTYPE kVarTypeOf<uint8_t> = VT_UI1;
template <>
inline constexpr VARTYPE kVarTypeOf<short> = VT_I2;
template <>
inline constexpr VARTYPE kVarTypeOf<long> = VT_I4;
template <>
inline constexpr VARTYPE kVarTypeOf<double> = VT_R8;
template <>
inline constexpr VARTYPE kVarTypeOf<VARIANT> = VT_VARIANT;

// VT_EMPTY unless `array` is a usable array of one dimension.
inline VARTYPE VectorElementType(SAFEARRAY* array) {
  VARTYPE type = VT_EMPTY;
  if (!array || array->cDims != 1 || (array->rgsabound[0].cElements != 0 && !array->pvData)) return VT_EMPTY;
  return SUCCEEDED(SafeArrayGetVartype(array, &type)) ? type : VARTYPE{VT_EMPTY};
}

// The elements from the lower bound up; nothing unless `array` is an array of T of one dimension.
template <class T>
std::optional<std::span<const T>> ElementsOf(SAFEARRAY* array) {
  static_assert(kVarTypeOf<T> != VT_EMPTY);
  if (VectorElementType(array) != kVarTypeOf<T> || array->cbElements != sizeof(T)) return std::nullopt;
  return std::span(static_cast<const T*>(array->pvData), array->rgsabound[0].cElements);
}

class SafeArray {
 public:
  SafeArray() = default;
  template <class T>
  explicit SafeArray(const std::vector<T>& values, long lowerBound = 0) {
    static_assert(std::is_arithmetic_v<T> && kVarTypeOf<T> != VT_EMPTY);
    SAFEARRAYBOUND bound{static_cast<ULONG>(values.size()), lowerBound};
    array_ = SafeArrayCreate(kVarTypeOf<T>, 1, &bound);
    if (!array_) throw std::bad_alloc();
    std::ranges::copy(values, static_cast<T*>(array_->pvData));
  }
  SafeArray(SafeArray&& other) noexcept : array_(other.Detach()) {}
  ~SafeArray() { Put(); }

  SafeArray& operator=(SafeArray other) noexcept {
    std::swap(array_, other.array_);
    return *this;
  }

  SAFEARRAY* Get() const { return array_; }
  [[nodiscard]] SAFEARRAY* Detach() { return std::exchange(array_, nullptr); }
  // For an out parameter.
  SAFEARRAY** Put() {
    if (array_) SafeArrayDestroy(Detach());
    return &array_;
  }
  // For an in parameter of type SAFEARRAY(T)*.
  SAFEARRAY** Address() { return &array_; }

 private:
  SAFEARRAY* array_ = nullptr;
};

}  // namespace com
