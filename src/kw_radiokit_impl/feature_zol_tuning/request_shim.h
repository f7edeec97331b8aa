#pragma once

// What the shim of a request kind is made of. A shim holds the kind's properties and writes its sub-block.
// Every request has the shims of all kinds, and its kind says which of them is in use.

#include <vector>

#include "kw_radiokit_impl/core/errors.h"
#include "kw_radiokit_impl/feature_zol_tuning/kinds.h"

namespace zol_tuning {

// The encoder of the sub-block of one kind.
template <Req kind, uint16_t subBlockId>
class CZolReqMgsdata {
 public:
  static constexpr Req kKind = kind;

  void getMsgData(FrameWriter& out) const {
    out.SubBlock(subBlockId, [&] { WriteFields(out); });
  }

 private:
  virtual void WriteFields(FrameWriter& out) const = 0;
};

// The shim of a kind whose properties are those of the interface I.
template <class I, Req kind, uint16_t subBlockId>
class RequestShim : public com::Dual<I>, public CZolReqMgsdata<kind, subBlockId> {
 public:
  STDMETHODIMP get_RequestKind(long* actual) final { return GetCheckedKind(OwnerKind(), kind, actual); }

  HRESULT CheckAccess() const noexcept { return CheckKind(OwnerKind(), kind); }

 protected:
  // The body of a method or put that is written by hand.
  HRESULT Change(GuardedBody body) const noexcept {
    const HRESULT access = CheckAccess();
    return FAILED(access) ? access : Guarded(body);
  }

 private:
  virtual Req OwnerKind() const = 0;
};

constexpr Accepted kGsmBandsOnly = InRange(kGsmBands.first, kGsmBands.last).Else(Reported(kBadBand));
constexpr Accepted kNoGsmBands =
    Where([](long band) { return !kGsmBands.Contains(band); }).Else(Reported(kBadBand));

// The values of a list that is about to be sent. Hosts know this code for a list that was never put.
template <class T>
const std::vector<T>& Required(const KeptArray<T>& list, Origin origin = Origin::current()) {
  ThrowIfFalse(list.values, kUnknownException, origin);
  return *list.values;
}

inline void WriteCountedList(FrameWriter& out, const KeptArray<long>& list) {
  const auto& values = Required(list);
  out.Count16(values.size()).EachU16(values);
}

// Adds to a shim the method AddPoint, for points of two integers.
template <class Shim>
class WithPoints : public Shim {
 public:
  STDMETHODIMP AddPoint(long first, long second) final {
    return this->Change([&] { words_.insert(words_.end(), {first, second}); });
  }

 protected:
  size_t PointCount() const { return words_.size() / 2; }
  // Each point's first and second value in turn.
  const std::vector<long>& PointWords() const { return words_; }

 private:
  std::vector<long> words_;
};

}  // namespace zol_tuning
