#include "support/arrays.h"

#include "support/results.h"

namespace support {

com::SafeArray ArrayOfShape(VARTYPE type, std::vector<SAFEARRAYBOUND> dimensions) {
  com::SafeArray array;
  *array.Put() = SafeArrayCreate(type, dimensions.size(), dimensions.data());
  if (!array.Get()) throw std::invalid_argument("there is no array of this type and shape");
  return array;
}

com::SafeArray ArrayOfVariants(std::vector<com::Variant> values, long lowerBound) {
  std::vector<VARIANT> elements;
  for (com::Variant& value : values) elements.push_back(value.Detach());
  return ArrayOf(elements, lowerBound);
}

com::Variant InVariant(com::SafeArray array) {
  VARTYPE type = VT_EMPTY;
  Require(SafeArrayGetVartype(array.Get(), &type), "SafeArrayGetVartype");
  com::Variant variant;
  variant.vt = VT_ARRAY | type;
  variant.parray = array.Detach();
  return variant;
}

long LowerBoundOf(const com::SafeArray& array) {
  long bound = 0;
  Require(SafeArrayGetLBound(array.Get(), 1, &bound), "SafeArrayGetLBound");
  return bound;
}

}  // namespace support
