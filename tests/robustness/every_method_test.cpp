#include "robustness/method_sweep.h"
#include "support/support.h"

namespace {

using namespace robustness;
using namespace support;

// The number of classes that a host can create.
constexpr size_t kCreatableClasses = 33;

class EveryMethodTest : public FeatureTest, public testing::WithParamInterface<OutArguments> {
 protected:
  EveryMethodTest() {
    // A phone that never answers: every exchange times out at once.
    phone.Respond([](const sim::SentFrame&) { return std::vector<sim::Frame>(); });
  }

  void SweepAll(bool bind) {
    const auto classes = library.CreatableClasses();
    ASSERT_EQ(classes.size(), kCreatableClasses);
    MethodSweep sweep(library, GetParam());
    for (const TypeLibrary::Class& created : classes) {
      com::Ptr<IClassFactory> factory;
      ASSERT_OK(GetClassObject(created.id, __uuidof(IClassFactory), factory.PutVoid())) << created.name;
      com::Ptr<IUnknown> object;
      ASSERT_OK(factory->CreateInstance(nullptr, __uuidof(IUnknown), object.PutVoid())) << created.name;
      if (bind) {
        ASSERT_OK(host.Bind(object.Get())) << created.name;
      }
      sweep.Sweep(object.Get(), created.name);
    }
    for (const std::string& slow : sweep.SlowCalls()) ADD_FAILURE() << slow;
    RecordProperty("calls", std::to_string(sweep.Calls()));
    const size_t sends = phone.Count(sim::TransportCall::kSend);
    RecordProperty("sends", std::to_string(sends));
    // Unbound objects have no phone; bound ones reach it even with null arguments.
    EXPECT_EQ(sends == 0, !bind);
  }

  TypeLibrary library;
};

TEST_P(EveryMethodTest, OfUnboundObjects) { SweepAll(false); }
TEST_P(EveryMethodTest, OfBoundObjects) { SweepAll(true); }

TEST_P(EveryMethodTest, OfBoundObjectsWhoseTransportFails) {
  phone.Fail(sim::TransportCall::kSend);
  SweepAll(true);
}

INSTANTIATE_TEST_SUITE_P(, EveryMethodTest, testing::Values(OutArguments::kNull, OutArguments::kStorage),
                         [](const auto& info) {
                           return info.param == OutArguments::kNull ? "NullOut" : "StorageOut";
                         });

}  // namespace
