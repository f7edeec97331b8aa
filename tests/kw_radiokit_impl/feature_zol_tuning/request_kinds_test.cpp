// Every request kind on the wire: as it is made, and with a value of its own in each field.

#include "fixture.h"

namespace zol_test {
namespace {

// Runs the request kinds through their automation interfaces from tables and compares what is sent
// with bytes written out in the rows. The fixture makes a request from the row's number and takes
// the row's interface on it. The test then looks at the untouched request, puts the values by
// position, runs the steps in row order and compares the finished sub-block. The order matters,
// because the state of a new request can be seen only before the first put. A step is one call by
// name, for what a plain list of values cannot express.
struct Step {
  decltype(&PutByName) invoke;
  const wchar_t* name;
  std::vector<Value> arguments;
};

// Used for properties that the numbered values cannot reach: indexed ones, names outside the
// numbering such as ListType, and Property1, whose place in the numbering belongs to BandNumber.
Step Put(const wchar_t* name, std::vector<Value> arguments) {
  return {PutByName, name, std::move(arguments)};
}
// The arguments default to none for methods such as ClearBands. The stored function also marks the
// step as a method, and the test relies on that to decide whether another kind must refuse it.
Step Call(const wchar_t* name, std::vector<Value> arguments = {}) {
  return {CallByName, name, std::move(arguments)};
}

// One row of the tables. The position in values gives the property's name, so an empty Value must
// hold the place of a property that is not put there. Kind 41 leaves its first place empty, which
// makes its list land on Property2. A place dropped instead of left empty would shift all later
// values to the wrong names.
struct Kind {
  long kind;
  IID iid;
  const char* slots;
  const char* whenNew;        // null if a list must be put first
  std::vector<Value> values;  // of BandNumber, Property2 ...; an empty one is left out
  std::string subBlock;
  // Run after all the values, in the order written. Kind 41 depends on this order: its ClearBands
  // has to come after the first two bands and before the other five.
  std::vector<Step> steps = {};
};

// step, 2 x step ... as a list, and as words on the wire.
template <class T>
Value Ramp(int count, T step) {
  // The element type follows the step, so 1.0 gives a list of doubles and 70000L one of longs.
  // Describe compares types as well, so a step of the wrong type would fail the comparison on
  // reading back. Counting from 1 makes the elements differ from each other and from zero, which
  // shows a swapped or unsent element.
  std::vector<T> values;
  for (int i = 1; i <= count; ++i) values.push_back(i * step);
  return ArrayOf(values);
}

// The step here is already in wire units, and a word keeps the low 16 bits of the product. With a
// step of -4096 the ninth product is -36864, which goes out as 7000. For the list of 70000L the
// step is 0x1170, the low word of 70000, because cutting before or after the multiplication gives
// the same low 16 bits.
std::string RampWords(int count, int step) {
  std::string words;
  for (int i = 1; i <= count; ++i) words += sim::Be16(i * step);
  return words;
}

// clang-format off
std::vector<Kind> GsmKinds() {
  // Bands 1 to 4 become one bit each in the four bytes after the length, so band 3 gives 00000004.
  // The length counts the whole sub-block, id and length included. Several values are picked to
  // show a conversion: in kind 1, 0x10202 is cut to 0202, 30.7 loses its fraction and changes sign
  // to FFE2, and Property7 goes out ahead of Property2. In kind 2 the list value is sent relative
  // to Property5: 65.75 - 65.5 = 0.25, times 16384 is 1000.
  return {
      {1, __uuidof(IZolTuningGsmRxCalibrationReq), "g gp*7", "1003 0014 00000000 002C 00*10",
       {3, 0x10202, 30.7, 0x404, -2.5, 60.0, 0x707},
       "1003 0014 00000004 0707 0202 FFE2 0404 0002 FFC4"},
      {2, __uuidof(IZolTuningGsmTxSequenceReq), "g gp*10",
       "1004 0018 00*6 00 01 0000 0000 0258 0000 01 00 0000",
       {2, 1023, 4, 2, 65.5, 750, 0x707, 0x108},
       "1004 001C 00000002 03FF 03 02 0600 0000 02EE 0707 08 05 0001 1000 0000",
       {Put(L"ListType", {5}), Put(L"ListValues", {Reals({65.75})})}},
      {3, __uuidof(IZolTuningGsmRxSyncReq), "g gp*7", "1001 0014 00*16",
       {4, 0x202, -0x303, -4, -0x505, 0x606, 0x707},
       "1001 0014 00000008 0202 0303 FFFC 0505 0606 0707"},
      {14, __uuidof(IZolKetroAfcMeasureAndAdjustReq), "g pg*8", "1007 0018 00*20",
       {1, 0x202, -0x303, 0x404, -5, 0x606, 0x707, 0x808},
       "1007 0018 00000001 0202 0303 0404 FFFB 0606 0707 0808 0000"},
      {15, __uuidof(IZolKetroAfcTuningReq), "g pg*5", "1006 0010 00*12",
       {3, 0x202, 0x303, 0x404, 0x505},
       "1006 0010 00000004 0202 0303 0404 0505"},
  };
}

std::vector<Kind> WcdmaKinds() {
  // From band 14 on, the bit is the band less 14, so 15 gives 00000002 and 45 gives 80000000. Kind
  // 5 packs three properties into one word: 1 << 12, 2 << 10 and 0x188 make 1988. Halves show the
  // rounding, which differs between kinds: in kind 9, -1.0625 is -8.5 eighths and becomes -9, or
  // FFF7, while in kind 6, -1.03125 is -16.5 sixteenths and becomes -16, or FFF0. Kind 40 puts its
  // indexed properties out of order to show that the index decides the place on the wire.
  return {
      {5, __uuidof(IZolTuningWcdmaRxCalibrationReq), "g gp*10", "2003 0018 00*8 0001 00*10",
       {15, 0x202, 0x303, 0x44, 0x505, 1, 2, 0x188, 0x909, 0xA0A},
       "2003 0018 00000002 0202 0303 0044 0505 1988 0909 0A0A 0000"},
      {9, __uuidof(IZolTuningWcdmaRxCalibrationReq2), "g gp*17", "2007 0020 00*8 0001 00*18",
       {15, 0x202, 0x303, 0x44, 0x505, 1, 2, 0x188, 0x909, 0xA0A, 0xBB, 8, 0xD0D, -1.0625, 1, 5, 0x1111},
       "2007 0020 00000002 0202 0303 0044 0505 1988 0909 0A0A BB 08 1405 0D0D FFF7 1111"},
      {6, __uuidof(IZolTuningWcdmaTxTuningReq), "g gp*15", "2004 0024 00000001 0001 0001 01 00*23",
       {7, 0x202, 0x33, 2, 4097.0, -1.03125, 0x77, 8.0, 9.03125, 0xAA, 11.0, 12.0, 0xDD, 14, 15},
       "2004 0024 00000010 0202 0001 33 02 0010 FFF0 0077 0080 0091 00AA 00B0 00C0 00DD 0E 0F 0000"},
      {8, __uuidof(IZolTuningWcdmaTxControlReq), "g gp*17",
       "2006 0024 00000001 2609 00FF 00 0C 00*7 01 00000010 00 02 00 02 0F 08 00*4",
       {45, 0x202, 0x33, 4095.0, 0x55, 0x66, 0x177, -1.0625, 0x99, 0x1020304, 0xBB, 3, 0xDD, 4, 5, 6},
       "2006 0024 80000000 0202 0033 66 77 FFF7 7FF8 0055 00 99 01020304 BB 03 DD 04 05 06 0071 0072",
       {Put(L"Property17", {0, 0x71}), Put(L"Property17", {1, 0x72})}},
      {16, __uuidof(IZolKetroWcdmaRxDiversityDelayTuningReq), "g pg gp*2 pg*5", "2009 0018 00*20",
       {16, 0x202, 0x303, 0x404, 0x505, 0x606, 0x707, 0x808},
       "2009 0018 00000004 0404 0505 0606 0707 0808 0202 0303 0000"},
      {17, __uuidof(IZolKetroWcdmaTxPowerTuningReq), "g pg*8 m", "2008 0018 00000001 00*16",
       {17, 0x202, 0x303, 0x404, -2.9, 0x606, 0x77, 0x88},
       "2008 0020 00000008 0202 0303 0404 FFFE 0606 77 88 0000 0002  0001 0002 0003 FFFC",
       {Call(L"AddPoint", {1, 2}), Call(L"AddPoint", {3, -4})}},
      {31, __uuidof(IZolWcdmaIqImbalanceTuningReq), "g pg*2", "200A 000C 00*8",
       {6, 0x202},
       "200A 000C 00000002 0202 0000"},
      {39, __uuidof(IZolWcdmaTxBandfilterReq), "g pg*5", nullptr,
       {18, 0x202, 0x303, Longs({1, 2, 3}), Longs({4, -5})},
       "200C 001C 00000010 0202 0303  0003 0001 0002 0003  0002 0004 FFFB 0000"},
      {40, __uuidof(IZolTuningWcdmaRxExtendedSequenceReq), "g gp*6 p gp p gp*4", nullptr,
       {19, 0x202, 0x303, 0x404, 0x505, 0x606, {}, 0x808, {}, 0xA0A, 0xB0B, 0xC0C, Longs({1, 2})},
       "200B 0030 00000020 0202 0303 0404 0505 0606 0701 0702 0703 0808 0901 0902 0903 0904 0A0A 0B0B 0C0C"
       " 0002 0001 0002 0000",
       {Put(L"Property7", {3, 0x703}), Put(L"Property7", {1, 0x701}), Put(L"Property7", {2, 0x702}),
        Put(L"Property9", {4, 0x904}), Put(L"Property9", {2, 0x902}), Put(L"Property9", {1, 0x901}),
        Put(L"Property9", {3, 0x903})}},
  };
}

std::vector<Kind> EutranKinds() {
  // Here the bit is the band less 46, so 47 gives 00000002 and 77 gives 80000000. In kind 38 the
  // items go out grouped by type and not in the order of the calls: both BB items, then BE, BD and
  // BC. AddItemBC is called twice but yields one item, hence a count of 5 after six calls.
  // AddItemBB also sends its arguments swapped, 6 and 7 as 07 06.
  return {
      {33, __uuidof(IZolKetroEutranTxPowerTuningReq), "g pg*11 m",
       "3001 001C 00000001 0000 01 000000 06 00*13",
       {47, 0x202, 0x33, 0x44, 0x55, 0x66, 0x77, 0x808, 0x909, 0xA0A, 0xB0B},
       "3001 0020 00000002 0202 33 44 55 66 77 000000 0808 0909 0A0A 0B0B 0001  0001 0002",
       {Call(L"AddPoint", {1, 2})}},
      {36, __uuidof(IZolTuningEutranTxControlReq), "g gp*2 pg*6 gp*6",
       "3002 0020 00000001 0000 01 000000 06 00*17",
       {77, 0x202, 0x33, 0x44, 0x55, 0x66, 0x77, 0x808, 0x99, 0xAA, 1.03125, -1.03125, 0xD0D},
       "3002 0020 80000000 0202 33 44 55 66 77 000000 0808 99 AA 0011 FFEF 0D0D 0E01 0E02",
       {Put(L"Property14", {0, 0xE01}), Put(L"Property14", {1, 0xE02})}},
      {38, __uuidof(IZolTuningEutranRxSequenceReq), "g gp m*4", "3003 000C 00000001 0000 0000",
       {48},
       "3003 003C 00000004 0000 0005  00BB 0008 07 06 0000  00BB 0008 0C 0B 0000"
       " 00BE 000C 08 00 0009 FEFF 000A  00BD 0010 01 00 0002 0020 0004 0005 FFFE  00BC 0004",
       {Call(L"AddItemBC"), Call(L"AddItemBD", {1, 2, 0.5, 4, 5, -25}), Call(L"AddItemBB", {6, 7}),
        Call(L"AddItemBE", {8, 9, -256.5 / 256, 10}), Call(L"AddItemBB", {11, 12}), Call(L"AddItemBC")}},
  };
}

std::vector<Kind> DeviceKinds() {
  // In kind 41, bands 2 and 15 must leave no bit behind, since ClearBands follows them. Of the
  // later ones, band 45 sets the top bit of the first four bytes and band 4 gives 00000008 in the
  // second four. In kind 42, 0x12345 shows the cut to 16 bits.
  return {
      {41, __uuidof(IZolRficSelfCalibrationReq), "g m*2 pg*2", nullptr,
       {{}, Longs({10})},
       "1009 0014 80000021 00000008 0003 0001 000A 0000",
       {Call(L"AddBand", {2}), Call(L"AddBand", {15}), Call(L"ClearBands"), Call(L"AddBand", {4}),
        Call(L"AddBand", {5}), Call(L"AddBand", {9}), Call(L"AddBand", {19}), Call(L"AddBand", {45}),
        Put(L"Property1", {3})}},
      {42, __uuidof(IZolSystemInitReq), "g pg", "100A 0008 0000 0000",
       {},
       "100A 0008 2345 0000",
       {Put(L"Property1", {0x12345})}},
  };
}

std::vector<Kind> PmmGsmKinds() {
  // The word before the data counts the 16-bit words that follow, without the padding that brings
  // the length to a multiple of four: kind 10 has 0013, one word for 1.5 and 18 for the list.
  // Scales differ within a row: 1.5 is sent times 1024 as 0600, and 1/64 times 16384 as 0100. Kind
  // 20 starts with 0002 as its third word and changes to 0001 once band 2 is put.
  return {
      {10, __uuidof(IZolPmmGsmTxPowerValuesReq), "g gp*2 pg", nullptr,
       {1, 1.5, Ramp(18, 1.0 / 64)},
       "700A 0038 0001 0041 00000001 0001 0013 0600" + RampWords(18, 256) + "0000"},
      {11, __uuidof(IZolPmmEdgeTxPowerValuesReq), "g gp*2 pg", nullptr,
       {4, -1.5, Ramp(18, -0.25)},
       "700A 0038 0001 0042 00000008 0001 0013 FA00" + RampWords(18, -4096) + "0000"},
      {18, __uuidof(IZolPmmGsmPowerTargetValuesReq), "g gp pg", nullptr,
       {2, Ramp(16, 1.0)},
       "700A 0030 0001 006B 00000002 0001 0010" + RampWords(16, 8)},
      {19, __uuidof(IZolPmmEdgePowerTargetValuesReq), "g gp pg", nullptr,
       {3, Ramp(16, -0.5)},
       "700A 0030 0001 006C 00000004 0001 0010" + RampWords(16, -4)},
      {27, __uuidof(IZolPmmGsmTxMultislotPowerReductionValuesReq), "g gp pg*6",
       "700A 001C 0001 0065 00*4 0001 0006 00*12",
       {4, 0x202, 0.5, 0x404, 2.0, 0x606, 4.25},
       "700A 001C 0001 0065 00000008 0001 0006 0202 2000 0404 8000 0606 1000"},
      {28, __uuidof(IZolPmmEdgeTxMultislotPowerReductionValuesReq), "g gp pg*6",
       "700A 001C 0001 0066 00*4 0001 0006 00*12",
       {1, 2, 0.25, 4, 0.5, 6, -0.25},
       "700A 001C 0001 0066 00000001 0001 0006 0002 1000 0004 2000 0006 F000"},
      {30, __uuidof(IZolPmmGsmTxPaCompressionValuesReq), "g gp*2", "700A 0014 0001 0070 00*4 0001 0001 00*4",
       {3, 1.5},
       "700A 0014 0001 0070 00000004 0001 0001 0060 0000"},
      {20, __uuidof(IZolPmmTxPaValuesReq), "g gp pg", "700A 0014 0002 0070 00*4 0001 0001 00*4",
       {2, -1.0},
       "700A 0014 0001 0070 00000002 0001 0001 FFC0 0000"},
      {21, __uuidof(IZolPmmTxIqValuesReq), "g gp pg*5", "700A 001C 0002 0049 00*4 0001 0005 00*12",
       {3, 0x202, 0x303, 0x404, 0x505, 0x606},
       "700A 001C 0001 0049 00000004 0001 0005 0202 0303 0404 0505 0606 0000"},
  };
}

std::vector<Kind> PmmWcdmaKinds() {
  // Bands 6 and 7 are used here beside the numbers from 14 on and give the same bits as 15 and 18.
  // Kind 29 mixes scales between its lists: 0.5 becomes 0800 in Property4, 1 becomes 0040 in
  // Property5 and 4 becomes 0020 in Property6.
  return {
      {12, __uuidof(IZolPmmWcdmaPowerDetectorValuesReq), "g gp*3", "700A 0014 0002 003E 00*4 0001 0002 00*4",
       {14, 1.25, -0.0625},
       "700A 0014 0002 003E 00000001 0001 0002 000A FFFF"},
      {13, __uuidof(IZolPmmWcdmaTxBandRespValuesReq), "g gp*4", "700A 0018 0002 0043 00*4 0001 0003 00*8",
       {6, 2.0, 3.0, 4.0},
       "700A 0018 0002 0043 00000002 0001 0003 0010 0018 0020 0000"},
      {22, __uuidof(IZolPmmWcdmaTxDetRespValuesReq), "g gp*4", "700A 0018 0002 0044 00*4 0001 0003 00*8",
       {7, 2.0, 3.0, 4.0},
       "700A 0018 0002 0044 00000010 0001 0003 0010 0018 0020 0000"},
      {23, __uuidof(IZolPmmWcdmaTxPowerValuesReq), "g gp*8", nullptr,
       {16, 0x202, 3.0, 4.0, 0x505, Ramp(32, 1.0), Ramp(32, -2.0), Ramp(32, 70000L)},
       "700A 00D8 0002 003D 00000004 0001 0064 0202 0030 0040 0505" + RampWords(32, 8) + RampWords(32, -16) +
           RampWords(32, 0x1170)},
      {24, __uuidof(IZolPmmWcdmaBandRespValuesReq), "g gp pg*2", nullptr,
       {17, Reals({1, 2, 3}), Reals({-1, -2, -3})},
       "700A 001C 0002 0068 00000008 0001 0006 0008 0010 0018 FFF8 FFF0 FFE8"},
      {25, __uuidof(IZolPmmWcdmaBiasValuesReq), "g gp pg*2", "700A 0014 0002 0069 00*4 0001 0002 00*4",
       {14, 300, -2},
       "700A 0014 0002 0069 00000001 0001 0002 012C FFFE"},
      {26, __uuidof(IZolPmmWcdmaTxDcOffsetValuesReq), "g gp pg*2", "700A 0014 0002 0067 00*4 0001 0002 00*4",
       {18, 0x202, 0x303},
       "700A 0014 0002 0067 00000010 0001 0002 0202 0303"},
      {29, __uuidof(IZolPmmWcdmaTxAgcTuningValuesReq), "g gp*3 pg*3 gp*8 pg", nullptr,
       {19, 2.0, 3.0, Reals({0.5, -0.25, 1}), Reals({1, 2, -1}), Reals({4, 5, 6}), 0x707,
        8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 14.0, Ramp(64, 0.5)},
       "700A 00B8 0002 006A 00000020 0001 0053 0010 0018  0800 FC00 1000  0040 0080 FFC0  0020 0028 0030"
       " 0707 0040 0048 00A0 00B0 00C0 00D0 00E0" + RampWords(64, 4) + "0000"},
      {32, __uuidof(IZolPmmWcdmaTxBandResp2ValuesReq), "g gp*16", "700A 0030 0002 007E 00*4 0001 000F 00*32",
       {20, 2, 3, 4, 5, 6, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0},
       "700A 0030 0002 007E 00000040 0001 000F 0002 0003 0004 0005 0006"
       " 0038 0040 0048 0050 0058 0060 0068 0070 0078 0080 0000"},
  };
}

std::vector<Kind> PmmEutranKinds() {
  // In kind 34, Property6 is put before any point exists, which works because its size is compared
  // with the number of points on sending. The repeated point (1, 2) is kept, so three points match
  // the three elements. Property2 keeps just its low byte, 0x1234 going out as 0034.
  return {
      {34, __uuidof(IZolPmmEutranTxPowerValuesReq), "g gp pg gp*3 m gp", nullptr,
       {47, 0x1234, 3.0, 4.0, 0x505, Longs({30, 31, 32})},
       "700A 002C 0004 00B8 00000002 0001 000D 0034 0030 0040 0505  0001 0002 0001 0002 0003 0004"
       " 001E 001F 0020 0000",
       {Call(L"AddPoint", {1, 2}), Call(L"AddPoint", {1, 2}), Call(L"AddPoint", {3, 4})}},
      {35, __uuidof(IZolPmmEutranPowerDetectorValuesReq), "g gp pg gp*2",
       "700A 0018 0004 00B9 00*4 0001 0003 0001 00*6",
       {46, 0x1234, 2.0, -1.0},
       "700A 0018 0004 00B9 00000001 0001 0003 0034 0010 FFF8 0000"},
      {37, __uuidof(IZolPmmEutranTxBandRespValuesReq), "g gp pg m",
       "700A 0014 0004 00BA 00000001 0001 0002 0001 0000",
       {48, 0x1234},
       "700A 0024 0004 00BA 00000004 0001 000A 0034 0002  0005 0004 FFFE 0000  0006 0008 0010 0000",
       {Call(L"AddPoint", {5, 0.5, -0.25}), Call(L"AddPoint", {6, 1.0, 2.0})}},
  };
}
// clang-format on

class ZolRequestKindTest : public ZolTest, public testing::WithParamInterface<Kind> {
 protected:
  // The three members are initialised in this order and each needs the one before it: the row
  // gives the kind, the request is made from it, and the facet is taken from the request.
  const Kind& row = GetParam();
  com::Ptr<IZolTuningReq> request = Request(row.kind);
  com::Ptr<IDispatch> facet = Facet(request, row.iid);
};

TEST_P(ZolRequestKindTest, GoesOnTheWire) {
  EXPECT_EQ(SlotsOf(*facet), row.slots);
  EXPECT_EQ(CallByName(facet, L"RequestKind").value.lVal, row.kind);
  // A kind with lists that were never put cannot be sent yet, so its row has no bytes for a new
  // request and the error is expected instead.
  if (row.whenNew) {
    ExpectSent(request, row.whenNew);
  } else {
    EXPECT_HR(Send(request), kListNeverPut);
  }

  // No row has kind 4. Its request still hands out the row's interface, so the refusals below come
  // from the check of the kind and not from a missing interface.
  const auto ofAnotherKind = Facet(Request(4), row.iid);
  for (size_t i = 0; i < row.values.size(); ++i) {
    const Value& value = row.values[i];
    if (value.vt == VT_EMPTY) continue;
    const std::wstring name = PropertyName(i + 1);
    SCOPED_TRACE(ToText(name));
    EXPECT_OK(PutByName(facet, name, {value}).result);
    // What is read back is the value as put, before any cut or scaling for the wire. Kind 1
    // returns all of 0x10202 although it sends 0202.
    EXPECT_EQ(Describe(CallByName(facet, name).value), Describe(value));
    EXPECT_HR(PutByName(ofAnotherKind, name, {value}).result, kWrongKind);
    EXPECT_HR(CallByName(ofAnotherKind, name).result, kWrongKind);
  }
  for (const auto& [invoke, name, arguments] : row.steps) {
    EXPECT_OK(invoke(facet, name, {arguments.begin(), arguments.end()}).result) << ToText(name);
    // Puts made as steps are not tried on the other kind, because ListValues and the indexed
    // Property14 and Property17 are accepted by a request of any kind.
    if (invoke != CallByName) continue;
    EXPECT_HR(invoke(ofAnotherKind, name, {arguments.begin(), arguments.end()}).result, kWrongKind);
  }
  // Sent twice, since sending must neither use up the points and items nor change a value.
  ExpectSent(request, row.subBlock);
  ExpectSent(request, row.subBlock);
}

// GoogleTest finds this by the namespace of Kind and uses it to name the row in a failure, in
// place of a dump of the struct's bytes.
void PrintTo(const Kind& row, std::ostream* out) { *out << "kind " << row.kind; }

// ValuesIn copies the rows, so the temporary vector may go. Tests are numbered by position in the
// table, so a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Gsm, ZolRequestKindTest, testing::ValuesIn(GsmKinds()));
INSTANTIATE_TEST_SUITE_P(Wcdma, ZolRequestKindTest, testing::ValuesIn(WcdmaKinds()));
INSTANTIATE_TEST_SUITE_P(Eutran, ZolRequestKindTest, testing::ValuesIn(EutranKinds()));
INSTANTIATE_TEST_SUITE_P(Device, ZolRequestKindTest, testing::ValuesIn(DeviceKinds()));
INSTANTIATE_TEST_SUITE_P(PmmGsm, ZolRequestKindTest, testing::ValuesIn(PmmGsmKinds()));
INSTANTIATE_TEST_SUITE_P(PmmWcdma, ZolRequestKindTest, testing::ValuesIn(PmmWcdmaKinds()));
INSTANTIATE_TEST_SUITE_P(PmmEutran, ZolRequestKindTest, testing::ValuesIn(PmmEutranKinds()));

}  // namespace
}  // namespace zol_test
