#include "kw_common/objects/properties.h"

#include "kw_common/objects/arguments.h"
#include "kw_common/objects/child_objects.h"
#include "kw_common/rf/fixed_point.h"
#include "kw_radiokit_impl/core/reporter.h"

namespace property {

HRESULT Refuse(Failure failure, IDLogInterface* log) noexcept {
  if (failure.kind == Failure::Kind::kBare) return failure.code;
  return ReportComponentError(failure.kind == Failure::Kind::kLogged ? log : nullptr, failure.code);
}

HRESULT Check(Context context, double value, const Accepted& accepted) noexcept {
  const bool inRange = value >= accepted.lowest && value <= accepted.highest;
  if (inRange && (!accepted.test || accepted.test(Truncate(value)))) return S_OK;
  return Refuse(accepted.failure.value_or(context.rules.outOfRange), context.log);
}

HRESULT CheckIndex(Context context, long index, size_t size) noexcept {
  if (index >= 0 && static_cast<size_t>(index) < size) return S_OK;
  return Refuse(context.rules.badIndex.value_or(context.rules.outOfRange), context.log);
}

template <class T>
HRESULT GetArray(Context context, SAFEARRAY** result, const std::vector<T>& values) noexcept {
  return Guarded(context.log, nullptr, [&] {
    ClearOut(result, context.rules.nullPointer);
    if (!values.empty() || !context.rules.emptyArrayIsNull) *result = com::SafeArray(values).Detach();
  });
}

template <class T>
HRESULT GetArray(Context context, SAFEARRAY** result, const KeptArray<T>& kept) noexcept {
  return Guarded(context.log, nullptr, [&] {
    ClearOut(result, context.rules.nullPointer);
    if (kept.values) *result = com::SafeArray(*kept.values, kept.lowerBound).Detach();
  });
}

template <class T>
HRESULT PutArray(Context context, std::vector<T>& member, SAFEARRAY** array,
                 std::optional<size_t> count) noexcept {
  return Guarded(context.log, nullptr, [&] {
    ThrowIfFalse(array, context.rules.nullPointer);
    ThrowIfFalse(*array, context.rules.noArray.value_or(context.rules.badArray));
    std::vector<T> values = ArrayToVector<T>(*array, context.rules.badArray);
    ThrowIfFalse(!count || values.size() == *count, context.rules.outOfRange);
    member = std::move(values);
  });
}

template <class T>
HRESULT PutArray(Context context, KeptArray<T>& member, SAFEARRAY** array,
                 std::optional<size_t> count) noexcept {
  std::vector<T> values;
  const HRESULT result = PutArray(context, values, array, count);
  if (result == S_OK) member = {std::move(values), (*array)->rgsabound[0].lLbound};
  return result;
}

#define KW_ARRAYS_OF(T)                                                                             \
  template HRESULT GetArray(Context, SAFEARRAY**, const std::vector<T>&) noexcept;                  \
  template HRESULT GetArray(Context, SAFEARRAY**, const KeptArray<T>&) noexcept;                    \
  template HRESULT PutArray(Context, std::vector<T>&, SAFEARRAY**, std::optional<size_t>) noexcept; \
  template HRESULT PutArray(Context, KeptArray<T>&, SAFEARRAY**, std::optional<size_t>) noexcept

KW_ARRAYS_OF(long);
KW_ARRAYS_OF(double);

}  // namespace property
