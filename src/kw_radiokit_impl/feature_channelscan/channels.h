#pragma once

// The channels to scan, and their list.

#include <vector>

#include "com/event_source.h"
#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_channelscan/channelscan_idl.h"
#include "kw_radiokit_impl/feature_channelscan/errors.h"

namespace channelscan {

constexpr PropertyRules kPropertyRules{.outOfRange = Bare(E_FAIL)};

// The band as the second interface has it: the number that is stored.
class CStoredBand : public com::Dual<IChannelScanChannel2> {
 public:
  KW_PROPERTY(long, Band, 7);
};

// The band as the first interface has it. Its hosts rely on 5 and 6 being swapped.
class CTranslatedBand : public com::Dual<IChannelScanChannel> {
 public:
  STDMETHODIMP get_Band(long* band) final {
    static constexpr ValueMap kFromStored{
        {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {14, 6}, {6, 5}, {15, 5}, {13, 7}}, 0};
    return property::Get(kPropertyRules, band, kFromStored[StoredBand()]);
  }

  STDMETHODIMP put_Band(long band) final {
    static constexpr ValueMap kToStored{{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 5}}, 0};
    return property::Put(kPropertyRules, StoredBand(), kToStored[band], AtLeast(1));
  }

 private:
  virtual long& StoredBand() = 0;
};

class CChannelScanChannel final : public com::Implements<CTranslatedBand, CStoredBand, com::EmptyEventSource,
                                                         CProductApiFeatureLite<CChannelScanChannel>> {
 public:
  KW_PROPERTY(long, System, 0, InRange(kGsmSystem, kWcdmaSystem));
  KW_PROPERTY(long, Channel, 0);
  KW_PROPERTY(double, Power, 0.0);

 private:
  long& StoredBand() override { return Band; }
};

// Hosts rely on its counting from 0, unlike every other collection.
class CChannelScanChannels final
    : public com::Implements<IChannelScanChannels, IChannelScanChannels2, com::EmptyEventSource,
                             CProductApiFeatureLite<CChannelScanChannels>> {
 public:
  STDMETHODIMP Add(IChannelScanChannel* channel) override {
    return Add(com::Query<IChannelScanChannel2>(channel).Get());
  }
  STDMETHODIMP Add(IChannelScanChannel2* channel) override {
    return Guarded([&] {
      ThrowIfFalse(channel, kBadArgument);
      channels_.emplace_back(channel);
    });
  }

  STDMETHODIMP get_Count(long* count) override { return property::Get(kPropertyRules, count, Count()); }

  STDMETHODIMP get_Item(long index, IChannelScanChannel** channel) override {
    return GetItem(index, channel);
  }
  STDMETHODIMP get_Item(long index, IChannelScanChannel2** channel) override {
    return GetItem(index, channel);
  }

  STDMETHODIMP CreateChannel(IChannelScanChannel** channel) override {
    return CreateObject<CChannelScanChannel>(channel);
  }
  STDMETHODIMP CreateChannel(IChannelScanChannel2** channel) override {
    return CreateObject<CChannelScanChannel>(channel);
  }

 private:
  long Count() const { return static_cast<long>(channels_.size()); }

  HRESULT GetItem(long index, auto** channel) {
    return Guarded([&] {
      if (channel) *channel = nullptr;
      ThrowIfFalse(index >= 0 && index < Count(), kBadArgument);
      HandOut(channels_[index], channel);
    });
  }

  std::vector<com::Ptr<IChannelScanChannel2>> channels_;
};

}  // namespace channelscan
