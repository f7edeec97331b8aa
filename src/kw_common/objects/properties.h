#pragma once

// A property is one line in the public section of its class. The line declares a member of the property's
// name, which the feature may use directly, and the accessors that the interface has for it:
//
//   KW_PROPERTY(long, Band, 1);                          // get and put; starts at 1
//   KW_PROPERTY(double, Level, 0.0, InRange(-90, 30));   // the put refuses other values
//   KW_READ_ONLY(long, Status);                          // get only; starts at 0 unless a value follows
//   KW_INDEXED_PROPERTY(double, Coefficient, 4);         // four zeros, by index from 0
//   KW_ARRAY_PROPERTY(double, Table);                    // a std::vector; an initial value may follow
//   KW_READ_ONLY_ARRAY(long, Samples);
//   KW_KEPT_ARRAY_PROPERTY(long, DacValues);             // a KeptArray; a required count may follow
//   KW_OBJECT_PROPERTY(IFoo, CFoo, Child);               // get only; a com::Ptr<CFoo>
//
// The accessors fail as `kPropertyRules` says: a constant of the feature's namespace or, where a class
// differs, of the class. If the class has a public `HRESULT CheckAccess()`, they first pass on its failure.

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "com/ptr.h"
#include "com/safe_array.h"
#include "kw_radiokit_impl/core/checks.h"

struct PropertyRules {
  Failure nullPointer = Bare(E_POINTER);
  Failure outOfRange = Bare(E_INVALIDARG);  // a value, or the number of an array's elements
  std::optional<Failure> badIndex = {};     // `outOfRange` unless given
  Failure badArray = Bare(E_INVALIDARG);    // no array, another element type or several dimensions
  bool emptyArrayIsNull = false;            // what an array getter hands out for no elements
  std::optional<Failure> noArray = {};      // a pointer to a null array; `badArray` unless given
  bool toErrorHandler = false;  // with bare codes: the object's own `Error` reports and logs each failure
};

// The values that a put accepts. NaN is never among them.
struct Accepted {
  // Refuses with `other` in place of the class's `outOfRange`.
  constexpr Accepted Else(Failure other) const { return {lowest, highest, test, other}; }

  double lowest = -std::numeric_limits<double>::infinity();
  double highest = std::numeric_limits<double>::infinity();
  bool (*test)(long) = nullptr;
  std::optional<Failure> failure = {};
};

constexpr Accepted InRange(double lowest, double highest) { return {lowest, highest}; }
constexpr Accepted AtLeast(double lowest) { return {.lowest = lowest}; }
constexpr Accepted AtMost(double highest) { return {.highest = highest}; }
// For integer properties.
constexpr Accepted Where(bool (*test)(long)) { return {.test = test}; }

// An array as the host put it, bounds and all.
template <class T>
struct KeptArray {
  std::optional<std::vector<T>> values;  // nothing until the first put
  long lowerBound = 0;
};

// The accessors' bodies, also for a property that is written by hand. None throws.
namespace property {

// Gives the failure's code. These objects write no error records.
HRESULT Refuse(Failure failure) noexcept;

HRESULT Check(const PropertyRules& rules, double value, const Accepted& accepted) noexcept;
HRESULT CheckIndex(const PropertyRules& rules, long index, size_t size) noexcept;

template <class T>
HRESULT Get(const PropertyRules& rules, T* result, std::type_identity_t<T> value) noexcept {
  if (!result) return Refuse(rules.nullPointer);
  *result = value;
  return S_OK;
}

template <class T>
HRESULT Put(const PropertyRules&, T& member, T value) noexcept {
  member = value;
  return S_OK;
}

template <class T>
HRESULT Put(const PropertyRules& rules, T& member, T value, const Accepted& accepted) noexcept {
  const HRESULT result = Check(rules, value, accepted);
  if (result == S_OK) member = value;
  return result;
}

template <class T>
HRESULT GetAt(const PropertyRules& rules, T* result, std::span<const std::type_identity_t<T>> entries,
              long index) noexcept {
  if (!result) return Refuse(rules.nullPointer);
  const HRESULT found = CheckIndex(rules, index, entries.size());
  return found == S_OK ? Get(rules, result, entries[index]) : found;
}

template <class T, class... Limit>
HRESULT PutAt(const PropertyRules& rules, std::span<std::type_identity_t<T>> entries, long index, T value,
              const Limit&... accepted) noexcept {
  const HRESULT found = CheckIndex(rules, index, entries.size());
  return found == S_OK ? Put(rules, entries[index], value, accepted...) : found;
}

// T is long or double.
template <class T>
HRESULT GetArray(const PropertyRules& rules, SAFEARRAY** result, const std::vector<T>& values) noexcept;
template <class T>
HRESULT GetArray(const PropertyRules& rules, SAFEARRAY** result, const KeptArray<T>& kept) noexcept;
template <class T>
HRESULT PutArray(const PropertyRules& rules, std::vector<T>& member, SAFEARRAY** array,
                 std::optional<size_t> count = {}) noexcept;
template <class T>
HRESULT PutArray(const PropertyRules& rules, KeptArray<T>& member, SAFEARRAY** array,
                 std::optional<size_t> count = {}) noexcept;

// Null when there is no child.
template <class I, class T>
HRESULT GetChild(const PropertyRules& rules, I** result, const com::Ptr<T>& child) noexcept {
  if (!result) return Refuse(rules.nullPointer);
  *result = child.template As<I>().Detach();
  return S_OK;
}

HRESULT AccessTo(auto& object) {
  if constexpr (requires { object.CheckAccess(); }) return object.CheckAccess();
  return S_OK;
}

HRESULT Outcome(const auto& object, const PropertyRules& rules, HRESULT result) noexcept {
  if constexpr (requires { object.Error(result); }) {
    if (rules.toErrorHandler && FAILED(result)) return object.Error(result);
  }
  return result;
}

}  // namespace property

#define KW_ACCESSOR(signature, body)                                                           \
  STDMETHODIMP signature override {                                                            \
    const HRESULT access = property::AccessTo(*this);                                          \
    return FAILED(access) ? access : property::Outcome(*this, kPropertyRules, property::body); \
  }

#define KW_READ_ONLY(Type, Name, ...)                                    \
  KW_ACCESSOR(get_##Name(Type* value), Get(kPropertyRules, value, Name)) \
  Type Name { __VA_ARGS__ }

#define KW_PROPERTY(Type, Name, initial, ...)                                                      \
  KW_ACCESSOR(put_##Name(Type value), Put(kPropertyRules, Name, value __VA_OPT__(, ) __VA_ARGS__)) \
  KW_READ_ONLY(Type, Name, initial)

#define KW_INDEXED_PROPERTY(Type, Name, size, ...)                                            \
  KW_ACCESSOR(get_##Name(long index, Type* value), GetAt(kPropertyRules, value, Name, index)) \
  KW_ACCESSOR(put_##Name(long index, Type value),                                             \
              PutAt(kPropertyRules, Name, index, value __VA_OPT__(, ) __VA_ARGS__))           \
  std::array<Type, size> Name {}

#define KW_READ_ONLY_ARRAY(Type, Name, ...)                                         \
  KW_ACCESSOR(get_##Name(SAFEARRAY** array), GetArray(kPropertyRules, array, Name)) \
  std::vector<Type> Name { __VA_ARGS__ }

#define KW_ARRAY_PROPERTY(Type, Name, ...)                                          \
  KW_ACCESSOR(put_##Name(SAFEARRAY** array), PutArray(kPropertyRules, Name, array)) \
  KW_READ_ONLY_ARRAY(Type, Name, __VA_ARGS__)

#define KW_KEPT_ARRAY_PROPERTY(Type, Name, ...)                                     \
  KW_ACCESSOR(get_##Name(SAFEARRAY** array), GetArray(kPropertyRules, array, Name)) \
  KW_ACCESSOR(put_##Name(SAFEARRAY** array),                                        \
              PutArray(kPropertyRules, Name, array __VA_OPT__(, ) __VA_ARGS__))     \
  KeptArray<Type> Name

#define KW_OBJECT_PROPERTY(Interface, Class, Name)                                  \
  KW_ACCESSOR(get_##Name(Interface** child), GetChild(kPropertyRules, child, Name)) \
  com::Ptr<Class> Name
