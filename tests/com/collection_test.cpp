#include "com/collection.h"

#include "com/object.h"
#include "support/support.h"

struct IThing : IDispatch {};
struct IThings : IDispatch {
  STDMETHOD(get_Count)(long*) = 0;
  STDMETHOD(get_Item)(long, IThing**) = 0;
  STDMETHOD(get__NewEnum)(IUnknown**) = 0;
};
__CRT_UUID_DECL(IThing, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
__CRT_UUID_DECL(IThings, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)

namespace {

using namespace support;

struct Thing final : com::Implements<IThing> {};
struct Things final : com::Implements<com::Collection<IThings, IThing>> {};

class CollectionTest : public testing::Test {
 protected:
  CollectionTest() {
    things->Append(first);
    things->Append(second);
  }
  com::Ptr<IEnumVARIANT> Enumerator() { return As<IEnumVARIANT>(Get(things, &IThings::get__NewEnum)); }

  com::Ptr<IThing> first = com::Make<Thing>(), second = com::Make<Thing>();
  com::Ptr<Things> things = com::Make<Things>();
};

TEST_F(CollectionTest, CountsFromOne) {
  com::Ptr<IThing> item;
  EXPECT_HR(things->get_Item(0, item.Put()), E_INVALIDARG);
  EXPECT_HR(things->get_Item(3, item.Put()), E_FAIL);
  EXPECT_EQ(Get(things, &IThings::get_Item, 2).Get(), second.Get());
}

TEST_F(CollectionTest, EnumeratorOutlivesItAndWritesOverGarbage) {
  const auto enumerator = Enumerator();
  things.Reset();
  EXPECT_OK(enumerator->Skip(1));
  const auto clone = Get(enumerator, &IEnumVARIANT::Clone);
  com::Variant items[2];
  std::memset(static_cast<VARIANT*>(items), 0xCD, sizeof(VARIANT));
  ULONG fetched = 0;
  EXPECT_HR(clone->Next(2, items, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(items[0].vt, VT_DISPATCH);
  EXPECT_EQ(items[0].pdispVal, second.Get());
  EXPECT_OK(enumerator->Reset());
  EXPECT_OK(enumerator->Next(1, items[0].Put(), nullptr));
  EXPECT_EQ(items[0].pdispVal, first.Get());
}

TEST_F(CollectionTest, NullItemFailsAndTheItemsBeforeItAreTakenBack) {
  things->Append(nullptr);
  com::Ptr<IThing> item;
  EXPECT_HR(things->get_Item(3, item.Put()), E_NOINTERFACE);
  com::Variant items[3];
  ULONG fetched = 9;
  EXPECT_HR(Enumerator()->Next(3, items, &fetched), E_NOINTERFACE);
  EXPECT_EQ(fetched, 0u);
  EXPECT_EQ(items[0].vt, VT_EMPTY);
}

}  // namespace
