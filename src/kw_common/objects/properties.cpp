#include "kw_common/objects/properties.h"

#include "kw_common/objects/arguments.h"
#include "kw_common/objects/child_objects.h"
#include "kw_common/rf/fixed_point.h"
#include "kw_radiokit_impl/core/reporter.h"

namespace property {

HRESULT Refuse(Failure failure) noexcept {
  return failure.kind == Failure::Kind::kBare ? failure.code : ReportError(failure.code);
}

HRESULT Check(const PropertyRules& rules, double value, const Accepted& accepted) noexcept {
  const bool inRange = value >= accepted.lowest && value <= accepted.highest;
  if (inRange && (!accepted.test || accepted.test(Truncate(value)))) return S_OK;
  return Refuse(accepted.failure.value_or(rules.outOfRange));
}

HRESULT CheckIndex(const PropertyRules& rules, long index, size_t size) noexcept {
  if (index >= 0 && static_cast<size_t>(index) < size) return S_OK;
  return Refuse(rules.badIndex.value_or(rules.outOfRange));
}

template <class T>
HRESULT GetArray(const PropertyRules& rules, SAFEARRAY** result, const std::vector<T>& values) noexcept {
  return Guarded([&] {
    ClearOut(result, rules.nullPointer);
    if (!values.empty() || !rules.emptyArrayIsNull) *result = com::SafeArray(values).Detach();
  });
}

template <class T>
HRESULT GetArray(const PropertyRules& rules, SAFEARRAY** result, const KeptArray<T>& kept) noexcept {
  return Guarded([&] {
    ClearOut(result, rules.nullPointer);
    if (kept.values) *result = com::SafeArray(*kept.values, kept.lowerBound).Detach();
  });
}

template <class T>
HRESULT PutArray(const PropertyRules& rules, std::vector<T>& member, SAFEARRAY** array,
                 std::optional<size_t> count) noexcept {
  return Guarded([&] {
    ThrowIfFalse(array, rules.nullPointer);
    ThrowIfFalse(*array, rules.noArray.value_or(rules.badArray));
    std::vector<T> values = ArrayToVector<T>(*array, rules.badArray);
    ThrowIfFalse(!count || values.size() == *count, rules.outOfRange);
    member = std::move(values);
  });
}

template <class T>
HRESULT PutArray(const PropertyRules& rules, KeptArray<T>& member, SAFEARRAY** array,
                 std::optional<size_t> count) noexcept {
  std::vector<T> values;
  const HRESULT result = PutArray(rules, values, array, count);
  if (result == S_OK) member = {std::move(values), (*array)->rgsabound[0].lLbound};
  return result;
}

#define KW_ARRAYS_OF(T)                                                                         \
  template HRESULT GetArray(const PropertyRules&, SAFEARRAY**, const std::vector<T>&) noexcept; \
  template HRESULT GetArray(const PropertyRules&, SAFEARRAY**, const KeptArray<T>&) noexcept;   \
  template HRESULT PutArray(const PropertyRules&, std::vector<T>&, SAFEARRAY**,                 \
                            std::optional<size_t>) noexcept;                                    \
  template HRESULT PutArray(const PropertyRules&, KeptArray<T>&, SAFEARRAY**, std::optional<size_t>) noexcept

KW_ARRAYS_OF(long);
KW_ARRAYS_OF(double);

}  // namespace property
