#include "com/object.h"

#include "kw_radiokit_impl/feature_haltxcontrol/haltxcontrol_idl.h"
#include "support/support.h"

struct IFirst : IDispatch {};
struct ISecond : IDispatch {};
__CRT_UUID_DECL(IFirst, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
__CRT_UUID_DECL(ISecond, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)

namespace {

using namespace support;

struct Both final : com::Implements<IFirst, ISecond, com::ErrorInfoOnlyFor<ISecond>> {};
struct Shy final : com::Implements<IFirst, com::NoDispatch> {};

TEST(ObjectTest, HasOneIdentityAndDispatchesAsItsFirstInterface) {
  const auto both = com::Make<Both>();
  EXPECT_EQ(both.As<ISecond>().As<IUnknown>().Get(), both.As<ISupportErrorInfo>().As<IUnknown>().Get());
  EXPECT_EQ(both.As<ISecond>().As<IDispatch>().Get(), both.As<IFirst>().Get());
  EXPECT_HR(both->QueryInterface(__uuidof(IFirst), nullptr), E_POINTER);
  EXPECT_FALSE(com::Make<Shy>().As<IDispatch>());
}

TEST(ObjectTest, NamesTheInterfacesThatGiveErrorInformation) {
  EXPECT_OK(com::Make<Shy>()->InterfaceSupportsErrorInfo(__uuidof(IFirst)));
  EXPECT_HR(com::Make<Shy>()->InterfaceSupportsErrorInfo(__uuidof(IDispatch)), S_FALSE);
  EXPECT_HR(com::Make<Both>()->InterfaceSupportsErrorInfo(__uuidof(IFirst)), S_FALSE);
}

TEST(ObjectTest, CannotBeRevivedDuringItsFinalRelease) {
  struct Dying final : com::Implements<IFirst> {
    void FinalRelease() override {
      EXPECT_FALSE(KeepAlive());
      EXPECT_TRUE(com::Query<IFirst>(this));
    }
  };
  EXPECT_TRUE(com::Make<Dying>()->KeepAlive());
  EXPECT_EQ(com::Module::GetLockCount(), 0);
}

using OwnObjectTest = PhoneTest;

TEST_F(OwnObjectTest, KnowsOnlyOurOwnClass) {
  const auto both = com::Make<Both>();
  EXPECT_EQ(com::OwnObject<Both>(both.As<ISecond>().Get()), both.Get());
  EXPECT_EQ(com::OwnObject<Shy>(both.As<ISecond>().Get()), nullptr);
  EXPECT_EQ(com::OwnObject<Both>(Foreign<IHalTxControl>(S_OK).Get()), nullptr);
  EXPECT_EQ(com::OwnObject<Both>(nullptr), nullptr);
}

}  // namespace
