#include "kw_radiokit_impl/feature_commonafcmeasure/commonafcmeasure_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using Parameters = ICommonAfcMeasureParameters;
using Results = ICommonAfcMeasureResults;

class AfcMeasureTest : public FeatureTest {
 protected:
  com::Ptr<ICommonAfcMeasure> feature = Create<ICommonAfcMeasure, AfcMeasure>();
  com::Ptr<Parameters> parameters = Get(feature, &ICommonAfcMeasure::CreateParameters);
};

TEST_F(AfcMeasureTest, Measures) {
  parameters->put_Property1(-32768);
  parameters->put_Property2(2);
  parameters->put_Property3(65535);
  parameters->put_Property4(4);
  parameters->put_Flag(-1);
  parameters->put_Band(4);
  parameters->put_Property5(5);
  parameters->put_Property6(6);
  phone
      .Expect(
          "EC 1D: 00000000 0003  0021 0018 0001 0000 00000008 0005 0005 00000000 0001 0000"
          " 005B 0010 00 01 8000 0002 FFFF 0004 0000  0021 0018 00*20")
      .Reply("EC 1E: 00 00 0000 0003  0022 0008 FF*4  005C 0010 0000 FF9C 0001 FFFE 8000 EEEE  0022 0004");
  const auto results = Get(feature, &ICommonAfcMeasure::Measure, parameters);
  EXPECT_DOUBLE_EQ(Get(results, &Results::get_Value1), -526.0);
  EXPECT_EQ(Get(results, &Results::get_Property1), 1);
  EXPECT_EQ(Get(results, &Results::get_Property2), -2);
  EXPECT_EQ(Get(results, &Results::get_Property3), -32768);
}

TEST_F(AfcMeasureTest, SendsTheDefaultsAndAcceptsNoResult) {
  phone
      .Expect(
          "EC 1D: 00000000 0003  0021 0018 0001 0000 00000001 00*8 0001 0000  005B 0010 00*12  0021 0018 "
          "00*20")
      .Reply("EC 1E: 00 00 0000 0000");
  EXPECT_EQ(Get(Get(feature, &ICommonAfcMeasure::Measure, parameters), &Results::get_Value1), 0.0);
}

TEST_F(AfcMeasureTest, RejectsBadRepliesAndArguments) {
  com::Ptr<Results> results;
  for (const char* reply :
       {"EC 1E: 00", "EC 1E: 00 02 0000 0000", "EC 1E: 00 00 0000 0001 005C 0010 0001 00*10",
        "EC 1E: 00 00 0000 0001 0020 0010 00*12", "EC 1E: 00 00 0000 0002 005C 0010 00*12"}) {
    phone.Expect("EC 1D: ...").Reply(reply);
    EXPECT_HR(feature->Measure(parameters.Get(), results.Put()), 0x84051402) << reply;
    EXPECT_THAT(ErrorDescription(), testing::HasSubstr("AFC measure: "));
    EXPECT_FALSE(results);
  }
  EXPECT_HR(feature->Measure(nullptr, results.Put()), 0x84051400);
  EXPECT_HR(feature->Measure(parameters.Get(), nullptr), E_POINTER);
}

TEST_F(AfcMeasureTest, PropertiesKeepToTheirRanges) {
  const std::tuple<const wchar_t*, long, long> kRanges[] = {
      {L"Property1", -32768, 32766}, {L"Property2", 0, 127},        {L"Property3", 0, 65535},
      {L"Property4", -32767, 32767}, {L"Property5", -32767, 32767}, {L"Property6", -32767, 32767}};
  for (const auto& [name, lowest, highest] : kRanges) {
    SCOPED_TRACE(ToText(name));
    EXPECT_OK(PutByName(parameters, name, {lowest}).result);
    EXPECT_OK(PutByName(parameters, name, {highest}).result);
    EXPECT_HR(PutByName(parameters, name, {lowest - 1}).result, 0x84051401);
    EXPECT_HR(PutByName(parameters, name, {highest + 1}).result, 0x84051401);
    EXPECT_EQ(CallByName(parameters, name).value.lVal, highest);
  }
}

}  // namespace
