#include "kw_radiokit_impl/feature_haltxcontrol/haltxcontrol_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kAccepted[] = "EC 28: 00 00";

// Sets BandNumber, Property2, Property3 ... by name, as a script would.
void PutAll(const auto& object, const std::vector<com::Variant>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    const std::wstring name = i == 0 ? L"BandNumber" : L"Property" + std::to_wstring(i + 1);
    EXPECT_OK(PutByName(object, name.c_str(), {values[i]}).result);
  }
}

class HalTxControlTest : public FeatureTest {
 protected:
  com::Ptr<IHalTxControl> feature = Create<IHalTxControl, HalTxControl>();
  com::Ptr<IGsmTxControlParameter> gsm = Get(feature, &IHalTxControl::CreateGsmTxControlParameter);
  com::Ptr<IWcdmaTxControlParameter> wcdma = Get(feature, &IHalTxControl::CreateWcdmaTxControlParameter);
};

TEST_F(HalTxControlTest, SendsGsmSettings) {
  PutAll(gsm, {3L, 0x10203L, 0x104L, 4L, 2.0, 0x0A0B0C0DL, 7L, 8L, 9L, 1L, 0x1112L, -1.5});
  phone.Expect("EC 27: 0001 0072 0018  00000004 0203 04 04 00000800 07 08 09 01 FE80 0000").Reply(kAccepted);
  EXPECT_OK(feature->GsmTxControl(gsm.Get()));

  PutAll(gsm, {5L, 0L, 0L, 2L, 2.0, 0x0A0B0C0DL, 0L, 0L, 0L, 0L});
  phone.Expect("EC 27: 0001 0072 0018  00000000 0000 00 02 0A0B0C0D 00 00 00 00 1112 0000").Reply(kAccepted);
  EXPECT_OK(feature->GsmTxControl(gsm.Get()));
  EXPECT_THAT(phone.ReceiveTimeouts(), ElementsAre(5000, 5000));
}

TEST_F(HalTxControlTest, SelectorsSelectAsWholeValues) {
  gsm->put_Property4(0x104);
  gsm->put_Property5(2.0);
  gsm->put_Property10(0);
  phone.Expect("EC 27: 0001 0072 0018  00000001 0000 08 04 00000000 00*8").Reply(kAccepted);
  EXPECT_OK(feature->GsmTxControl(gsm.Get()));

  gsm->put_Property10(0x100);
  EXPECT_HR(feature->GsmTxControl(gsm.Get()), 0x84052051);
}

TEST_F(HalTxControlTest, SendsWcdmaSettings) {
  phone.Expect("EC 27: 0001 0074 0034  00000001 00*44").Reply(kAccepted);
  EXPECT_OK(feature->WcdmaTxControl(wcdma.Get()));

  PutAll(wcdma, {29L,     0x0203L, 0.5,     4L,      -1.0,        6L,      7L,      8L,
                 9L,      10L,     11L,     12L,     13L,         14L,     0x1501L, 0x1601L,
                 0x1701L, 0x1801L, 0x1901L, 0x2001L, 0x21010203L, 0x2201L, 0x2301L, 0x24L});
  phone
      .Expect(
          "EC 27: 0001 0074 0034  00008000 0203 0080 04 000000 FFFFFC00 07 08 09 0A 0B 0C 0D 0E"
          " 1501 1601 1701 1801 1901 2001 21010203 2201 2301 24 000000")
      .Reply(kAccepted);
  EXPECT_OK(feature->WcdmaTxControl(wcdma.Get()));
}

TEST_F(HalTxControlTest, JudgesTheReply) {
  const std::pair<const char*, HRESULT> kCases[] = {
      {"EC 28: 00 02", 0x84052054}, {"EC 28: 00 03", 0x84052055}, {"EC 28: 00 04", 0x84052056},
      {"EC 28: 00 05", 0x84052057}, {"EC 28: 00 FF", 0x84052058}, {"EC 28: 00 01", 0x84052059},
      {"EC 28: 00", 0x84052052},    {"EC 2A: 00 00", 0x84052053}, {"EC F0: 17 00", 0x84052053},
  };
  for (const auto& [reply, code] : kCases) {
    phone.Expect("EC 27: ...").Reply(reply);
    EXPECT_HR(feature->WcdmaTxControl(wcdma.Get()), code) << reply;
    EXPECT_THAT(ErrorDescription(), HasSubstr("Radiokit: TX control: "));
  }
}

TEST_F(HalTxControlTest, StopsWhateverTheReplyHolds) {
  phone.Expect("EC 29: 0000").Reply("EC 2A: 00 FF");
  EXPECT_OK(feature->RfStop());
  phone.Expect("EC 29: 0000").Reply("EC 2A:").CutTo(9);
  EXPECT_HR(feature->RfStop(), 0x84052052);
  phone.Expect("EC 29: 0000");
  EXPECT_HR(feature->RfStop(), sim::kTimedOut);
}

TEST_F(HalTxControlTest, ReplyErrorShowsServerAndFramesAndIsLogged) {
  phone.Expect("EC 29: 0000").Reply("EC 77: AB");
  EXPECT_HR(feature->RfStop(), 0x84052053);
  EXPECT_THAT(ErrorDescription(),
              testing::ContainsRegex("the \\w+.* Request: 00,00,10,ec,00,06,.*,29,00,00 Reply: .*,77,ab$"));
  EXPECT_THAT(host.LoggedErrors(), ElementsAre(0x84052053));
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit), testing::Contains("CHalTxControl::RfStop"));
}

TEST_F(HalTxControlTest, BadArgumentsSendNothing) {
  EXPECT_HR(feature->GsmTxControl(gsm.Get()), 0x84052051);
  EXPECT_HR(feature->GsmTxControl(nullptr), 0x84052050);
  EXPECT_HR(feature->WcdmaTxControl(Foreign<IWcdmaTxControlParameter>(E_ACCESSDENIED).Get()), E_ACCESSDENIED);
  EXPECT_HR(feature->CreateGsmTxControlParameter(nullptr), E_POINTER);
  EXPECT_HR(wcdma->get_Property3(nullptr), 0x84052050);
}

}  // namespace
