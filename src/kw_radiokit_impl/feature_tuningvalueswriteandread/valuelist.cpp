#include "kw_radiokit_impl/feature_tuningvalueswriteandread/valuelist.h"

#include <algorithm>

#include "com/safe_array.h"
#include "com/variant.h"

namespace tuningvalues {
namespace {

constexpr Failure kNotNumbers = Bare(E_INVALIDARG);

// 0 for a type that is no number.
size_t SizeOfNumber(VARTYPE type) {
  switch (type) {
    case VT_I1:
    case VT_UI1: return 1;
    case VT_I2:
    case VT_UI2: return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4: return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY: return 8;
    case VT_DECIMAL: return sizeof(DECIMAL);
    default: return 0;
  }
}

long ToLong(VARTYPE type, void* element) {
  VARIANT reference{};
  reference.vt = VT_BYREF | type;
  reference.byref = element;
  com::Variant number;
  ThrowIfFalse(SUCCEEDED(VariantCopyInd(&number, &reference)) && SizeOfNumber(number.vt), kNotNumbers);
  if (number.vt == VT_UI4 || number.vt == VT_UINT) return number.lVal;  // all 32 bits are kept
  ThrowIfFalse(SUCCEEDED(VariantChangeType(&number, &number, 0, VT_R8)), kNotNumbers);
  ThrowIfFalse(number.dblVal >= INT32_MIN && number.dblVal <= INT32_MAX, kNotNumbers);
  return ToFixedPoint(number.dblVal, 0);
}

}  // namespace

std::vector<long> SafeArrayLongToVector(SAFEARRAY* array) {
  if (!array) return {};
  const VARTYPE type = com::VectorElementType(array);
  const size_t size = type == VT_VARIANT ? sizeof(VARIANT) : SizeOfNumber(type);
  ThrowIfFalse(size != 0 && size == array->cbElements, kNotNumbers);
  std::vector<long> values;
  for (size_t i = 0; i < array->rgsabound[0].cElements; ++i) {
    values.push_back(ToLong(type, static_cast<char*>(array->pvData) + i * size));
  }
  return values;
}

std::vector<long> ReadValueList(FrameReader& reader) {
  const long count = reader.S16();
  FrameReader words = reader.Take(count < 0 ? SIZE_MAX : count * sizeof(int16_t));
  std::vector<long> values(count);
  for (long& value : values) value = words.S16();
  return values;
}

void SkipFill(FrameReader& reader) {
  // The first sub-block of a reply starts on a multiple of four, so all do.
  reader.Skip(std::min(PaddedSubBlockSize(reader.Position()) - reader.Position(), reader.Remaining()));
}

}  // namespace tuningvalues
