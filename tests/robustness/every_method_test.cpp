#include <regex>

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
    descriptions_ = sweep.Descriptions();
  }

  // The places of failures that the records and descriptions of the sweep name. Each must be a feature's
  // own file: a test engineer learns nothing from the name of the framework's exchange.
  void ExpectFailuresNamedByTheirFeatures() {
    std::vector<std::string> texts = descriptions_;
    for (const sim::LogRecord& record : host.Log()) {
      if (record.kind == sim::LogRecord::kText || record.kind == sim::LogRecord::kError) {
        texts.push_back(record.text);
      }
    }
    static const std::regex kPlace(R"(([\w\\]+)\(\d+\) : Warning: )");
    size_t places = 0;
    for (const std::string& text : texts) {
      for (std::sregex_iterator place(text.begin(), text.end(), kPlace), end; place != end; ++place) {
        ++places;
        EXPECT_TRUE((*place)[1].str().starts_with("feature_")) << text;
      }
    }
    RecordProperty("places", std::to_string(places));
    EXPECT_GT(places, 0u) << "no record of the sweep names the place of a failure";
  }

  TypeLibrary library;
  std::vector<std::string> descriptions_;
};

TEST_P(EveryMethodTest, OfUnboundObjects) { SweepAll(false); }
TEST_P(EveryMethodTest, OfBoundObjects) {
  SweepAll(true);
  ExpectFailuresNamedByTheirFeatures();
}

TEST_P(EveryMethodTest, OfBoundObjectsWhoseTransportFails) {
  phone.Fail(sim::TransportCall::kSend);
  SweepAll(true);
  ExpectFailuresNamedByTheirFeatures();
}

INSTANTIATE_TEST_SUITE_P(, EveryMethodTest, testing::Values(OutArguments::kNull, OutArguments::kStorage),
                         [](const auto& info) {
                           return info.param == OutArguments::kNull ? "NullOut" : "StorageOut";
                         });

}  // namespace
