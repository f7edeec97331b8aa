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
// differs, of the class. A plain code there is reported through the object's log, if it has one. If the class
// has a public `HRESULT CheckAccess()`, they first pass on its failure.

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "com/ptr.h"
#include "com/safe_array.h"
#include "kw_radiokit_impl/core/checks.h"
#include "kw_radiokit_impl/core/log.h"

struct PropertyRules {
  Failure nullPointer = Bare(E_POINTER);
  Failure outOfRange = Bare(E_INVALIDARG);  // a value, or the number of an array's elements
  std::optional<Failure> badIndex = {};     // `outOfRange` unless given
  Failure badArray = Bare(E_INVALIDARG);    // no array, another element type or several dimensions
  bool emptyArrayIsNull = false;            // what an array getter hands out for no elements
  std::optional<Failure> noArray = {};      // a pointer to a null array; `badArray` unless given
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

// The rules, and the log for their plain codes: KW_RULES. Rules that have no plain code will do alone.
struct Context {
  Context(const PropertyRules& rules, IDLogInterface* log = nullptr) : rules(rules), log(log) {}

  const PropertyRules& rules;
  IDLogInterface* log;
};

IDLogInterface* LogOf(const auto& object) {
  if constexpr (requires { object.Log(); }) return object.Log();
  return nullptr;
}

// Reports the failure as its kind asks, and gives its code.
HRESULT Refuse(Failure failure, IDLogInterface* log = nullptr) noexcept;

HRESULT Check(Context context, double value, const Accepted& accepted) noexcept;
HRESULT CheckIndex(Context context, long index, size_t size) noexcept;

template <class T>
HRESULT Get(Context context, T* result, std::type_identity_t<T> value) noexcept {
  if (!result) return Refuse(context.rules.nullPointer, context.log);
  *result = value;
  return S_OK;
}

template <class T>
HRESULT Put(Context, T& member, T value) noexcept {
  member = value;
  return S_OK;
}

template <class T>
HRESULT Put(Context context, T& member, T value, const Accepted& accepted) noexcept {
  const HRESULT result = Check(context, value, accepted);
  if (result == S_OK) member = value;
  return result;
}

template <class T>
HRESULT GetAt(Context context, T* result, std::span<const std::type_identity_t<T>> entries,
              long index) noexcept {
  if (!result) return Refuse(context.rules.nullPointer, context.log);
  const HRESULT found = CheckIndex(context, index, entries.size());
  return found == S_OK ? Get(context, result, entries[index]) : found;
}

template <class T, class... Limit>
HRESULT PutAt(Context context, std::span<std::type_identity_t<T>> entries, long index, T value,
              const Limit&... accepted) noexcept {
  const HRESULT found = CheckIndex(context, index, entries.size());
  return found == S_OK ? Put(context, entries[index], value, accepted...) : found;
}

// T is long or double.
template <class T>
HRESULT GetArray(Context context, SAFEARRAY** result, const std::vector<T>& values) noexcept;
template <class T>
HRESULT GetArray(Context context, SAFEARRAY** result, const KeptArray<T>& kept) noexcept;
template <class T>
HRESULT PutArray(Context context, std::vector<T>& member, SAFEARRAY** array,
                 std::optional<size_t> count = {}) noexcept;
template <class T>
HRESULT PutArray(Context context, KeptArray<T>& member, SAFEARRAY** array,
                 std::optional<size_t> count = {}) noexcept;

// Null when there is no child.
template <class I, class T>
HRESULT GetChild(Context context, I** result, const com::Ptr<T>& child) noexcept {
  if (!result) return Refuse(context.rules.nullPointer, context.log);
  *result = child.template As<I>().Detach();
  return S_OK;
}

HRESULT AccessTo(auto& object) {
  if constexpr (requires { object.CheckAccess(); }) return object.CheckAccess();
  return S_OK;
}

}  // namespace property

// The class's rules with the object's log.
#define KW_RULES property::Context(kPropertyRules, property::LogOf(*this))

#define KW_ACCESSOR(signature, body)                  \
  STDMETHODIMP signature override {                   \
    const HRESULT access = property::AccessTo(*this); \
    return FAILED(access) ? access : property::body;  \
  }

#define KW_READ_ONLY(Type, Name, ...)                              \
  KW_ACCESSOR(get_##Name(Type* value), Get(KW_RULES, value, Name)) \
  Type Name { __VA_ARGS__ }

#define KW_PROPERTY(Type, Name, initial, ...)                                                \
  KW_ACCESSOR(put_##Name(Type value), Put(KW_RULES, Name, value __VA_OPT__(, ) __VA_ARGS__)) \
  KW_READ_ONLY(Type, Name, initial)

#define KW_INDEXED_PROPERTY(Type, Name, size, ...)                                      \
  KW_ACCESSOR(get_##Name(long index, Type* value), GetAt(KW_RULES, value, Name, index)) \
  KW_ACCESSOR(put_##Name(long index, Type value),                                       \
              PutAt(KW_RULES, Name, index, value __VA_OPT__(, ) __VA_ARGS__))           \
  std::array<Type, size> Name {}

#define KW_READ_ONLY_ARRAY(Type, Name, ...)                                   \
  KW_ACCESSOR(get_##Name(SAFEARRAY** array), GetArray(KW_RULES, array, Name)) \
  std::vector<Type> Name { __VA_ARGS__ }

#define KW_ARRAY_PROPERTY(Type, Name, ...)                                    \
  KW_ACCESSOR(put_##Name(SAFEARRAY** array), PutArray(KW_RULES, Name, array)) \
  KW_READ_ONLY_ARRAY(Type, Name, __VA_ARGS__)

#define KW_KEPT_ARRAY_PROPERTY(Type, Name, ...)                                                          \
  KW_ACCESSOR(get_##Name(SAFEARRAY** array), GetArray(KW_RULES, array, Name))                            \
  KW_ACCESSOR(put_##Name(SAFEARRAY** array), PutArray(KW_RULES, Name, array __VA_OPT__(, ) __VA_ARGS__)) \
  KeptArray<Type> Name

#define KW_OBJECT_PROPERTY(Interface, Class, Name)                            \
  KW_ACCESSOR(get_##Name(Interface** child), GetChild(KW_RULES, child, Name)) \
  com::Ptr<Class> Name
