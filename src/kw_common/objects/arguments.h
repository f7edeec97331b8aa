#pragma once

// Reading the objects and arrays that the host passes in.

#include <optional>
#include <type_traits>
#include <vector>

#include "com/bstr.h"
#include "com/object.h"
#include "com/safe_array.h"
#include "kw_radiokit_impl/core/checks.h"
#include "portable/zeroed_out.h"

namespace detail {

// What holds the value of an out parameter of type T*.
template <class T>
struct Owning {
  using Type = T;
};
template <std::derived_from<IUnknown> I>
struct Owning<I*> {
  using Type = com::Ptr<I>;
};
template <>
struct Owning<SAFEARRAY*> {
  using Type = com::SafeArray;
};
template <>
struct Owning<BSTR> {
  using Type = com::Bstr;
};

template <class I, class IItem>
IItem* ItemPointerOf(HRESULT (STDMETHODCALLTYPE I::*getItem)(long, IItem**));

}  // namespace detail

// Calls a getter of an object that may be the host's own, and passes on its failure. In line, so that each
// getter's call is predicted on its own.
template <class I, class T>
[[gnu::always_inline]] inline auto CallGetter(std::type_identity_t<I>& object,
                                              HRESULT (STDMETHODCALLTYPE I::*getter)(T*),
                                              Origin origin = Origin::current()) {
  if constexpr (std::is_pointer_v<T>) {
    typename detail::Owning<T>::Type value{};
    ThrowIfFailed((object.*getter)(value.Put()), origin);
    return value;
  } else {
    T value;
    T* const out = ZeroedOut(value);
    ThrowIfFailed((object.*getter)(out), origin);
    return *out;
  }
}

// KW_GET(parameter, Band) is the value of parameter.get_Band, for a reference to an interface.
#define KW_GET(object, Name) CallGetter(object, &std::remove_reference_t<decltype(object)>::get_##Name)

// The item of a collection at an index from 1. It is not null: `nullItem` is the failure for one that is,
// and without it that is the collection's own failure.
template <class ICollection>
auto ItemAt(ICollection& collection, long index, std::optional<Failure> nullItem = {},
            Origin origin = Origin::current()) {
  com::Ptr<std::remove_pointer_t<decltype(detail::ItemPointerOf(&ICollection::get_Item))>> item;
  const HRESULT result = collection.get_Item(index, item.Put());
  if (!nullItem || result != E_NOINTERFACE) ThrowIfFailed(result, origin);
  ThrowIfFalse(item, nullItem.value_or(Bare(E_POINTER)), origin);
  return item;
}

// All of them, in order.
template <class ICollection>
auto ItemsOf(ICollection& collection, std::optional<Failure> nullItem = {},
             Origin origin = Origin::current()) {
  std::vector<decltype(ItemAt(collection, 1))> items;
  const long count = CallGetter(collection, &ICollection::get_Count, origin);
  for (long i = 0; i < count; ++i) items.push_back(ItemAt(collection, i + 1, nullItem, origin));
  return items;
}

// The T behind an interface pointer, for a feature that reads members which no interface shows.
template <class T>
T& RequireOwn(IUnknown* object, Failure nullOrForeign, Origin origin = Origin::current()) {
  T* own = com::OwnObject<T>(object);
  ThrowIfFalse(own, nullOrForeign, origin);
  return *own;
}

// The elements of an array of T of one dimension. Any other array, or none, fails with `unusable`.
template <class T>
std::vector<T> ArrayToVector(SAFEARRAY* array, Failure unusable = Bare(E_INVALIDARG),
                             Origin origin = Origin::current()) {
  const auto elements = com::ElementsOf<T>(array);
  ThrowIfFalse(elements, unusable, origin);
  return {elements->begin(), elements->end()};
}

// The same for an argument SAFEARRAY(T)*. Without a pointer, or an array behind it, it fails with `missing`,
// and with `unusable` for any other array.
template <class T>
std::vector<T> ArrayArgument(SAFEARRAY** array, Failure missing, Failure unusable = Bare(E_INVALIDARG),
                             Origin origin = Origin::current()) {
  ThrowIfFalse(array && *array, missing, origin);
  return ArrayToVector<T>(*array, unusable, origin);
}
