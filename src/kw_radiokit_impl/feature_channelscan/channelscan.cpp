// Tunes the phone's receiver to each channel of a list and measures the power there.

#include "com/error_info.h"
#include "kw_radiokit_impl/feature_channelscan/channels.h"
#include "kw_radiokit_impl/feature_channelscan/receiver.h"

namespace channelscan {
namespace {

struct ChannelRange {
  long system, band, first, last;
};

constexpr ChannelRange kDefaultChannels[] = {
    {kGsmSystem, 1, 128, 251},         // GSM 850
    {kGsmSystem, 2, 975, 1023},        // GSM 900, the extension below channel 0
    {kGsmSystem, 2, 0, 124},           // GSM 900
    {kGsmSystem, 3, 512, 885},         // GSM 1800
    {kGsmSystem, 4, 512, 810},         // GSM 1900
    {kWcdmaSystem, 14, 10562, 10838},  // WCDMA band 1
    {kWcdmaSystem, 15, 9662, 9938},    // band 2
    {kWcdmaSystem, 16, 1162, 1513},    // band 3
    {kWcdmaSystem, 17, 1537, 1738},    // band 4
    {kWcdmaSystem, 18, 4357, 4458},    // band 5
    {kWcdmaSystem, 19, 4387, 4413},    // band 6
    {kWcdmaSystem, 20, 2237, 2563},    // band 7
    {kWcdmaSystem, 21, 2937, 3088},    // band 8
    {kWcdmaSystem, 22, 9237, 9387},    // band 9
};

// The host's objects may claim success and give none.
template <class I>
com::Ptr<I> NonNull(com::Ptr<I> object, Origin origin = Origin::current()) {
  ThrowIfFalse(object, Bare(E_POINTER), origin);
  return object;
}

void AddRange(IChannelScanChannels2& channels, const ChannelRange& range) {
  for (long number = range.first; number <= range.last; ++number) {
    const auto channel = NonNull(CallGetter(channels, &IChannelScanChannels2::CreateChannel));
    ThrowIfFailed(channel->put_System(range.system));
    ThrowIfFailed(channel->put_Band(range.band));
    ThrowIfFailed(channel->put_Channel(number));
    ThrowIfFailed(channels.Add(channel.Get()));
  }
}

// One pass over a list. Hosts rely on the phone being left as the pass left it: in the last radio mode,
// and after a failure still receiving.
class CScan {
 public:
  CScan(CPhoneClient& feature, IProductInformation& product) : feature_(feature), product_(product) {}

  void Run(IChannelScanChannels2& channels) {
    com::ClearErrorInfo();
    if (!CatchFailure([&] { ScanAll(channels); })) return;
    Throw(kScanFailed, {system_, band_, channel_, TakeFailureDescription()});
  }

 private:
  void ScanAll(IChannelScanChannels2& channels) {
    const long radioMode = CallGetter(*PhoneMode(), &IPhoneMode::GetRadioMode);
    phoneSystem_ = radioMode == IPhoneMode::kWcdma ? kWcdmaSystem : kGsmSystem;
    const long count = KW_GET(channels, Count);
    for (long i = 0; i < count; ++i) Scan(*ItemAt(channels, i));  // this list counts from 0
  }

  void Scan(IChannelScanChannel2& item) {
    band_ = KW_GET(item, Band);
    channel_ = KW_GET(item, Channel);
    system_ = KW_GET(item, System);
    if (system_ != phoneSystem_) SwitchSystem();
    if (system_ == kGsmSystem) {
      receiver_.StopGsmRf();
      receiver_.StartGsmRx(channel_, BandNumberToMask(band_));
      ThrowIfFailed(item.put_Power(receiver_.ReadGsmRssi()));
      receiver_.StopGsmRf();
    } else if (system_ == kWcdmaSystem) {
      receiver_.StopWcdmaRf();
      receiver_.StartWcdmaRx(channel_);
      ThrowIfFailed(item.put_Power(receiver_.MeasureWcdmaPower()));
      receiver_.StopWcdmaRf();
    }
  }

  // An item without a system is not measured, but switches to WCDMA all the same.
  void SwitchSystem() {
    constexpr DWORD kSettlingMs = 1000;
    const bool toGsm = system_ == kGsmSystem;
    const auto phoneMode = PhoneMode();
    const long argument = CallGetter(*phoneMode, &IPhoneMode::GetSwitchArgument);
    if (FAILED(phoneMode->SwitchRadioMode(toGsm ? IPhoneMode::kGsm : IPhoneMode::kWcdma, argument))) {
      ThrowIfFailed(feature_.Error(kModeSwitchFailed, {toGsm ? "GSM" : "WCDMA"}));
    }
    Sleep(kSettlingMs);
    phoneSystem_ = system_;
  }

  com::Ptr<IPhoneMode> PhoneMode() {
    return NonNull(CallGetter(product_, &IProductInformation::GetPhoneMode));
  }

  CPhoneClient& feature_;
  IProductInformation& product_;
  CReceiver receiver_{feature_};
  long phoneSystem_ = kGsmSystem;

  // The item last read, which a failure names.
  long system_ = kGsmSystem;
  long band_ = 2;
  long channel_ = 0;
};

}  // namespace

class CChannelScan final
    : public com::Implements<IChannelScan, IChannelScan2, com::EventSource<IChannelScanEvents>,
                             CProductApiFeature<CChannelScan>> {
 public:
  STDMETHODIMP ScanChannels(IChannelScanChannels* channels) override {
    return ScanChannels(com::Query<IChannelScanChannels2>(channels).Get());
  }
  STDMETHODIMP ScanChannels(IChannelScanChannels2* channels) override {
    return Guarded([&] {
      ThrowIfFalse(channels, kBadArgument);
      ISubsystemAccess* subsystem = GetSubsystemAccess();
      com::Ptr<IProductInformation> product;
      ReplaceFailure(kBadArgument, [&] { product = GetService<IProductInformation>(subsystem); });
      CScan(*this, *product).Run(*channels);
    });
  }

  STDMETHODIMP AddDefaultChannels(IChannelScanChannels* channels) override {
    return AddDefaultChannels(com::Query<IChannelScanChannels2>(channels).Get());
  }
  STDMETHODIMP AddDefaultChannels(IChannelScanChannels2* channels) override {
    return Guarded([&] {
      ThrowIfFalse(channels, Bare(kBadArgument));
      for (const ChannelRange& range : kDefaultChannels) AddRange(*channels, range);
    });
  }

  STDMETHODIMP CreateChannelList(IChannelScanChannels** channels) override {
    return CreateObject<CChannelScanChannels>(channels);
  }
  STDMETHODIMP CreateChannelList(IChannelScanChannels2** channels) override {
    return CreateObject<CChannelScanChannels>(channels);
  }
};

KW_CREATABLE(CChannelScan, ChannelScan);

}  // namespace channelscan
