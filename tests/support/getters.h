#pragma once

// Out parameters as return values. A call that does not give S_OK ends the test.

#include <source_location>
#include <tuple>
#include <vector>

#include "com/bstr.h"
#include "com/ptr.h"
#include "com/safe_array.h"
#include "com/variant.h"
#include "support/results.h"

namespace support {

// An object that remembers the line of the test that named it.
template <class I>
struct Subject {
  template <class T>
  Subject(T* given, std::source_location origin = std::source_location::current())
      : place(origin.file_name() + (":" + std::to_string(origin.line()))) {
    if constexpr (std::convertible_to<T*, I*>) {
      object = given;
    } else {
      object = com::Query<I>(given);
    }
    Require(object ? S_OK : E_NOINTERFACE, place + ": the query for the interface");
  }
  template <class T>
  Subject(const com::Ptr<T>& given, std::source_location origin = std::source_location::current())
      : Subject(given.Get(), origin) {}

  com::Ptr<I> object;
  std::string place;
};

namespace detail {

// Receives an out parameter of type T*.
template <class T>
struct Out {
  // Not zero, so that a getter which writes nothing is not taken for one that gives 0.
  Out() { std::memset(&value, 0xCD, sizeof value); }
  T* Put() { return &value; }
  T Take() { return value; }
  T value;
};
template <class Owner>
struct OwnedOut {
  auto Put() { return value.Put(); }
  Owner Take() { return std::move(value); }
  Owner value;
};
template <std::derived_from<IUnknown> I>
struct Out<I*> : OwnedOut<com::Ptr<I>> {};
template <>
struct Out<SAFEARRAY*> : OwnedOut<com::SafeArray> {};
template <>
struct Out<VARIANT> : OwnedOut<com::Variant> {};
template <>
struct Out<BSTR> : OwnedOut<com::Bstr> {
  std::string Take() { return ToText(value.View()); }
};

template <class T>
const T& In(const T& argument) {
  return argument;
}
template <class T>
T* In(const com::Ptr<T>& argument) {
  return argument.Get();
}

}  // namespace detail

// The interface I of an object, which must answer it.
template <class I>
com::Ptr<I> As(Subject<I> subject) {
  return subject.object;
}

// Calls a getter, or any method whose last parameter is its one out parameter, and gives the value:
//   Get(parameters, &IFoo::get_Level)   Get(results, &IFoo::get_Data, 3)   Get(feature, &IFoo::Run,
//   parameters)
// An object comes as com::Ptr, a BSTR as std::string, an array as com::SafeArray, a VARIANT as com::Variant.
// The object is queried for the method's interface if need be.
template <class I, class... Parameters, class... Arguments>
auto Get(std::type_identity_t<Subject<I>> subject, HRESULT (STDMETHODCALLTYPE I::*method)(Parameters...),
         const Arguments&... arguments) {
  using Last = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
  detail::Out<std::remove_pointer_t<Last>> out;
  Require((subject.object.Get()->*method)(detail::In(arguments)..., out.Put()), subject.place + ": the call");
  return out.Take();
}

// Items that a test expects: a subscript beyond the last fails the test, not the program, when a damaged
// reply brought fewer (support/damage_mode.h).
template <class T>
struct Items : std::vector<T> {
  using std::vector<T>::vector;
  T& operator[](size_t index) { return this->at(index); }
  const T& operator[](size_t index) const { return this->at(index); }
};

// The items of a collection, through get_Count and get_Item.
template <class I>
auto ItemsOf(const com::Ptr<I>& collection, long firstIndex = 1) {
  Items<decltype(Get(collection, &I::get_Item, firstIndex))> items;
  const long count = Get(collection, &I::get_Count);
  for (long at = 0; at < count; ++at) items.push_back(Get(collection, &I::get_Item, firstIndex + at));
  return items;
}

// The items of a collection as For Each sees them, each queried for Item.
template <class Item, class I>
Items<com::Ptr<Item>> Enumerate(const com::Ptr<I>& collection) {
  const auto enumerator = As<IEnumVARIANT>(Get(collection, &I::get__NewEnum));
  Items<com::Ptr<Item>> items;
  for (com::Variant item; enumerator->Next(1, item.Put(), nullptr) == S_OK;) {
    Require(item.vt == VT_DISPATCH || item.vt == VT_UNKNOWN ? S_OK : DISP_E_TYPEMISMATCH, "the enumerator");
    items.push_back(As<Item>(item.punkVal));
  }
  return items;
}

}  // namespace support
