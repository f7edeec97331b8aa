#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_antennapowerreduction/antennapowerreduction_idl.h"
#include "kw_radiokit_impl/feature_antennapowerreduction/errors.h"

namespace antennapowerreduction {

constexpr long kReductionCount = 8;
constexpr long kValuesPerBand = 3;
constexpr long kBandCount = 4;
constexpr long kLargestThreshold = 0x1F;
constexpr double kLargestValue = 8.704;  // of a reduction or a compensation, with either sign

// False for NaN.
inline bool IsValidValue(double value) { return std::abs(value) <= kLargestValue; }

inline bool IsChannelOfBand(long channel, long band) {
  static constexpr struct {
    long band, first, last;
  } kChannels[] = {{1, 128, 251}, {2, 0, 124}, {2, 975, 1023}, {3, 512, 885}, {4, 512, 810}};
  return std::ranges::any_of(kChannels, [&](const auto& range) {
    return range.band == band && channel >= range.first && channel <= range.last;
  });
}

class CAntennaPowerReductionValues final
    : public com::Implements<IAntennaPowerReductionValues,
                             CProductApiFeatureLite<CAntennaPowerReductionValues>> {
 public:
  STDMETHODIMP SetValue(long index, double value) override {
    return Guarded("CAntennaPowerReductionValues::SetValue", [&] {
      double& reduction = Reduction(index);
      ThrowIfFalse(IsValidValue(value), kBadReduction);
      reduction = value;
    });
  }

  STDMETHODIMP GetValue(long index, double* value) override {
    return Guarded("CAntennaPowerReductionValues::GetValue", [&] {
      ThrowIfFalse(value, kNullArgument);
      *value = Reduction(index);
    });
  }

 private:
  double& Reduction(long index) {
    ThrowIfFalse(index >= 0 && index < kReductionCount, kBadIndex);
    return reductions_[index];
  }

  std::array<double, kReductionCount> reductions_{};
};

class CAntennaDependentTxChannelCompensationValues final
    : public com::Implements<IAntennaDependentTxChannelCompensationValues,
                             CProductApiFeatureLite<CAntennaDependentTxChannelCompensationValues>> {
 public:
  STDMETHODIMP SetCompensationValue(long band, long index, double value) override {
    return Guarded("CAntennaDependentTxChannelCompensationValues::SetCompensationValue", [&] {
      double& compensation = Compensation(band, index);
      ThrowIfFalse(IsValidValue(value), kBadCompensation);
      compensation = value;
    });
  }

  STDMETHODIMP GetCompensationValue(long band, long index, double* value) override {
    return Guarded("CAntennaDependentTxChannelCompensationValues::GetCompensationValue", [&] {
      ThrowIfFalse(value, kNullArgument);
      *value = Compensation(band, index);
    });
  }

  STDMETHODIMP SetPclTresholdValue(long band, long threshold) override {
    return Guarded("CAntennaDependentTxChannelCompensationValues::SetPclTresholdValue", [&] {
      BandSettings& settings = Settings(band);
      ThrowIfFalse(threshold >= 0 && threshold <= kLargestThreshold, kBadThreshold);
      settings.threshold = threshold;
    });
  }

  STDMETHODIMP GetPclTresholdValue(long band, long* threshold) override {
    return Guarded("CAntennaDependentTxChannelCompensationValues::GetPclTresholdValue", [&] {
      ThrowIfFalse(threshold, kNullArgument);
      *threshold = Settings(band).threshold;
    });
  }

  STDMETHODIMP SetMidChannelNumber(long band, long channel) override {
    return Guarded("CAntennaDependentTxChannelCompensationValues::SetMidChannelNumber", [&] {
      BandSettings& settings = Settings(band);
      ThrowIfFalse(IsChannelOfBand(channel, band), kBadMidChannel);
      settings.midChannel = channel;
    });
  }

  STDMETHODIMP GetMidChannelNumber(long band, long* channel) override {
    return Guarded("CAntennaDependentTxChannelCompensationValues::GetMidChannelNumber", [&] {
      ThrowIfFalse(channel, kNullArgument);
      *channel = Settings(band).midChannel;
    });
  }

 private:
  struct BandSettings {
    long threshold = 0;
    long midChannel = 0;  // written as it is, though only band 2 has this channel
  };

  // Only the position is checked: hosts reach all twelve values through band 1.
  double& Compensation(uint32_t band, uint32_t index) {
    const uint32_t position = (band - kGsmBands.first) * kValuesPerBand + index;
    ThrowIfFalse(position < compensations_.size(), kBadBandOrIndex);
    return compensations_[position];
  }

  BandSettings& Settings(long band) {
    ThrowIfFalse(kGsmBands.Contains(band), kBadBandOrIndex);
    return settings_[band - kGsmBands.first];
  }

  std::array<double, kBandCount * kValuesPerBand> compensations_{};
  std::array<BandSettings, kBandCount> settings_{};
};

}  // namespace antennapowerreduction
