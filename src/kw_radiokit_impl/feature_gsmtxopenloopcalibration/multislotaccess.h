#pragma once

// The six cases of multislot values, reached through either interface: the object may be the host's own.
// The first interface has no control values; there they take the place of the powers.

#include "kw_radiokit_impl/feature_gsmtxopenloopcalibration/openloopobjects.h"

namespace gsmtxopenloopcalibration {

// The accessors of a property, for example EACH_CASE(I, get_Level).
#define EACH_CASE(I, accessor)                                                                           \
  std::array {                                                                                           \
    &I::accessor##1, &I::accessor##2, &I::accessor##3, &I::accessor##4, &I::accessor##5, &I::accessor##6 \
  }

template <class I>
constexpr bool kHasControlValues = std::is_same_v<I, IGsmTxOpenLoopMultiSlotReductionValues2>;

template <class I>
PerCase<double> PowersOf(I& values) {
  PerCase<double> powers;
  for (size_t i = 0; i < powers.size(); ++i) powers[i] = CallGetter(values, EACH_CASE(I, get_Power)[i]);
  return powers;
}

template <class I>
PerCase<Reduction> ReductionsOf(I& values) {
  PerCase<Reduction> reductions;
  for (size_t i = 0; i < reductions.size(); ++i) {
    reductions[i].level = CallGetter(values, EACH_CASE(I, get_Level)[i]);
    if constexpr (kHasControlValues<I>) {
      reductions[i].controlValue = CallGetter(values, EACH_CASE(I, get_ControlValue)[i]);
    } else {
      reductions[i].controlValue = Truncate(CallGetter(values, EACH_CASE(I, get_Power)[i]));
    }
  }
  return reductions;
}

template <class I>
void Store(const PerCase<Reduction>& reductions, I& values) {
  for (size_t i = 0; i < reductions.size(); ++i) {
    ThrowIfFailed((values.*EACH_CASE(I, put_Level)[i])(reductions[i].level));
    if constexpr (kHasControlValues<I>) {
      ThrowIfFailed((values.*EACH_CASE(I, put_ControlValue)[i])(reductions[i].controlValue));
    } else {
      ThrowIfFailed((values.*EACH_CASE(I, put_Power)[i])(reductions[i].controlValue));
    }
  }
}

#undef EACH_CASE

}  // namespace gsmtxopenloopcalibration
