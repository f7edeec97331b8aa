#include "kw_common/feature.h"
#include "support/support.h"

namespace {

using namespace support;
using sim::HostCall;
using sim::LogRecord;
using testing::ElementsAre;

struct CChild final : com::Implements<CDiagnosticLogClientLite> {};

struct CBound final : com::Implements<CProductApiFeatureLite<CBound>> {
  void OnFeatureInitialize() override {
    ++setUps;
    Throw(E_FAIL);
  }
  int setUps = 0;
};

using BindingTest = HostTest;

TEST_F(BindingTest, RecordsTheLifeOfABoundObjectAndSurvivesItsSetUp) {
  auto object = com::Make<CBound>();
  EXPECT_OK(object->SetSubsystemAccess(nullptr));
  EXPECT_HR(Guarded([&] { object->GetSubsystemAccess(); }), 0x840E0005);
  EXPECT_TRUE(HasErrorInfo());
  EXPECT_OK(object->SetSubsystemAccess(host.Access()));
  EXPECT_EQ(object->setUps, 2);
  EXPECT_FALSE(HasErrorInfo());
  object.Reset();
  EXPECT_THAT(host.LogTexts(LogRecord::kText),
              ElementsAre("Constructing object class CBound", "Destroying object class CBound"));
}

TEST_F(BindingTest, WorksWithoutALogHoweverTheHostFails) {
  for (const auto& [call, result] : {std::pair{HostCall::kGetConfigurationService, E_FAIL},
                                     {HostCall::kGetConfigurationService, S_OK},
                                     {HostCall::kGetDiagnosticLog, S_OK},
                                     {HostCall::kQueryLogWrite, E_NOINTERFACE}}) {
    host.FailOnce(call, result);
    EXPECT_EQ(MakeBound<CBound>(host.Access())->setUps, 1);
  }
  EXPECT_TRUE(host.Log().empty());
}

TEST_F(BindingTest, NumbersTheObjectsOfEachClassFromZero) {
  struct CCounted final : com::Implements<CProductApiFeatureLite<CCounted>> {};
  MakeBound<CCounted>(host.Access())->Error(E_FAIL);
  com::Make<CBound>();
  MakeBound<CCounted>(host.Access())->Error(E_FAIL);
  EXPECT_THAT(host.LogTexts(LogRecord::kError),
              ElementsAre(testing::StartsWith("Instance: 0, "), testing::StartsWith("Instance: 1, ")));
}

TEST_F(BindingTest, ChildKeepsItsCreatorsLogAfterTheCreatorIsGone) {
  const auto child = MakeBound<CBound>(host.Access())->MakeLogged<CChild>();
  child->Guarded("Late", [] {});
  EXPECT_THAT(host.LogTexts(LogRecord::kEntry), ElementsAre("Late"));
}

TEST_F(BindingTest, CachedChildIsMadeAndBoundOnce) {
  com::Ptr<CBound> cache;
  com::Ptr<IUnknown> first, second;
  EXPECT_OK(CreateCachedObject<CBound>(first.Put(), cache, host.Access()));
  EXPECT_OK(CreateCachedObject<CBound>(second.Put(), cache, host.Access()));
  EXPECT_EQ(first.Get(), second.Get());
  EXPECT_EQ(cache->setUps, 1);
  EXPECT_HR(CreateCachedObject<CBound>(static_cast<IUnknown**>(nullptr), cache, nullptr), E_POINTER);
  EXPECT_HR(CreateObject<CChild>(first.Put(), host.Access()), 0x840E0007);
}

}  // namespace
