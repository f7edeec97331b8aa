#include "kw_radiokit_impl/feature_dspconfigurationaccess/dspconfigurationaccess_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::ElementsAre;
using Values = std::vector<double>;

constexpr char kVersionQuery[] = "EC F0: 12 00";
constexpr char kWritten[] = "EC 1A: 000000 00";

// A kind with values that tell all of its properties apart, and the item that stands for them.
struct KindCase {
  long id;
  IID iid;
  size_t bandAt;  // which property is BandNumber; 0 for none
  Values defaults;
  Values values;
  const char* item;
};

// clang-format off
const KindCase kKinds[] = {
    {21, __uuidof(IWcdmaMaxPowerLimit), 1, {0, 0},
     {45, 24}, "001D 0010 00000005 80000000 00C0 0000"},
    {35, __uuidof(IGsmCoverStatePowerLimit), 2, {1, 0, 0, 0},
     {1, 3, -0.25, -2}, "002B 0010 0005 0001 00000004 F000 FFFE"},
    {43, __uuidof(IWcdmaCoverStatePowerLimit), 2, {1, 0, 0},
     {1, 18, 21.5}, "002B 0010 0005 0002 00000010 00AC 0000"},
    {45, __uuidof(IGsmPaBiasValues), 1, {0, 0, 0, 0, 0, 0, 0},
     {4, -1, 3, 4, 5, -6, 0.25}, "002D 0018 00000005 00000008 00 01 0003 0004 0005 FFFA 4000"},
    {124, __uuidof(IGsmEdgeTxp2PowerLevels), 0, {41.5, 41.5, 38.5, 38.5, 41.5, 41.5, 38.5, 38.5, 0},
     {1, 2, 3, 4, 5, 6, 7, 8, 9}, "007C 0018 0005 0009 0080 00C0 0100 0040 0180 01C0 0200 0140"},
    {125, __uuidof(IWcdmaTxp2PowerLevels), 0, Values(9, 24),
     {1, 2, 3, 4, 5, 6, 7, 8, 9}, "007D 0018 0005 0008 0010 0018 0020 0028 0030 0038 0040 0048"},
    {127, __uuidof(IGsmTxPowerLoopLimits), 0, {5, -5, 5, -5, 5, -5, 5, -5},
     {1, -2, 3, 4, 5, 6, 7, 8}, "007F 0018 00000005 0018 0020 0028 0030 0038 0040 0008 FFF0"},
    {173, __uuidof(IWcdmaGainStepLimits), 0, {1, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5},
     {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "00AD 001C 00000005 0000 0010 0018 0020 0028 0030 0038 0040 0048 0050"},
    {178, __uuidof(IGsmPaTempCompensationScalers), 0, Values(4, 255),
     {1, 2, 3, -4}, "00B2 0010 00000005 0080 00C0 FF00 0040"},
    {189, __uuidof(IGsmVbatRfPowerReductionValues), 1, {1, 0, 0, 0, 0},
     {2, 2, 3, -4, 5}, "00BD 0014 00000002 0200 0300 FC00 1400 00000000"},
};
// clang-format on

// An item's properties by name, through the interface of a kind.
class Properties {
 public:
  Properties(IUnknown* item, const KindCase& kind) : kind_(kind) {
    Require(item->QueryInterface(kind.iid, face_.PutVoid()), "the query for the kind");
  }

  Values Get() const {
    Values values;
    for (size_t n = 1; n <= kind_.values.size(); ++n) {
      Invoked got = CallByName(face_, Name(n));
      EXPECT_OK(got.result);
      EXPECT_OK(VariantChangeType(&got.value, &got.value, 0, VT_R8));
      values.push_back(got.value.dblVal);
    }
    return values;
  }

  HRESULT Put(size_t n, double value) const { return PutByName(face_, Name(n), {value}).result; }
  Invoked Call(const wchar_t* name) const { return CallByName(face_, name); }

 private:
  std::wstring Name(size_t n) const {
    return n == kind_.bandAt ? L"BandNumber" : L"Property" + std::to_wstring(n);
  }

  const KindCase& kind_;
  com::Ptr<IDispatch> face_;
};

class DspConfigurationTest : public FeatureTest {
 protected:
  DspConfigurationTest() { SetVersion(0, 28); }

  void SetVersion(int major, int minor) {
    phone.Always(kVersionQuery).Reply("EC F0: 13" + sim::U8(major) + sim::U8(minor) + "000000");
  }

  template <class I = IDspConfiguration2>
  com::Ptr<I> Item(long id) {
    return As<I>(Get(feature, &IDspConfigurationAccess2::CreateConfiguration2, id));
  }

  void ExpectRead(long wireId, size_t count, const std::string& items) {
    phone.Expect("EC 1B: 0001" + sim::Be16(wireId)).Reply("EC 1C: 000000 00" + sim::Be16(count) + items);
  }

  HRESULT ReadOne(long id) { return feature->ReadConfiguration(id, one.Put()); }
  HRESULT ReadSet(long id) {
    return As<IDspConfigurationAccess2>(feature)->ReadConfigurations(id, set.Put());
  }

  HRESULT WriteSet(const std::vector<com::Ptr<IDspConfiguration2>>& items) {
    const auto collection = Get(feature, &IDspConfigurationAccess2::CreateConfigurationCollection);
    for (const auto& item : items) EXPECT_OK(collection->Add(item.Get()));
    return As<IDspConfigurationAccess2>(feature)->WriteConfigurations(collection.Get());
  }

  com::Ptr<IDspConfigurationAccess> feature = Create<IDspConfigurationAccess, DspConfigurationAccess>();
  com::Ptr<IDspConfiguration> one;
  com::Ptr<IDspConfigurationCollection> set;
};

TEST_F(DspConfigurationTest, WritesEveryKind) {
  std::vector<com::Ptr<IDspConfiguration2>> items;
  std::string bytes;
  for (const KindCase& kind : kKinds) {
    SCOPED_TRACE(kind.id);
    const auto item = items.emplace_back(Item(kind.id));
    const Properties properties(item.Get(), kind);
    EXPECT_EQ(properties.Get(), kind.defaults);
    for (size_t n = 1; n <= kind.values.size(); ++n) EXPECT_OK(properties.Put(n, kind.values[n - 1]));
    bytes += kind.item;

    const bool needsSet = kind.id >= 173;
    if (!needsSet) phone.Expect("EC 19: 0001" + std::string(kind.item)).Reply(kWritten);
    EXPECT_HR(feature->WriteConfiguration(item.Get()), needsSet ? 0x84050B02 : S_OK);
  }
  phone.Expect("EC 19: 000A" + bytes).Reply(kWritten);
  EXPECT_OK(WriteSet(items));
  phone.Expect("EC 19: 0000").Reply(kWritten);
  EXPECT_OK(WriteSet({}));
}

TEST_F(DspConfigurationTest, ReadsEveryKind) {
  for (const KindCase& kind : kKinds) {
    SCOPED_TRACE(kind.id);
    const long wireId = sim::Hex(kind.item)[1];
    const bool readable = kind.id != 124 && kind.id != 125;
    ExpectRead(wireId, 2, kind.item);  // nothing after the first item matters
    EXPECT_HR(ReadOne(kind.id), readable && kind.id < 173 ? S_OK : 0x84050B02);
    if (one) {
      EXPECT_EQ(Properties(one.Get(), kind).Get(), kind.values);
    }

    ExpectRead(wireId, 2, std::string(kind.item) + kind.item);
    ASSERT_HR(ReadSet(kind.id), readable ? S_OK : 0x84050B02);
    if (!readable) continue;
    const auto second = ItemsOf(set).at(1);
    EXPECT_EQ(Properties(second.Get(), kind).Get(), kind.values);
    EXPECT_EQ(Get(second, &IDspConfiguration::get_ConfigurationId), kind.id);
    EXPECT_EQ(Get(second, &IDspConfiguration2::get_State), kind.id == 189 ? 0 : 4);
  }
}

TEST_F(DspConfigurationTest, TheReplyDecidesKindAndState) {
  ExpectRead(43, 7,
             "002B 0000 0000 0002 00000003 0000 0000  002B FFFF 0002 0001 00000003 0000 0000"
             "00BD 0010 00000008 00*8  00BD 0014 00000008 00*12 "
             "002D 0018 00000004 00000001 00 02 00*8 8000  00AD 001C 00000003 0100 00*18 "
             "00BD 0014 00000008 00*8");
  ASSERT_OK(ReadSet(35));
  const auto items = Enumerate<IDspConfiguration2>(set);
  std::vector<long> ids, states;
  for (const auto& item : items) {
    ids.push_back(Get(item, &IDspConfiguration::get_ConfigurationId));
    states.push_back(Get(item, &IDspConfiguration2::get_State));
  }
  ASSERT_THAT(ids, ElementsAre(43, 35, 189, 189, 45, 173, 189));
  EXPECT_THAT(states, ElementsAre(0, 2, 0, 0, 3, 1, 0));
  EXPECT_EQ(Get(items[0], &IWcdmaCoverStatePowerLimit::get_BandNumber), 14);
  EXPECT_EQ(Get(items[1], &IGsmCoverStatePowerLimit::get_BandNumber), 1);
  EXPECT_EQ(Get(items[4], &IGsmPaBiasValues::get_Property2), VARIANT_FALSE);
  EXPECT_EQ(Get(items[4], &IGsmPaBiasValues::get_Property7), -0.5);
  EXPECT_EQ(Get(items[5], &IWcdmaGainStepLimits::get_Property1), 1);
}

TEST_F(DspConfigurationTest, OlderPhonesGetTheBasicPowerLimit) {
  SetVersion(0, 27);
  const auto limit = Item<IWcdmaMaxPowerLimit>(21);
  limit->put_Property2(-0.0625);
  const std::tuple<long, int, long> kBands[] = {{14, 2, 5}, {5, 2, 5}, {15, 1, 6}, {7, 3, 7}, {16, 0, 0}};
  for (const auto& [band, code, readBack] : kBands) {
    const std::string item = "0015 000C 00000005" + sim::Be16(code) + "FFFF";
    limit->put_BandNumber(band);
    phone.Expect("EC 19: 0001" + item).Reply(kWritten);
    EXPECT_OK(feature->WriteConfiguration(limit.Get()));

    ExpectRead(21, 2, item + item);
    ASSERT_HR(ReadSet(21), code ? S_OK : 0x84050B03);
    if (!set) continue;
    EXPECT_EQ(Get(ItemsOf(set).at(1), &IWcdmaMaxPowerLimit::get_BandNumber), readBack);
    EXPECT_EQ(Get(ItemsOf(set).at(1), &IWcdmaMaxPowerLimit::get_Property2), -0.125);
  }
  SetVersion(1, 0);
  phone.Expect("EC 19: 0001 001D 0010 00000005 00000004 FFFF 0000").Reply(kWritten);
  EXPECT_OK(feature->WriteConfiguration(limit.Get()));
}

TEST_F(DspConfigurationTest, SupportedBandsAreAMaskOfNewerPhones) {
  const auto bands = Item<IWcdmaSupportedBands>(30);
  bands->AddBand(9);
  bands->ClearBands();
  for (const long band : {5, 1, 2, 5, 0, 33}) bands->AddBand(band);
  EXPECT_EQ(Get(bands, &IWcdmaSupportedBands::get_BandCount), 6);
  phone.Expect("EC 19: 0001 001E 000C 00000005 00000013").Reply(kWritten);
  EXPECT_OK(feature->WriteConfiguration(bands.Get()));

  ExpectRead(30, 2, "001E 000C 00000005 00000000  001E 000C 00000005 80000001");
  ASSERT_OK(ReadSet(30));
  const auto read = As<IWcdmaSupportedBands>(ItemsOf(set).at(1));
  EXPECT_EQ(Get(read, &IWcdmaSupportedBands::get_Band, 0), 1);
  EXPECT_EQ(Get(read, &IWcdmaSupportedBands::get_Band, 1), 32);
  EXPECT_HR(read->get_Band(2, nullptr), 0x84050B08);
  EXPECT_HR(read->get_Band(-1, nullptr), 0x84050B08);
  EXPECT_HR(read->get_Band(1, nullptr), 0x84050B00);

  SetVersion(0, 27);
  EXPECT_HR(feature->WriteConfiguration(bands.Get()), 0x84050B07);
  ExpectRead(30, 1, "001E 000C 00000005 00000001");
  EXPECT_HR(ReadOne(30), 0x84050B07);
}

TEST_F(DspConfigurationTest, AKindsInterfaceWorksOnlyOnItsOwnKind) {
  const auto raw = Item(0);
  for (const KindCase& kind : kKinds) {
    const Properties properties(raw.Get(), kind);
    EXPECT_HR(properties.Put(1, 1), 0x84050B06) << kind.id;
    EXPECT_HR(properties.Call(kind.bandAt ? L"BandNumber" : L"Property1").result, 0x84050B06) << kind.id;
    EXPECT_HR(properties.Call(L"State").result, kind.id == 189 ? DISP_E_UNKNOWNNAME : 0x84050B06) << kind.id;
    EXPECT_OK(As<ISupportErrorInfo>(raw)->InterfaceSupportsErrorInfo(kind.iid));
  }
  const auto bands = Item<IWcdmaSupportedBands>(43);
  long id = 0;
  EXPECT_HR(bands->get_ConfigurationId(&id), 0x84050B06);
  EXPECT_EQ(id, 43);
  EXPECT_HR(bands->get_ConfigurationId(nullptr), 0x84050B00);
  EXPECT_HR(bands->get_Band(0, nullptr), 0x84050B06);
  EXPECT_HR(bands->AddBand(1), 0x84050B06);
  EXPECT_HR(bands->ClearBands(), 0x84050B06);
}

TEST_F(DspConfigurationTest, TwoPutsLookAtTheirValue) {
  const auto reduction = Item<IGsmVbatRfPowerReductionValues>(189);
  EXPECT_OK(reduction->put_BandNumber(4));
  for (const long band : {0, 5}) EXPECT_HR(reduction->put_BandNumber(band), 0x84050B03);
  EXPECT_EQ(Get(reduction, &IGsmVbatRfPowerReductionValues::get_BandNumber), 4);

  const auto bias = Item<IGsmPaBiasValues>(45);
  EXPECT_OK(bias->put_Property2(1));
  EXPECT_EQ(Get(bias, &IGsmPaBiasValues::get_Property2), VARIANT_FALSE);
}

TEST_F(DspConfigurationTest, JudgesTheReplies) {
  const std::string item = " 001E 000C 00000005 00000001";
  const std::pair<std::string, HRESULT> kReads[] = {
      {"EC 1C: 010101 03 0001" + item, S_OK},
      {"EC 1C: 000000 01 0001" + item, 0x84050B05},
      {"EC 1C: 000000 02", 0x84050B01},
      {"EC 1A: 000000 00 0001" + item, 0x84050B05},
      {"EC 1C: 000000 00 0000" + item, 0x84050B05},
      {"EC 1C: 000000 00 0002" + item, 0x84050B05},
      {"EC 1C: 000000 00 0001 001E 000C 00000005 000000", 0x84050B05},
      {"EC 1C: 000000 00 0001 002B 0010 0005", 0x84050B05},
      {"EC 1C: 000000 00 00", 0x84050B05},
      {"EC 1C:", 0x84050B05},
      {"EC 1C: 000000 00 0002" + item + "0000 0004", 0x84050B02},
      {"EC 1C: 000000 00 0001 002B 0010 0005 0003 00*8", 0x84050B03},
      {"EC F0: 17 00", 0x8403002E},
  };
  for (const auto& [reply, code] : kReads) {
    phone.Expect("EC 1B: 0001 0000").Reply(reply);
    EXPECT_HR(ReadSet(0), code) << reply;
    EXPECT_EQ(bool(set), code == S_OK);
    if (code != HRESULT(0x84050B05)) continue;
    EXPECT_THAT(ErrorDescription(), testing::ContainsRegex("Request: .*,1b,00,01,00,00 Reply: \\w\\w,"))
        << reply;
  }

  const std::pair<const char*, HRESULT> kWrites[] = {
      {"EC 1A: 010101 03", S_OK},    {"EC 1A: 000000 01", 0x84050B04}, {"EC 1A: 000000 02", 0x84050B01},
      {"EC 1A: 000000", 0x84050B04}, {"EC 1C: 000000 00", 0x84050B04}, {"EC F0: 17 00", 0x8403002E}};
  for (const auto& [reply, code] : kWrites) {
    phone.Expect("EC 19: 0000").Reply(reply);
    EXPECT_HR(WriteSet({}), code) << reply;
  }
}

TEST_F(DspConfigurationTest, BadArgumentsSendNothing) {
  for (const long id : {-1, 29, 190}) {
    EXPECT_HR(ReadOne(id), 0x84050B02);
    EXPECT_HR(feature->CreateConfiguration(id, one.Put()), 0x84050B02);
  }
  EXPECT_HR(feature->ReadConfiguration(21, nullptr), E_POINTER);
  EXPECT_HR(feature->WriteConfiguration(nullptr), 0x84050B00);
  EXPECT_HR(As<IDspConfigurationAccess2>(feature)->WriteConfigurations(nullptr), 0x84050B00);
  EXPECT_TRUE(phone.Sent().empty());
}

TEST_F(DspConfigurationTest, OneBadItemKeepsTheWholeSetFromBeingWritten) {
  const auto good = Item(21);
  const auto scalers = Item<IGsmPaTempCompensationScalers>(178);
  scalers->put_Property1(1), scalers->put_Property2(1), scalers->put_Property4(1);
  EXPECT_HR(WriteSet({good, scalers}), 0x84050B09);
  EXPECT_HR(WriteSet({good, Item(0)}), 0x84050B02);
  EXPECT_HR(WriteSet({good, nullptr}), E_NOINTERFACE);
  EXPECT_HR(WriteSet({good, Foreign<IDspConfiguration2>(S_OK)}), E_NOINTERFACE);
  EXPECT_HR(WriteSet(std::vector(0x1000, good)), E_INVALIDARG);

  phone.Expect(kVersionQuery);
  EXPECT_HR(WriteSet({good}), sim::kTimedOut);
  EXPECT_EQ(phone.Sent().size(), 6u);  // the version queries
}

}  // namespace
