#include "com/collection.h"

#include "com/enumerator.h"
#include "com/variant.h"

namespace com::collection {
namespace {

// Hands out an item's own dual interface. The destination is output only: it may hold garbage.
struct CInterfaceCopy {
  using Item = Ptr<IDispatch>;
  using Element = VARIANT;

  static HRESULT copy(IDispatch** to, Item from) {
    if (!from) return E_NOINTERFACE;
    *to = from.Detach();
    return S_OK;
  }

  static HRESULT copy(VARIANT* to, const Item& from) {
    if (!from) return E_NOINTERFACE;
    *to = Variant(from.Get()).Detach();
    return S_OK;
  }

  static void destroy(VARIANT* element) { VariantClear(element); }
};

// An index outside the items leaves the destination empty: a null pointer, or VT_EMPTY.
template <class Destination>
HRESULT CopyItem(const Items& items, long index, Destination* item) noexcept {
  if (!item) return E_POINTER;
  if (index >= 1 && static_cast<size_t>(index) <= items.size()) {
    return CInterfaceCopy::copy(item, items[index - 1]);
  }
  *item = {};
  return index < 1 ? E_INVALIDARG : E_FAIL;
}

}  // namespace

HRESULT GetCount(const Items& items, long* count) noexcept {
  if (!count) return E_POINTER;
  *count = static_cast<long>(items.size());
  return S_OK;
}

HRESULT GetItem(const Items& items, long index, IDispatch** item) noexcept {
  return CopyItem(items, index, item);
}
HRESULT GetItem(const Items& items, long index, VARIANT* item) noexcept {
  return CopyItem(items, index, item);
}

HRESULT NewEnum(const Items& items, IUnknown** enumerator) noexcept {
  return Enumerator<IEnumVARIANT, CInterfaceCopy>::Create(items, enumerator);
}

}  // namespace com::collection
