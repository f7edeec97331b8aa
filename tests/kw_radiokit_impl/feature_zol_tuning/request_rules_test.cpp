// What requests refuse, and the corners of their encodings.

#include <climits>
#include <cmath>

#include "fixture.h"

namespace zol_test {
namespace {

using testing::ElementsAre;
using ZolRequestTest = ZolTest;

// Checks the limits of requests: which values, bands, indexes and arrays are refused, with which
// code, and what the request holds afterwards. ExpectRange takes a Range and tries both limits and
// a step beyond them, and the tests of ranges and GSM bands share it. The other tests call the
// typed interfaces directly. Most of them send the request after a refusal or a conversion,
// because the bytes show whether the old value survived. Requests made with kind 0 carry raw bytes
// and no header of their own.
struct Range {
  size_t property;
  double lowest, highest;
  double step = 1;  // a fraction for a real property
};

// Puts the lowest and then the highest value, so the highest is what must remain after the
// refusals. For {5, 0, 1023, .01} the refused values are -0.01 and 1023.01. Limits are doubles
// even for integer properties, and the call by name converts them. A caller that checks bands
// passes kBadBand as the refusal.
void ExpectRange(const com::Ptr<IDispatch>& facet, const Range& range, HRESULT refusal = kOutOfRange) {
  const std::wstring name = PropertyName(range.property);
  SCOPED_TRACE(ToText(name));
  EXPECT_OK(PutByName(facet, name, {range.lowest}).result);
  EXPECT_OK(PutByName(facet, name, {range.highest}).result);
  const std::string kept = Describe(CallByName(facet, name).value);
  EXPECT_HR(PutByName(facet, name, {range.lowest - range.step}).result, refusal);
  // One more than LONG_MAX does not fit a long, so such a value could not reach the property's own
  // check.
  if (range.highest < LONG_MAX) {
    EXPECT_HR(PutByName(facet, name, {range.highest + range.step}).result, refusal);
  }
  // NaN is neither below the lowest nor above the highest value, so a check written as two
  // comparisons for refusal would let it through.
  if (range.step < 1) {
    EXPECT_HR(PutByName(facet, name, {std::nan("")}).result, refusal);
  }
  EXPECT_EQ(Describe(CallByName(facet, name).value), kept);
}

TEST_F(ZolRequestTest, RangedPutsKeepTheOldValue) {
  // clang-format off
  const std::tuple<long, IID, std::vector<Range>> kKinds[] = {
      {2, __uuidof(IZolTuningGsmTxSequenceReq),
       {{2, 1, 1023}, {5, 0, 1023, .01}, {6, 600, 750}, {8, 1, LONG_MAX}}},
      {9, __uuidof(IZolTuningWcdmaRxCalibrationReq2),
       {{4, 1, 255}, {6, 0, 1}, {7, 0, 3}, {8, 0, 1023}, {11, 1, 255}, {12, 1, 8}, {15, 0, 3},
        {16, 0, 1023}}},
      {6, __uuidof(IZolTuningWcdmaTxTuningReq),
       {{3, 1, 255}, {4, 0, 2}, {5, 0, 16383, .01}, {6, -8192, 8176, .01}, {7, 0, 255}, {8, 0, 496, .01},
        {9, 0, 496, .01}, {10, 0, 255}, {11, 0, 496, .01}, {12, 0, 496, .01}, {13, 0, 255}, {14, 0, 15},
        {15, 0, 15}}},
      {8, __uuidof(IZolTuningWcdmaTxControlReq),
       {{3, 1, 255}, {4, -4096, 4095, .01}, {5, 0, 255}, {6, 1, 255}, {8, -4096, 4095, .01},
        {10, 0, 0x1FFFFFF}, {11, 0, 255}, {12, 2, 8}, {13, 0, 255}, {14, 2, 8},
        {15, 0, 15}, {16, 0, 15}}},
  };
  // clang-format on
  for (const auto& [kind, iid, ranges] : kKinds) {
    SCOPED_TRACE(kind);
    // Each range gets a request of its own, so no value put earlier can affect the result.
    for (const Range& range : ranges) ExpectRange(Facet(Request(kind), iid), range);
  }
}

TEST_F(ZolRequestTest, SomeKindsCheckTheBand) {
  for (const auto& [kind, iid] : {std::pair(27, __uuidof(IZolPmmGsmTxMultislotPowerReductionValuesReq)),
                                  {28, __uuidof(IZolPmmEdgeTxMultislotPowerReductionValuesReq)},
                                  {30, __uuidof(IZolPmmGsmTxPaCompressionValuesReq)}}) {
    // These kinds take GSM bands alone: 1 and 4 pass, 0 and 5 do not.
    ExpectRange(Facet(Request(kind), iid), {1, 1, 4}, kBadBand);
  }
  for (const auto& [kind, iid] : {std::pair(24, __uuidof(IZolPmmWcdmaBandRespValuesReq)),
                                  {25, __uuidof(IZolPmmWcdmaBiasValuesReq)},
                                  {26, __uuidof(IZolPmmWcdmaTxDcOffsetValuesReq)},
                                  {29, __uuidof(IZolPmmWcdmaTxAgcTuningValuesReq)},
                                  {31, __uuidof(IZolWcdmaIqImbalanceTuningReq)}}) {
    const auto facet = Facet(Request(kind), iid);
    // These kinds refuse GSM bands but do not ask for a known band otherwise: 0 and 46 pass as
    // well as 5.
    for (const long band : {0, 5, 46}) EXPECT_OK(PutByName(facet, L"BandNumber", {band}).result) << kind;
    for (const long band : {1, 4})
      EXPECT_HR(PutByName(facet, L"BandNumber", {band}).result, kBadBand) << kind;
  }
  const auto rfic = As<IZolRficSelfCalibrationReq>(Request(41));
  // The list of bands is stricter, with 45 as its last band.
  EXPECT_HR(rfic->AddBand(0), kBadBand);
  EXPECT_HR(rfic->AddBand(46), kBadBand);
}

TEST_F(ZolRequestTest, BandThatIsNotGsmSelectsWcdma) {
  const auto pa = As<IZolPmmTxPaValuesReq>(Request(20));
  // The third word becomes 0002 for both bands. Band 15 still has its bit, while 46 has none and
  // leaves the mask zero, without an error.
  pa->put_BandNumber(15);
  ExpectSent(pa, "700A 0014 0002 0070 00000002 ...");
  pa->put_BandNumber(46);
  ExpectSent(pa, "700A 0014 0002 0070 00000000 ...");
}

TEST_F(ZolRequestTest, KindCheckNamesTheActualKindAndSparesThreeProperties) {
  const auto request = Request(1);
  long value = 0;
  // The getter fails but fills in the kind all the same, so a caller with the wrong interface can
  // learn what it holds.
  EXPECT_HR(As<IZolSystemInitReq>(request)->get_RequestKind(&value), kWrongKind);
  EXPECT_EQ(value, 1);
  EXPECT_THAT(ErrorDescription(), testing::HasSubstr("another kind"));

  // A request of kind 1 stores these three although they belong to kinds 2, 36 and 8, so each
  // object has room for them whatever its kind.
  EXPECT_OK(As<IZolTuningGsmTxSequenceReq>(request)->put_ListValues(ArrayOf<double>({1}).Address()));
  EXPECT_THAT(ValuesOf<double>(Get(request, &IZolTuningGsmTxSequenceReq::get_ListValues)), ElementsAre(1));
  EXPECT_OK(As<IZolTuningEutranTxControlReq>(request)->put_Property14(1, 14));
  EXPECT_OK(As<IZolTuningWcdmaTxControlReq>(request)->put_Property17(1, 17));
  EXPECT_EQ(Get(request, &IZolTuningEutranTxControlReq::get_Property14, 1), 14);
  EXPECT_EQ(Get(request, &IZolTuningWcdmaTxControlReq::get_Property17, 1), 17);
}

TEST_F(ZolRequestTest, IndexesAreChecked) {
  long value = 0;
  EXPECT_HR(As<IZolTuningEutranTxControlReq>(Request(36))->put_Property14(2, 0), kOutOfRange);
  EXPECT_HR(As<IZolTuningEutranTxControlReq>(Request(36))->get_Property14(-1, &value), kOutOfRange);
  EXPECT_HR(As<IZolTuningWcdmaTxControlReq>(Request(8))->put_Property17(1, 256), kOutOfRange);
  const auto extended = As<IZolTuningWcdmaRxExtendedSequenceReq>(Request(40));
  // Property7 counts from 1 to 3, unlike Property14 above, which starts at 0. LONG_MIN is the
  // index from which 1 cannot be subtracted without overflow.
  for (const long index : {LONG_MIN, 0L, 4L}) EXPECT_HR(extended->put_Property7(index, 0), kOutOfRange);
  EXPECT_HR(extended->put_Property9(5, 0), kOutOfRange);
}

TEST_F(ZolRequestTest, RawDataTakesIntegersAndSurvivesABadPut) {
  const auto raw = Request(0);
  EXPECT_OK(raw->put_RawData(ArrayOf<uint8_t>({1, 2, 3}).Address()));
  ExpectSent(raw, "01 02 03");
  // Wider elements give their low byte each: 0x104 becomes 04 and -1 becomes FF. These two bytes
  // must still be there after the refusals below.
  EXPECT_OK(raw->put_RawData(ArrayOf<short>({0x104, -1}).Address()));

  EXPECT_HR(raw->put_RawData(nullptr), kNullArgument);
  EXPECT_HR(raw->put_RawData(com::SafeArray().Address()), E_INVALIDARG);
  EXPECT_HR(raw->put_RawData(ArrayOfShape(VT_I4, {{1, 0}, {1, 0}}).Address()), E_INVALIDARG);
  for (const VARTYPE type : {VT_R4, VT_R8, VT_I8, VT_VARIANT})
    EXPECT_HR(raw->put_RawData(ArrayOfShape(type, {{1, 0}}).Address()), E_INVALIDARG);
  ExpectSent(raw, "04 FF");
}

TEST_F(ZolRequestTest, ListKeepsItsBoundsAndSurvivesABadPut) {
  const auto request = As<IZolPmmWcdmaBandRespValuesReq>(Request(24));
  EXPECT_EQ(Get(request, &IZolPmmWcdmaBandRespValuesReq::get_Property2).Get(), nullptr);
  EXPECT_OK(request->put_Property2(ArrayOf<double>({1, 2, 3}, 7).Address()));
  // Property2 has its list, but Property3 has none yet, and one missing list is enough to stop the
  // sending.
  EXPECT_HR(Send(request), kListNeverPut);

  EXPECT_HR(request->put_Property2(nullptr), kNullArgument);
  // Exactly three elements are needed, of type double and in one dimension. The lower bound is
  // free and is returned as it was put, here 7.
  EXPECT_HR(request->put_Property2(ArrayOf<double>({4, 5}).Address()), kOutOfRange);
  EXPECT_HR(request->put_Property2(ArrayOf<long>({4, 5, 6}).Address()), E_INVALIDARG);
  EXPECT_HR(request->put_Property2(ArrayOfShape(VT_R8, {{3, 0}, {3, 0}}).Address()), E_INVALIDARG);
  const auto kept = Get(request, &IZolPmmWcdmaBandRespValuesReq::get_Property2);
  EXPECT_THAT(ValuesOf<double>(kept), ElementsAre(1, 2, 3));
  EXPECT_EQ(LowerBoundOf(kept), 7);
}

TEST_F(ZolRequestTest, EmptyListCountsAsPut) {
  const auto rfic = As<IZolRficSelfCalibrationReq>(Request(41));
  // A list with no elements is sent as a count of zero, whereas a list that was never put stops
  // the sending.
  EXPECT_OK(rfic->put_Property2(ArrayOf<long>({}).Address()));
  ExpectSent(rfic, "1009 0010 00*12");
}

TEST_F(ZolRequestTest, EutranTxPowerValuesNeedOneElementForEachPoint) {
  const auto request = As<IZolPmmEutranTxPowerValuesReq>(Request(34));
  EXPECT_OK(request->put_Property6(ArrayOf(std::vector<long>(127)).Address()));
  EXPECT_OK(request->put_Property6(ArrayOf<long>({30}).Address()));
  // The put itself checks just the limits 1 and 127. Whether the size matches the points is found
  // out on sending.
  for (const size_t count : {0, 128})
    EXPECT_HR(request->put_Property6(ArrayOf(std::vector<long>(count)).Address()), kOutOfRange);

  // One element fits neither no point nor two points. With one point the seven words counted by
  // 0007 end in 000A 0014 for the point and 001E for the element.
  EXPECT_HR(Send(request), kOutOfRange);
  request->AddPoint(10, 20);
  ExpectSent(request, "700A 0020 0004 00B8 00000000 0001 0007 0001 0000 0000 0000 000A 0014 001E 0000");
  request->AddPoint(10, 20);
  EXPECT_HR(Send(request), kOutOfRange);
}

TEST_F(ZolRequestTest, GsmTxListIsEncodedByItsType) {
  const auto request = As<IZolTuningGsmTxSequenceReq>(Request(2));
  EXPECT_EQ(Get(request, &IZolTuningGsmTxSequenceReq::get_ListValues).Get(), nullptr);
  // Type 0 subtracts this value: 1.25 gives 0.25 x 16384 = 1000, and 2 gives 4000, which is
  // replaced by 7FFF. Type 2 subtracts nothing, so 0.5 gives 2000. For type 6, 2 gives 8000,
  // negative as a signed word and therefore left alone, while 5 gives 81920, cut to 4000 and then
  // replaced. Types 7 and 11 go out with a type byte of 00.
  request->put_Property5(1);
  const std::tuple<long, std::vector<double>, std::string> kCases[] = {
      {0, {1.25, 2}, "00 0002 1000 7FFF"},
      {2, {0.5, 1}, "02 0002 2000 7FFF"},
      {6, {2, 5}, "06 0002 8000 7FFF"},  // judged after the cut to 16 bits
      {9, {1, 1024}, "09 0002 0008 4000"},
      {10, {-1, 2048}, "0A 0002 FFF9 7FFF"},
      {11, {2.5, 16384}, "00 0002 0003 4000"},
      {7, {16383, 16384}, "00 0002 3FFF 7FFF"},
      {1, {1e10, std::nan("")}, "01 0002 0000 0000"},
  };
  for (const auto& [type, values, bytes] : kCases) {
    request->put_ListType(type);
    EXPECT_OK(request->put_ListValues(ArrayOf(values).Address()));
    ExpectSent(request, "1004 001C ??*17 " + bytes);
  }
}

TEST_F(ZolRequestTest, GsmTxListIsEmptyAfterARefusedArray) {
  const auto request = As<IZolTuningGsmTxSequenceReq>(Request(2));
  com::SafeArray refusedArrays[] = {ArrayOf<long>({1}), ArrayOfShape(VT_R8, {{1, 0}, {1, 0}}),
                                    com::SafeArray()};
  for (com::SafeArray& refused : refusedArrays) {
    EXPECT_OK(request->put_ListValues(ArrayOf<double>({1}).Address()));
    // Unlike the lists of other kinds, this one is lost when an array is refused, and the request
    // then goes out with a count of zero. A null pointer is turned down earlier and leaves the
    // list as it was.
    EXPECT_HR(request->put_ListValues(refused.Address()), E_INVALIDARG);
    EXPECT_EQ(Get(request, &IZolTuningGsmTxSequenceReq::get_ListValues).Get(), nullptr);
    ExpectSent(request, "1004 0018 ??*18 0000");
  }
  EXPECT_OK(request->put_ListValues(ArrayOf<double>({1}).Address()));
  EXPECT_HR(request->put_ListValues(nullptr), kNullArgument);
  EXPECT_THAT(ValuesOf<double>(Get(request, &IZolTuningGsmTxSequenceReq::get_ListValues)), ElementsAre(1));
}

TEST_F(ZolRequestTest, ValuesBeyondTheirTypeAreCut) {
  const auto calibration = As<IZolTuningGsmRxCalibrationReq>(Request(1));
  calibration->put_Property7(-1);
  // Far outside the range of a long, this goes out as zero. Property7 is cut to 16 bits on the put
  // itself, so its getter returns 65535 and not -1.
  calibration->put_Property3(-1e10);
  EXPECT_EQ(Get(calibration, &IZolTuningGsmRxCalibrationReq::get_Property7), 65535);
  ExpectSent(calibration, "1003 0014 00000000 FFFF 00*10");

  const auto sync = As<IZolTuningGsmRxSyncReq>(Request(3));
  // This property is sent with its sign reversed. The low 16 bits of LONG_MIN are zero, and so is
  // the word sent.
  sync->put_Property3(LONG_MIN);
  ExpectSent(sync, "1001 0014 00*16");
}

}  // namespace
}  // namespace zol_test
