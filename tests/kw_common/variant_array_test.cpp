#include "kw_common/variant_array.h"

#include "support/support.h"

namespace {

using namespace support;

com::Variant Byte(uint8_t value) {
  com::Variant variant;
  variant.vt = VT_UI1;
  variant.bVal = value;
  return variant;
}

TEST(VariantToBytesTest, TakesBytesInAnyWrapping) {
  com::Variant array = InVariant(ArrayOf<uint8_t>({0x0A, 0x0B}, 1));
  com::Variant reference;
  reference.vt = VT_BYREF | array.vt;
  reference.pparray = &array.parray;
  for (const com::Variant& value : {array, reference, InVariant(ArrayOfVariants({Byte(0x0A), Byte(0x0B)}))}) {
    Bytes bytes{1, 2, 3};
    EXPECT_OK(CVariantArray::VariantToBytes(nullptr, value, bytes));
    EXPECT_EQ(bytes, sim::Hex("0A 0B"));
  }
}

TEST(VariantToBytesTest, RefusesAnythingElse) {
  const std::pair<com::Variant, DWORD> kCases[] = {
      {{}, 0x840E03EB},
      {5L, 0x840E03EC},
      {InVariant(ArrayOf<short>({1})), 0x840E03ED},
      {InVariant(ArrayOfVariants({Byte(1), 2L})), 0x840E03ED},
      {InVariant(ArrayOfShape(VT_UI1, {{2, 0}, {2, 0}})), 0x840E03ED},
      {InVariant(ArrayOfVariants({})), 0x840E0003},
  };
  for (const auto& [value, code] : kCases) {
    Bytes bytes;
    EXPECT_HR(CVariantArray::VariantToBytes(nullptr, value, bytes), code);
    EXPECT_TRUE(HasErrorInfo());
  }
}

}  // namespace
