#pragma once

// Safe arrays, well-formed or not. Pass one as `array.Address()`.

#include <stdexcept>
#include <vector>

#include "com/safe_array.h"
#include "com/variant.h"

namespace support {

// Zeroed elements of any type. Each dimension is {count, lower bound}.
com::SafeArray ArrayOfShape(VARTYPE type, std::vector<SAFEARRAYBOUND> dimensions);

// ArrayOf<double>({1, 2}). Give `type` for an element that the product has no use for: VT_R4, VT_UI4 ...
template <class T>
com::SafeArray ArrayOf(const std::vector<T>& values, long lowerBound = 0, VARTYPE type = com::kVarTypeOf<T>) {
  com::SafeArray array = ArrayOfShape(type, {{static_cast<ULONG>(values.size()), lowerBound}});
  if (array.Get()->cbElements != sizeof(T)) throw std::invalid_argument("the element type has another size");
  std::ranges::copy(values, static_cast<T*>(array.Get()->pvData));
  return array;
}

com::SafeArray ArrayOfVariants(std::vector<com::Variant> values, long lowerBound = 0);

com::Variant InVariant(com::SafeArray array);

// The array must have one dimension and elements of type T.
template <class T>
std::vector<T> ValuesOf(const com::SafeArray& array) {
  const auto elements = com::ElementsOf<T>(array.Get());
  if (!elements) throw std::runtime_error("the array is null, or of another type or rank");
  return {elements->begin(), elements->end()};
}

long LowerBoundOf(const com::SafeArray& array);

}  // namespace support
