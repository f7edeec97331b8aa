#pragma once

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "com/object.h"

namespace com {

// An IEnumXxx over a snapshot of items. `Copy` has the types `Item` (stored) and `Element` (handed out),
// `copy`, which makes an element of an item, and `destroy`, which takes that back.
template <class IEnum, class Copy>
class Enumerator final : public Implements<IEnum> {
 public:
  using Items = std::vector<typename Copy::Item>;

  Enumerator(Items items, size_t position) : items_(std::move(items)), position_(position) {}

  template <class I>
  static HRESULT Create(const Items& items, I** result, size_t position = 0) noexcept try {
    if (!result) return E_POINTER;
    *result = nullptr;
    *result = static_cast<IEnum*>(Make<Enumerator>(items, position).Detach());
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }

  STDMETHODIMP Next(ULONG wanted, typename Copy::Element* elements, ULONG* fetched) override {
    if (fetched) *fetched = 0;
    if (!elements || (wanted != 1 && !fetched)) return E_POINTER;
    const size_t count = Available(wanted);
    for (size_t i = 0; i < count; ++i) {
      if (const HRESULT result = Copy::copy(&elements[i], items_[position_ + i]); FAILED(result)) {
        while (i > 0) Copy::destroy(&elements[--i]);
        return result;
      }
    }
    if (fetched) *fetched = count;
    return Skip(wanted);
  }

  STDMETHODIMP Skip(ULONG wanted) override {
    const size_t count = Available(wanted);
    position_ += count;
    return count == wanted ? S_OK : S_FALSE;
  }

  STDMETHODIMP Reset() override {
    position_ = 0;
    return S_OK;
  }

  STDMETHODIMP Clone(IEnum** result) override { return Create(items_, result, position_); }

 private:
  size_t Available(ULONG wanted) const { return std::min<size_t>(wanted, items_.size() - position_); }

  const Items items_;
  size_t position_;
};

}  // namespace com
