#include "kw_radiokit_impl/feature_channelscan/channelscan_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using namespace testing;
using IChannel = IChannelScanChannel2;
using IList = IChannelScanChannels2;

struct Step {
  const char* request;
  const char* reply;
};

// Band 3, channel 0x0225, power -80.
constexpr Step kGsmSteps[] = {{"F1 0F:", "F1 0F:"},
                              {"F1 11: 00 04 0225 0225 0000 0000 00 00", "F1 11:"},
                              {"F1 0A: 00 00", "F1 0A: EC00"},
                              {"F1 0F:", "F1 0F:"}};
// Channel 0x29CC, power -1.
constexpr Step kWcdmaSteps[] = {{"EE 08: 0000", "EE 1D:"},
                                {"EE 0E: 0001 29CC 0400 0400 0400", "EE 24:"},
                                {"EE 0D: 0000 03 01 0000", "EE 23: 00 03 00 00 00000000 FFC0"},
                                {"EE 08: 0000", "EE 1D:"}};

class ChannelScanTest : public FeatureTest {
 protected:
  com::Ptr<IChannel> Add(long system, long band, long number) {
    const auto channel = Get(list, &IList::CreateChannel);
    channel->put_System(system);
    channel->put_Band(band);
    channel->put_Channel(number);
    EXPECT_OK(list->Add(channel.Get()));
    return channel;
  }
  com::Ptr<IChannel> AddGsm() { return Add(1, 3, 0x0225); }
  com::Ptr<IChannel> AddWcdma() { return Add(2, 14, 0x29CC); }

  void Script(std::span<const Step> steps) {
    for (const Step& step : steps) phone.Expect(step.request).Reply(step.reply);
  }

  // The step at `index` gets `reply`, and must be the last. Gives the scan's description.
  std::string FailAt(std::span<const Step> steps, size_t index, const char* reply, HRESULT code) {
    host.ClearLog();
    Script(steps.first(index));
    sim::Exchange& failing = phone.Expect(steps[index].request);
    if (reply) failing.Reply(reply);
    EXPECT_HR(feature->ScanChannels(list.Get()), 0x84050801);
    EXPECT_THAT(host.LoggedErrors(), IsSupersetOf({code, HRESULT(0x84050801)}));
    return ErrorDescription();
  }

  com::Ptr<IChannelScan2> feature = Create<IChannelScan2, ChannelScan>();
  com::Ptr<IList> list = Get(feature, &IChannelScan2::CreateChannelList);
};

TEST_F(ChannelScanTest, MeasuresEachChannelAndSwitchesOnlyWhenTheSystemChanges) {
  const com::Ptr<IChannel> channels[] = {AddGsm(), AddWcdma(), AddWcdma()};
  Script(kGsmSteps);
  Script(kWcdmaSteps);
  Script(kWcdmaSteps);
  const ULONGLONG start = GetTickCount64();
  EXPECT_OK(As<IChannelScan>(feature)->ScanChannels(As<IChannelScanChannels>(list).Get()));
  EXPECT_GE(GetTickCount64() - start, 950u);
  EXPECT_THAT(host.ModeSwitches(), ElementsAre(sim::ModeSwitch{3, sim::Host::kSwitchArgument}));
  EXPECT_EQ(Get(channels[0], &IChannel::get_Power), -80.0);
  EXPECT_EQ(Get(channels[2], &IChannel::get_Power), -1.0);
}

TEST_F(ChannelScanTest, SkipsAChannelWithoutASystem) {
  Add(0, 1, 1);
  EXPECT_OK(feature->ScanChannels(list.Get()));
  EXPECT_EQ(host.RadioMode(), 3);
}

TEST_F(ChannelScanTest, AFailedGsmStepEndsTheScanAndIsNamed) {
  const auto channel = AddGsm();
  EXPECT_THAT(FailAt(kGsmSteps, 0, nullptr, 0x84050802), HasSubstr("system 1, band 3, channel 549"));
  EXPECT_THAT(FailAt(kGsmSteps, 1, "F1 F0: 17 00", 0x84050804), HasSubstr("not authenticated"));
  FailAt(kGsmSteps, 2, "F1 0A:", 0x84050803);
  EXPECT_EQ(Get(channel, &IChannel::get_Power), 0.0);

  channel->put_Band(22);  // its bit lies beyond the request's field
  Script(std::span(kGsmSteps).first(1));
  EXPECT_HR(feature->ScanChannels(list.Get()), 0x84050801);
}

TEST_F(ChannelScanTest, AFailedWcdmaStepEndsTheScanAndIsNamed) {
  host.SetRadioMode(3);
  AddWcdma();
  const std::tuple<size_t, const char*, HRESULT, const char*> kCases[] = {
      {0, "EE 1E:", 0x84050805, "Invalid message ID"},
      {1, "EE F0: 17 00", 0x84050806, "not authenticated"},
      {1, "EE F0: 01 0E 00 00 0000", 0x84050806, "refused"},
      {2, "EE 24: 00 03 00 00 00000000 FFC0", 0x84050807, "invalid response message ID."},
      {2, "EE 23: 00 02 00 01 00000000 FFC0", 0x84050807, "invalid power measurement selection."},
      {2, "EE 23: 00 03 00 01 00000000 FFC0", 0x84050807, "test failed."},
      {2, "EE 23: 00 03 00 00 00000000 FF", 0x84050807, "too short"},
  };
  for (const auto& [index, reply, code, text] : kCases) {
    EXPECT_THAT(FailAt(kWcdmaSteps, index, reply, code), HasSubstr(text));
  }
}

TEST_F(ChannelScanTest, FailsWithTheHost) {
  host.SetRadioMode(3);
  AddGsm();
  host.FailOnce(sim::HostCall::kGetProductInformation);
  EXPECT_HR(feature->ScanChannels(list.Get()), 0x84050800);
  host.FailOnce(sim::HostCall::kGetPhoneMode, S_OK);
  EXPECT_HR(feature->ScanChannels(list.Get()), 0x84050801);
  host.FailOnce(sim::HostCall::kSwitchRadioMode);
  EXPECT_HR(feature->ScanChannels(list.Get()), 0x84050801);
  EXPECT_THAT(ErrorDescription(), HasSubstr("switched to GSM"));
  EXPECT_THAT(host.ModeSwitches(), ElementsAre(sim::ModeSwitch{1, sim::Host::kSwitchArgument}));
}

TEST_F(ChannelScanTest, AnUnreadableItemIsNotMeasuredAsThePreviousOne) {
  const auto measured = AddGsm();
  list->Add(Foreign<IChannel>().Get());
  Script(kGsmSteps);
  EXPECT_HR(feature->ScanChannels(list.Get()), 0x84050801);
  EXPECT_EQ(Get(measured, &IChannel::get_Power), -80.0);
}

TEST_F(ChannelScanTest, AddsTheDefaultChannels) {
  EXPECT_OK(feature->AddDefaultChannels(list.Get()));
  std::vector<std::array<long, 4>> runs;  // system, band, first, last
  for (const auto& channel : ItemsOf(list, 0)) {
    const long number = Get(channel, &IChannel::get_Channel);
    if (runs.empty() || runs.back()[3] + 1 != number) {
      runs.push_back({Get(channel, &IChannel::get_System), Get(channel, &IChannel::get_Band), number});
    }
    runs.back()[3] = number;
  }
  const decltype(runs) kExpected = {{1, 1, 128, 251},    {1, 2, 975, 1023},   {1, 2, 0, 124},
                                    {1, 3, 512, 885},    {1, 4, 512, 810},    {2, 14, 10562, 10838},
                                    {2, 15, 9662, 9938}, {2, 16, 1162, 1513}, {2, 17, 1537, 1738},
                                    {2, 18, 4357, 4458}, {2, 19, 4387, 4413}, {2, 20, 2237, 2563},
                                    {2, 21, 2937, 3088}, {2, 22, 9237, 9387}};
  EXPECT_EQ(runs, kExpected);
  EXPECT_EQ(Get(list, &IList::get_Count), 2838);

  EXPECT_HR(feature->AddDefaultChannels(Foreign<IList>(E_ACCESSDENIED).Get()), E_ACCESSDENIED);
}

TEST_F(ChannelScanTest, TheFirstInterfaceTranslatesBands) {
  const auto channel = Get(list, &IList::CreateChannel);
  const auto first = As<IChannelScanChannel>(channel);
  EXPECT_EQ(Get(first, &IChannelScanChannel::get_Band), 0);
  for (const auto& [stored, shown] : {std::pair{4, 4}, {5, 6}, {6, 5}, {13, 7}, {14, 6}, {15, 5}, {16, 0}}) {
    channel->put_Band(stored);
    EXPECT_EQ(Get(first, &IChannelScanChannel::get_Band), shown) << stored;
  }
  EXPECT_OK(PutByName(channel.As<IDispatch>(), L"Band", {5L}).result);
  EXPECT_HR(first->put_Band(7), E_FAIL);
  EXPECT_EQ(Get(channel, &IChannel::get_Band), 6);
  EXPECT_HR(first->put_System(3), E_FAIL);
}

TEST_F(ChannelScanTest, RefusesUnusableListsChannelsAndIndices) {
  const auto first = As<IChannelScan>(feature);
  EXPECT_HR(feature->ScanChannels(nullptr), 0x84050800);
  EXPECT_HR(first->ScanChannels(Foreign<IChannelScanChannels>().Get()), 0x84050800);
  EXPECT_HR(first->AddDefaultChannels(nullptr), 0x84050800);
  EXPECT_HR(As<IChannelScanChannels>(list)->Add(Foreign<IChannelScanChannel>().Get()), 0x84050800);
  AddGsm();
  com::Ptr<IChannel> channel;
  for (const long index : {-1, 1}) EXPECT_HR(list->get_Item(index, channel.Put()), 0x84050800);
  EXPECT_HR(list->get_Item(1, nullptr), 0x84050800);
  EXPECT_HR(list->get_Item(0, nullptr), E_POINTER);
}

}  // namespace
