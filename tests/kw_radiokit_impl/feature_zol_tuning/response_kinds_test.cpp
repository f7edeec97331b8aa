// Every response kind with a value of its own in each field, and the kinds whose layout varies.

#include <thread>

#include "fixture.h"

namespace zol_test {
namespace {

// Decodes responses built from hex fields and reads them back by property name. A Kind row lists
// the fields and the expected values, and its Results turn both lists of expectations into names,
// values and indexes. Two parameterised tests use them, one on whole responses and one on
// responses cut at each length. The single tests after them cover layouts that vary, puts on a
// response, and lists, models and items handed out as objects. Many of them depend on decoding
// being done by a getter and not when the response is made.
struct Result {
  std::wstring name;
  Value value;
  std::vector<com::Variant> index = {};
};

// One row of the tables. The id is what arrives on the wire, and kind is the number that
// ResponseKind must give for it. The fields start after the id and length, which the fixture adds.
// Filler such as EEEE stands where no expected value comes from, so a decoder that reads one word
// too early or late yields a wrong number.
struct Kind {
  long kind;
  uint16_t id;
  IID iid;
  const char* slots;
  const char* fields;
  std::vector<Value> values;  // of BandNumber, Property2 ...; an empty one is left out
  // Results that the numbering cannot name: AfcModelType, the band list, and properties that take
  // an index.
  std::vector<Result> others = {};

  // Builds a new list at each call, so the row itself stays as written. The position gives the
  // name, as i = 0 is BandNumber and i = 1 is Property2, and an empty Value leaves its name out
  // without moving the rest.
  std::vector<Result> Results() const {
    std::vector<Result> results = others;
    for (size_t i = 0; i < values.size(); ++i) {
      if (values[i].vt != VT_EMPTY) results.push_back({PropertyName(i + 1), values[i]});
    }
    return results;
  }
};

void PrintTo(const Kind& row, std::ostream* out) { *out << "kind " << row.kind; }

// clang-format off
std::vector<Kind> GsmKinds() {
  // Reals are the signed word divided by a scale: in kind 1, FF00 is -256 / 64 = -4, and the mask
  // 00000004 turns back into band 3. The order on the wire is not that of the names. In kind 11
  // the words FFFF 2000 FFF9 fill Property7 from the back, so index 0 is -7 and index 2 comes from
  // FFFF. In kind 10 the last value has no word of its own and is computed from the others.
  return {
      {1, 0x9003, __uuidof(IZolTuningGsmRxCalibrationResp), "gp g*3 gp*6 g*5",
       "00000004 FFFE 0003 FF00 EEEE  0003 FFFB 000A FFF6  0002 0240 FFC0 EEEE  EEEE 0004 0180 01C0 0280 EEEE"
       " 0001 0200",
       {3, -2, 3, -4.0, -5, 6.0, 7.0, Reals({8}), Reals({9, -1}), 10.0},
       {{L"AfcModelType", 1}}},
      {2, 0x9004, __uuidof(IZolTuningGsmTxSequenceResp), "gp g gp*2", "00000002 FFFD FFFE", {2, -2, -3}},
      {3, 0x9001, __uuidof(IZolTuningGsmRxSyncResp), "g*2 gp g", "00000008 FF9C 0005",
       {4, {}, 5}, {{L"Property1", -100}}},
      {18, 0x9008, __uuidof(IZolTuningGsmTxSequenceParameterResp), "g*5",
       "00000008 FFFD FFFE 0003 0001 FFFF 0007",
       {4, -2, -3, Longs({1, -1, 7})}},
      {10, 0x9007, __uuidof(IZolKetroAfcMeasureAndAdjustResp), "g gp g*7",
       "00000001 0002 0003 F800 0005 0006 FFF9",
       {1, 2, 3, -2048.0, 5, 6, -7, -67710 / 6.283185307179586}},
      {11, 0x9006, __uuidof(IZolKetroAfcTuningResp), "g pg g*2 pg*8",
       "00000002 0002 0003 0004 0005 FFFA  FFFF 2000 FFF9  0008 0048 FFB0  0800 1000 1800 2000 F800",
       {2, 2, 3, 4, 5, -6, {}, 8, 9.0, -10.0},
       {{L"Property7", -7.0, {0L}}, {L"Property7", 0.5, {1L}}, {L"Property7", -1.0 / 8388608, {2L}},
        {L"Property11", 1.0, {0L}}, {L"Property11", 3.0, {2L}}, {L"Property11", -1.0, {4L}}}},
  };
}

std::vector<Kind> WcdmaKinds() {
  // The band is 14 plus the number of the set bit, so 00000200 gives 23. In kind 14 the value 7FFE
  // gives 511.96875, the largest this field can carry, since 7FFF there means no value. Kind 20
  // has indexes that start at 1, so Property3 with index 1 is the first of its three words.
  return {
      {5, 0xA003, __uuidof(IZolTuningWcdmaRxCalibrationResp), "g gp g*2 gp*3",
       "00000002 FFFE 0003 0100 0140 FE80",
       {15, -2, 3, 4.0, 5.0, -6.0}},
      {8, 0xA007, __uuidof(IZolTuningWcdmaRxCalibrationResp2), "g gp g*2 gp*9",
       "80000000 0002 0003 0100 0140 0180 01C0 0200 0240 0280 02C0 FD00",
       {45, 2, 3, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, -12.0}},
      {6, 0xA004, __uuidof(IZolTuningWcdmaTxTuningResp), "g gp*2 g*2", "00000004 0002 FFFD 0002 0004 FFFB",
       {16, 2, -3, Longs({4, -5})}},
      {7, 0xA006, __uuidof(IZolTuningWcdmaTxControlResp), "g gp*2 g gp*2", "00000200 0002 0003 FFFC 0005",
       {23, 2, 3, -4, 5}},
      {13, 0xA008, __uuidof(IZolKetroWcdmaTxPowerTuningResp), "g pg g*3", "00000008 0002 FFFD 0001 FFFC",
       {17, 2, -3, Longs({-4})}},
      {12, 0xA009, __uuidof(IZolKetroWcdmaRxDiversityDelayTuningResp), "g*4 pg*5",
       "00000010 0002 0003 0004 0005 0006 0007 FFF8",
       {18, 2, 3, 4, 5, 6, 7, -8}},
      {14, 0xA00A, __uuidof(IZolWcdmaIqImbalanceTuningResp), "g gp g*6",
       "00000020 00C0 FF00 7FFE 0180 01C0 EE F2",
       {19, 0xF2, 3.0, -4.0, 511.96875, 6.0, 7.0}},
      {19, 0xA00C, __uuidof(IZolWcdmaTxBandfilterResp), "g*4", "00000040 FFFE 0002 0003 FFFC",
       {20, -2, Longs({3, -4})}},
      {20, 0xA00B, __uuidof(IZolTuningWcdmaRxExtendedSequenceResp), "g*12",
       "00000080 0002  001F 0020 FFDF  0029 002A 002B 002C  0005 0006 0007 0008 0009 FFF6  0001 000B",
       {21, 2, {}, {}, 5, 6, 7, 8, 9, -10, Longs({11})},
       {{L"Property3", 31, {1L}}, {L"Property3", -33, {3L}},
        {L"Property4", 41, {1L}}, {L"Property4", 44, {4L}}}},
  };
}

std::vector<Kind> OtherKinds() {
  // In kind 21 the bands come from two masks, the first one listed first: 80000001 gives 14 and
  // 45, then 00000018 gives 4. The second mask has two bits set, but bit 4 stands for no GSM band
  // and is not counted, hence a BandCount of 3. Kind 9 names its system and item in front of the
  // mask.
  return {
      {15, 0xB001, __uuidof(IZolKetroEutranTxPowerTuningResp), "g*6",
       "00000002 F2 F3 EEEE FFFC 0002 0005 FFFA",
       {47, 0xF2, 0xF3, -4, Longs({5, -6})}},
      {16, 0xB002, __uuidof(IZolTuningEutranTxControlResp), "g*7", "80000000 FFFE F3 EE FFFC 0580 FA00",
       {77, -2, 0xF3, -4, 5.5, -6.0}},
      {17, 0xB003, __uuidof(IZolTuningEutranRxSequenceResp), "g*4", "00000004 F2 EE 0000", {48, 0xF2}},
      {21, 0x9009, __uuidof(IZolRficSelfCalibrationResp), "g*2 m*2 g*2", "80000001 00000018 FFFD 0001 FFFC",
       {{}, {}, -3, Longs({-4})},
       {{L"BandCount", 3}, {L"GetBand", 14, {0L}}, {L"GetBand", 45, {1L}}, {L"GetBand", 4, {2L}}}},
      {22, 0x900A, __uuidof(IZolSystemInitResp), "g*2", "FFFE", {}, {{L"Property1", -2}}},
      {9, 0xF00A, __uuidof(IZolPmmPowerValuesResp), "g gp g*4", "0002 0069 00000004 FFFE 0003",
       {16, -2, 3}, {{L"System", 2}, {L"PmmItem", 0x69}}},
  };
}
// clang-format on

class ZolResponseKindTest : public ZolTest, public testing::WithParamInterface<Kind> {
 protected:
  const Kind& row = GetParam();
};

// Reads each value twice, from a response with the right id and from one with an id of no known
// kind. The fields are the same, and so must the values be, because the interface asked decides
// how the bytes are read.
TEST_P(ZolResponseKindTest, IsDecoded) {
  const auto facet = Facet(Response(row.id, row.fields), row.iid);
  EXPECT_EQ(SlotsOf(*facet), row.slots);
  EXPECT_EQ(CallByName(facet, L"ResponseKind").value.lVal, row.kind);

  // Only ResponseKind checks the kind.
  const auto ofUnknownKind = Facet(Response(0x9002, row.fields), row.iid);
  EXPECT_HR(CallByName(ofUnknownKind, L"ResponseKind").result, kWrongKind);
  for (const auto& [name, value, index] : row.Results()) {
    EXPECT_EQ(Describe(CallByName(facet, name, index).value), Describe(value)) << ToText(name);
    EXPECT_EQ(Describe(CallByName(ofUnknownKind, name, index).value), Describe(value)) << ToText(name);
  }
}

// Tries all lengths from none to one byte short, with a new response each time. A getter may say
// that its value is not available, but must not return one made from missing bytes. Any other
// error goes on to the comparison and is reported with the length that caused it.
TEST_P(ZolResponseKindTest, CutShortGivesRightValuesOrNone) {
  // The row is turned into bytes before it is cut, since its text has blanks and may have repeats.
  const Bytes fields = sim::Hex(row.fields);
  for (size_t size = 0; size < fields.size(); ++size) {
    const auto facet = Facet(Response(row.id, sim::ToHex(ByteView(fields).first(size))), row.iid);
    for (const auto& [name, value, index] : row.Results()) {
      const Invoked got = CallByName(facet, name, index);
      if (got.result == kNotAvailable) continue;
      EXPECT_EQ(Describe(got.value), Describe(value)) << ToText(name) << " of " << size << " bytes";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Gsm, ZolResponseKindTest, testing::ValuesIn(GsmKinds()));
INSTANTIATE_TEST_SUITE_P(Wcdma, ZolResponseKindTest, testing::ValuesIn(WcdmaKinds()));
INSTANTIATE_TEST_SUITE_P(Other, ZolResponseKindTest, testing::ValuesIn(OtherKinds()));

using ZolResponseTest = ZolTest;

// Those of the named properties that answer. The others must be not available.
std::string Answering(const com::Ptr<IDispatch>& facet, const std::vector<std::wstring>& names) {
  // The names come back in the order asked, not in the order on the wire, so the expected texts
  // below follow the caller's list.
  std::string answering;
  for (const std::wstring& name : names) {
    const HRESULT result = CallByName(facet, name).result;
    // Another error is reported here, and the loop still goes on to the remaining names.
    EXPECT_THAT(result, testing::AnyOf(S_OK, kNotAvailable));
    if (result == S_OK) answering += (answering.empty() ? "" : " ") + ToText(name);
  }
  return answering;
}

TEST_F(ZolResponseTest, PutCountsOnlyAfterTheFirstGet) {
  using I = IZolTuningWcdmaTxControlResp;
  const auto response = As<I>(Response(0xA006, "00000001 0002 0003 0004"));
  // The first getter decodes the fields and overwrites what was put before it. Property4 thus
  // returns 4 and not 7, and Property5, whose word is missing, becomes not available again. A put
  // after that getter stays.
  EXPECT_OK(response->put_Property4(7));
  EXPECT_OK(response->put_Property5(7));
  EXPECT_EQ(Get(response, &I::get_Property4), 4);
  EXPECT_EQ(Answering(response, {L"Property4", L"Property5"}), "Property4");
  EXPECT_OK(response->put_Property4(1023));
  // Refused puts leave 1023 in place, as the next read shows.
  for (const long value : {-1, 1024}) EXPECT_HR(response->put_Property4(value), kOutOfRange);
  EXPECT_EQ(Get(response, &I::get_Property4), 1023);
}

TEST_F(ZolResponseTest, SomePutsChangeNothing) {
  const auto response = Response(0x9004, "00000001 0003 0002");
  // This first read matters: it has the fields decoded, so the put below is not merely overwritten
  // by a later decoding. Property3 still returns 3 because its put has no effect.
  EXPECT_EQ(Get(response, &IZolTuningGsmTxSequenceResp::get_Property2), 2);
  EXPECT_OK(As<IZolTuningGsmTxSequenceResp>(response)->put_Property3(7));
  EXPECT_EQ(Get(response, &IZolTuningGsmTxSequenceResp::get_Property3), 3);
  // Reached through another kind's interface on the same response. Property8 says that its put is
  // not implemented, while Property9 reports success even for a null pointer.
  EXPECT_HR(As<IZolTuningGsmRxCalibrationResp>(response)->put_Property8(nullptr), E_NOTIMPL);
  EXPECT_OK(As<IZolTuningGsmRxCalibrationResp>(response)->put_Property9(nullptr));
}

TEST_F(ZolResponseTest, IndexesAreChecked) {
  const auto response = Response(0x9006, "00000001 00*40");
  const auto afc = As<IZolKetroAfcTuningResp>(response);
  double real = 0;
  EXPECT_HR(afc->get_Property7(3, &real), kOutOfRange);
  // Property7 has indexes 0 to 2 and Property11 has 0 to 4, for puts as well as gets.
  EXPECT_HR(afc->put_Property11(-1, 0), kOutOfRange);
  EXPECT_OK(afc->put_Property11(4, 2.5));
  EXPECT_EQ(Get(afc, &IZolKetroAfcTuningResp::get_Property11, 4), 2.5);

  long integer = 0;
  EXPECT_HR(As<IZolTuningWcdmaRxExtendedSequenceResp>(response)->get_Property3(0, &integer), kOutOfRange);
  const auto rfic = As<IZolRficSelfCalibrationResp>(response);
  // After clearing, even index 0 is past the end of the band list.
  EXPECT_OK(rfic->ClearBands());
  EXPECT_HR(rfic->GetBand(0, &integer), kOutOfRange);
}

TEST_F(ZolResponseTest, NegativeCountIsAnEmptyListWhereCountsAreSigned) {
  // The count 8000 is -32768 when signed. Kind 6 reads it so and has an empty list, returned as
  // null. The other interface reads the same bytes with an unsigned count of 32768, finds too few
  // bytes for that many elements and calls the list not available, while Property3 before it still
  // answers.
  const auto response = Response(0xA004, "00000001 0002 0003 8000");
  EXPECT_EQ(Get(response, &IZolTuningWcdmaTxTuningResp::get_Property4).Get(), nullptr);
  EXPECT_EQ(Answering(As<IZolKetroWcdmaTxPowerTuningResp>(response), {L"Property3", L"Property4"}),
            "Property3");
}

TEST_F(ZolResponseTest, IqImbalanceMarksAValueAsNotAvailable) {
  // The marker 7FFF counts for Property5 but not for its neighbours Property4 and Property6, which
  // return it as a number.
  const auto response = As<IZolWcdmaIqImbalanceTuningResp>(Response(0xA00A, "00000001 7FFF*5 0000"));
  EXPECT_EQ(Answering(response, {L"Property4", L"Property5", L"Property6"}), "Property4 Property6");
}

TEST_F(ZolResponseTest, PmmBandDependsOnTheSystem) {
  // The first word selects how the mask is read: 0001 takes 00000004 as band 3, and 0004 takes
  // 00000002 as band 47. Two bits at once give -1 for no single band. 8001 is read like 0004, so
  // the word is compared as a whole and its lowest bit does not select GSM.
  for (const auto& [fields, band] : {std::pair("0001 0000 00000004", 3),
                                     {"0001 0000 00000003", -1},
                                     {"0004 0000 00000002", 47},
                                     {"8001 0000 00000002", 47}}) {
    EXPECT_EQ(Get(Response(0xF00A, fields), &IZolPmmPowerValuesResp::get_BandNumber), band) << fields;
  }
}

TEST_F(ZolResponseTest, GsmRxCalibrationHasOptionalParts) {
  // Each text continues after twelve zero bytes and starts with the code of the AFC model. After
  // the model come a counted list for Property9, padded to an even number of words, a filler word,
  // a group whose count decides whether Property7 (2) and Property10 (3) are there, and a counted
  // part for Property8. An unknown model such as 0005, or a group count of 0001 or FFFF, stops the
  // decoding, and what was read before the group stays. Being cut short is a separate case that
  // does not count as stopped.
  const std::tuple<const char*, const char*, bool> kCases[] = {
      {"0000 EEEE  0000 EEEE  EEEE 0000  0000", "", false},
      {"0000 EEEE  0001 0040  EEEE 0002 0040 0040  0001 0040", "Property9 Property7 Property8", false},
      {"0003 00*6  0000 EEEE  EEEE 0003 0040*3 EEEE  0000",
       "Property5 FirstOrderAfcResult Property7 Property10", false},
      {"0007 00*12 EEEE  0001 0040  EEEE 0000  0001 0040",
       "Property5 SecondOrderAfcResult Property9 Property8", false},
      {"000D 00*22  0001 0040  EEEE 0001  0001*8", "Property5 PieceWiseLinearAfcResult Property9", true},
      {"0005 0001*20", "", true},
      {"0003 00*6  0001 0040  EEEE FFFF  0001 0040", "Property5 FirstOrderAfcResult Property9", true},
      {"0007 00*10", "Property5", false},  // cut short
  };
  for (const auto& [rest, answering, stops] : kCases) {
    const auto response = As<IZolTuningGsmRxCalibrationResp>(Response(0x9003, std::string("00*12 ") + rest));
    const auto answers = [&] {
      return Answering(
          response, {L"Property5", L"FirstOrderAfcResult", L"SecondOrderAfcResult",
                     L"PieceWiseLinearAfcResult", L"Property9", L"Property7", L"Property10", L"Property8"});
    };
    // This has to come before the puts, since a first getter would overwrite them in any case.
    EXPECT_EQ(answers(), answering) << rest;
    // A decoding that stopped is done again by every getter, which overwrites a put.
    response->put_Property4(2.5);
    // The put must not make Property7 available where the response lacks it, so the same names
    // have to answer afterwards.
    response->put_Property7(2.5);
    EXPECT_EQ(Get(response, &IZolTuningGsmRxCalibrationResp::get_Property4), stops ? 0.0 : 2.5) << rest;
    EXPECT_EQ(answers(), answering) << rest;
  }
}

TEST_F(ZolResponseTest, GsmRxCalibrationThatStoppedCanBeReadOnManyThreads) {
  // Each getter decodes it again, which replaces the list that the other threads read.
  const auto response = As<IZolTuningGsmRxCalibrationResp>(
      Response(0x9003, "00*12 0003 0000 0005 FFFB  0003 0040 0080 00C0  EEEE FFFF"));
  // The group count FFFF at the end makes the decoding stop after the list of three, so no getter
  // finds the work already done. Each thread must still see 1, 2 and 3 whole, never a list half
  // replaced or already freed.
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] {
      for (int round = 0; round < 20000; ++round) {
        EXPECT_THAT(ValuesOf<double>(Get(response, &IZolTuningGsmRxCalibrationResp::get_Property9)),
                    testing::ElementsAre(1, 2, 3));
      }
    });
  }
  // The threads use the response by reference and must end before it goes out of scope. A thread
  // destroyed without a join would also end the program.
  for (auto& reader : readers) reader.join();
}

TEST_F(ZolResponseTest, AfcModelsOutliveTheirResponse) {
  const std::tuple<std::string, const wchar_t*, long, long> kModels[] = {
      {"0003", L"FirstOrderAfcResult", 1, 2},
      {"0007", L"SecondOrderAfcResult", 2, 5},
      {"000D", L"PieceWiseLinearAfcResult", 3, 10}};
  for (const auto& [onWire, name, type, count] : kModels) {
    auto response = As<IZolTuningGsmRxCalibrationResp>(
        Response(0x9003, "00*12 " + onWire + " 0000 FFFF FFFE FFFD FFFC FFFB FFFA FFF9 FFF8 FFF7 FFF6"));
    const com::Variant model = CallByName(response, name).value;
    EXPECT_EQ(Get(response, &IZolTuningGsmRxCalibrationResp::get_AfcModelType), type);
    // Drops the test's reference to the response, so the model has to hold its numbers itself.
    // They are -1, -2 and so on, from FFFF downwards, which ties each property to its position on
    // the wire. The 0000 before them belongs to the response and not to the model.
    response.Reset();
    for (long k = 1; k <= count; ++k)
      EXPECT_EQ(CallByName(model.pdispVal, L"Property" + std::to_wstring(k)).value.lVal, -k);
  }
}

TEST_F(ZolResponseTest, RxSequenceSkipsUnknownItems) {
  // The lengths of known items are not read.
  const auto response = Response(
      0xB003, "00000001 0000 0003  00BF 0000 F1 F2 FF40  0077 0006 00BF  00C0 FFFF E1 E2 FFFD 0100 EEEE");
  // Three items are announced and two come back. The middle one has the unknown id 0077 and a
  // length of 6, which covers its id, its length and one word. That word is 00BF, the id of a
  // known item, and must be skipped as data. The known items carry the lengths 0000 and FFFF,
  // which would derail a walk that used them.
  const auto results = ItemsOf(Get(response, &IZolTuningEutranRxSequenceResp::get_Results));
  ASSERT_EQ(results.size(), 2u);
  const auto valuesOf = [](const com::Ptr<IRxSequenceResult>& result) {
    using Gain = IRxChainGainResult;
    using Failure = IRxSequenceFailureResult;
    // Both interfaces are read on each result. Property2 is shared between them, while a property
    // of the other type gives zero and no error.
    return std::tuple(CallByName(As<IUnknown>(result), L"Type").value.lVal, Get(result, &Gain::get_Property1),
                      Get(result, &Gain::get_Property2), Get(result, &Gain::get_Property3),
                      Get(result, &Failure::get_Property1), Get(result, &Failure::get_Property2),
                      Get(result, &Failure::get_Property3), Get(result, &Failure::get_Property4));
  };
  EXPECT_THAT(valuesOf(results[0]), testing::FieldsAre(1, 0xF1, 0xF2, -3.0, 0, 0xF2, 0, 0.0));
  EXPECT_THAT(valuesOf(results[1]), testing::FieldsAre(2, 0, 0xE2, 0.0, 0xE1, 0xE2, -3, 4.0));
}

TEST_F(ZolResponseTest, RxSequenceEndsAtAnItemItCannotStepOver) {
  // An item of another type whose length is no use, or cut off, ends the walk, and the result before it
  // stays. A known item, or an id, cut short leaves no results at all.
  const std::tuple<std::string, HRESULT, size_t> kCases[] = {
      {"0077 0000  00BF 0008 0000 0000", S_OK, 1},
      {"0077 0003 00  00BF 0008 0000 0000", S_OK, 1},
      {"0077 0008 0000", S_OK, 1},
      {"0077", S_OK, 1},
      {"00C0 000C 0000 0000", kNotAvailable, 0},
      {"", kNotAvailable, 0},
  };
  // The count stays 3 in all cases, so the walk is ended by the items and not by the count. With
  // "0077 0000" the good item behind is not reached, which leaves one result.
  for (const auto& [items, code, count] : kCases) {
    const auto response = As<IZolTuningEutranRxSequenceResp>(
        Response(0xB003, "00000001 0000 0003  00BF 0008 0000 0000 " + items));
    com::Ptr<IRxSequenceResults> results;
    EXPECT_HR(response->get_Results(results.Put()), code) << items;
    EXPECT_EQ(results ? ItemsOf(results).size() : 0, count) << items;
    // Property2 comes before the items, so it answers even where the results are not available.
    EXPECT_EQ(Get(response, &IZolTuningEutranRxSequenceResp::get_Property2), 0) << items;
  }
}

}  // namespace
}  // namespace zol_test
