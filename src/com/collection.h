#pragma once

#include <type_traits>
#include <vector>

#include "com/dual.h"
#include "com/ptr.h"

namespace com {

namespace collection {
using Items = std::vector<Ptr<IDispatch>>;
HRESULT GetCount(const Items& items, long* count) noexcept;
HRESULT GetItem(const Items& items, long index, IDispatch** item) noexcept;
HRESULT GetItem(const Items& items, long index, VARIANT* item) noexcept;
HRESULT NewEnum(const Items& items, IUnknown** enumerator) noexcept;

// What the Item of a collection interface hands out: the item's interface pointer, or a VARIANT.
template <class ICollection, class Out>
Out ItemOutOf(HRESULT (STDMETHODCALLTYPE ICollection::*)(long, Out*));
}  // namespace collection

// A part: the collection interface ICollection with its Count, its 1-based Item and its enumerator. Item
// hands out what the interface declares: an IItem pointer, or a VT_DISPATCH variant that holds one.
template <class ICollection, class IItem>
class IInterfaceCollectionImpl : public Dual<ICollection> {
  using ItemOut = decltype(collection::ItemOutOf(&ICollection::get_Item));
  static_assert(std::is_same_v<ItemOut, IItem*> || std::is_same_v<ItemOut, VARIANT>);

 public:
  STDMETHODIMP get_Count(long* count) final { return collection::GetCount(items_, count); }
  STDMETHODIMP get_Item(long index, ItemOut* item) final {
    if constexpr (std::is_same_v<ItemOut, VARIANT>) {
      return collection::GetItem(items_, index, item);
    } else {
      return collection::GetItem(items_, index, reinterpret_cast<IDispatch**>(item));
    }
  }
  STDMETHODIMP get__NewEnum(IUnknown** enumerator) final { return collection::NewEnum(items_, enumerator); }

  // Takes any item, a null one too; reading that position then fails.
  void Append(const Ptr<IItem>& item) { items_.emplace_back(item); }
  void RemoveAll() { items_.clear(); }

 private:
  collection::Items items_;
};

template <class ICollection, class IItem>
using Collection = IInterfaceCollectionImpl<ICollection, IItem>;

}  // namespace com
