#pragma once

// One object stands for every kind of item. It answers all kinds' interfaces, each by a shim that holds that
// kind's values and refuses access while the object is of another kind.

#include <vector>

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_dspconfigurationaccess/dspconfigurationaccess_idl.h"
#include "kw_radiokit_impl/feature_dspconfigurationaccess/errors.h"

namespace dspconfiguration {

// The configuration ids that hosts use. Two of them differ on the wire.
enum Kind : long {
  kRaw = 0,
  kWcdmaMaxPowerLimit = 21,
  kWcdmaSupportedBands = 30,
  kGsmCoverStatePowerLimit = 35,
  kWcdmaCoverStatePowerLimit = 43,
  kGsmPaBiasValues = 45,
  kGsmEdgeTxp2PowerLevels = 124,
  kWcdmaTxp2PowerLevels = 125,
  kGsmTxPowerLoopLimits = 127,
  kWcdmaGainStepLimits = 173,
  kGsmPaTempCompensationScalers = 178,
  kGsmVbatRfPowerReductionValues = 189,
};

constexpr PropertyRules kPropertyRules{.nullPointer = Reported(kNullArgument),
                                       .outOfRange = Reported(kBadValue),
                                       .badIndex = Reported(kBadBandIndex)};

// What the shims of one object share.
struct ItemIdentity {
  Kind kind;
  long state = 0;
};

template <class I>
class CShim : public com::Dual<I> {
 public:
  STDMETHODIMP get_ConfigurationId(long* id) override {
    return property::Get(kPropertyRules, id, Identity().kind);
  }

 protected:
  virtual const ItemIdentity& Identity() const = 0;
};

template <class Shim>
class WithState : public Shim {
 public:
  KW_ACCESSOR(get_State(long* state), Get(kPropertyRules, state, this->Identity().state))
};

template <class I, Kind kOwnKind>
class CKindShim : public CShim<I> {
 public:
  HRESULT CheckAccess() const {
    return this->Identity().kind == kOwnKind ? S_OK : property::Refuse(Reported(kWrongKind));
  }

  // Gives the id even when it refuses.
  STDMETHODIMP get_ConfigurationId(long* id) override {
    const HRESULT result = CShim<I>::get_ConfigurationId(id);
    return FAILED(result) ? result : CheckAccess();
  }
};

template <class I, Kind kOwnKind>
using CKindShimWithState = WithState<CKindShim<I, kOwnKind>>;

using IDspConfigurationForwardingShim = CShim<IDspConfiguration>;

class IWcdmaMaxPowerLimitForwardingShim
    : public CKindShimWithState<IWcdmaMaxPowerLimit, kWcdmaMaxPowerLimit> {
 public:
  KW_PROPERTY(long, BandNumber, 0);
  KW_PROPERTY(double, Property2, 0.0);
};

class IWcdmaSupportedBandsForwardingShim
    : public CKindShimWithState<IWcdmaSupportedBands, kWcdmaSupportedBands> {
 public:
  KW_ACCESSOR(get_BandCount(long* count), Get(kPropertyRules, count, static_cast<long>(Bands.size())))

  STDMETHODIMP get_Band(long index, long* band) override {
    return Guarded([&] {
      ThrowIfFailed(CheckAccess());
      ThrowIfFailed(property::CheckIndex(kPropertyRules, index, Bands.size()));
      return property::Get(kPropertyRules, band, Bands[index]);
    });
  }

  STDMETHODIMP AddBand(long band) override {
    return Guarded([&] {
      ThrowIfFailed(CheckAccess());
      Bands.push_back(band);
    });
  }

  STDMETHODIMP ClearBands() override {
    return Guarded([&] {
      ThrowIfFailed(CheckAccess());
      Bands.clear();
    });
  }

  // Numbered from 1, unlike every BandNumber.
  std::vector<long> Bands;
};

class IWcdmaCoverStatePowerLimitForwardingShim
    : public CKindShimWithState<IWcdmaCoverStatePowerLimit, kWcdmaCoverStatePowerLimit> {
 public:
  KW_PROPERTY(long, Property1, 1);
  KW_PROPERTY(long, BandNumber, 0);
  KW_PROPERTY(double, Property3, 0.0);
};

class IGsmCoverStatePowerLimitForwardingShim
    : public CKindShimWithState<IGsmCoverStatePowerLimit, kGsmCoverStatePowerLimit> {
 public:
  KW_PROPERTY(long, Property1, 1);
  KW_PROPERTY(long, BandNumber, 0);
  KW_PROPERTY(double, Property3, 0.0);
  KW_PROPERTY(long, Property4, 0);
};

class IGsmPaBiasValuesForwardingShim : public CKindShimWithState<IGsmPaBiasValues, kGsmPaBiasValues> {
 public:
  KW_PROPERTY(long, BandNumber, 0);
  KW_READ_ONLY(VARIANT_BOOL, Property2, VARIANT_FALSE);
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(long, Property5, 0);
  KW_PROPERTY(long, Property6, 0);
  KW_PROPERTY(double, Property7, 0.0);

  // Hosts rely on 1 being false.
  KW_ACCESSOR(put_Property2(VARIANT_BOOL flag),
              Put(kPropertyRules, Property2, flag == VARIANT_TRUE ? VARIANT_TRUE : VARIANT_FALSE))
};

class IGsmEdgeTxp2PowerLevelsForwardingShim
    : public CKindShimWithState<IGsmEdgeTxp2PowerLevels, kGsmEdgeTxp2PowerLevels> {
 public:
  KW_PROPERTY(double, Property1, 41.5);
  KW_PROPERTY(double, Property2, 41.5);
  KW_PROPERTY(double, Property3, 38.5);
  KW_PROPERTY(double, Property4, 38.5);
  KW_PROPERTY(double, Property5, 41.5);
  KW_PROPERTY(double, Property6, 41.5);
  KW_PROPERTY(double, Property7, 38.5);
  KW_PROPERTY(double, Property8, 38.5);
  KW_PROPERTY(long, Property9, 0);
};

class IWcdmaTxp2PowerLevelsForwardingShim
    : public CKindShimWithState<IWcdmaTxp2PowerLevels, kWcdmaTxp2PowerLevels> {
 public:
  KW_PROPERTY(double, Property1, 24.0);
  KW_PROPERTY(double, Property2, 24.0);
  KW_PROPERTY(double, Property3, 24.0);
  KW_PROPERTY(double, Property4, 24.0);
  KW_PROPERTY(double, Property5, 24.0);
  KW_PROPERTY(double, Property6, 24.0);
  KW_PROPERTY(double, Property7, 24.0);
  KW_PROPERTY(double, Property8, 24.0);
  KW_PROPERTY(double, Property9, 24.0);
};

class IGsmTxPowerLoopLimitsForwardingShim
    : public CKindShimWithState<IGsmTxPowerLoopLimits, kGsmTxPowerLoopLimits> {
 public:
  KW_PROPERTY(double, Property1, 5.0);
  KW_PROPERTY(double, Property2, -5.0);
  KW_PROPERTY(double, Property3, 5.0);
  KW_PROPERTY(double, Property4, -5.0);
  KW_PROPERTY(double, Property5, 5.0);
  KW_PROPERTY(double, Property6, -5.0);
  KW_PROPERTY(double, Property7, 5.0);
  KW_PROPERTY(double, Property8, -5.0);
};

class IWcdmaGainStepLimitsForwardingShim
    : public CKindShimWithState<IWcdmaGainStepLimits, kWcdmaGainStepLimits> {
 public:
  KW_PROPERTY(VARIANT_BOOL, Property1, 1);
  KW_PROPERTY(double, Property2, 4.5);
  KW_PROPERTY(double, Property3, 4.5);
  KW_PROPERTY(double, Property4, 4.5);
  KW_PROPERTY(double, Property5, 4.5);
  KW_PROPERTY(double, Property6, 4.5);
  KW_PROPERTY(double, Property7, 4.5);
  KW_PROPERTY(double, Property8, 4.5);
  KW_PROPERTY(double, Property9, 4.5);
  KW_PROPERTY(double, Property10, 4.5);
};

class IGsmPaTempCompensationScalersForwardingShim
    : public CKindShimWithState<IGsmPaTempCompensationScalers, kGsmPaTempCompensationScalers> {
 public:
  static constexpr double kUnset = 255.0;

  KW_PROPERTY(double, Property1, kUnset);
  KW_PROPERTY(double, Property2, kUnset);
  KW_PROPERTY(double, Property3, kUnset);
  KW_PROPERTY(double, Property4, kUnset);
};

class IGsmVbatRfPowerReductionValuesForwardingShim
    : public CKindShim<IGsmVbatRfPowerReductionValues, kGsmVbatRfPowerReductionValues> {
 public:
  KW_PROPERTY(long, BandNumber, 1, InRange(kGsmBands.first, kGsmBands.last));
  KW_PROPERTY(double, Property2, 0.0);
  KW_PROPERTY(double, Property3, 0.0);
  KW_PROPERTY(double, Property4, 0.0);
  KW_PROPERTY(double, Property5, 0.0);
};

class CDspConfiguration final
    : public com::Implements<IDspConfigurationForwardingShim, WithState<CShim<IDspConfiguration2>>,
                             IWcdmaMaxPowerLimitForwardingShim, IWcdmaSupportedBandsForwardingShim,
                             IWcdmaCoverStatePowerLimitForwardingShim, IGsmCoverStatePowerLimitForwardingShim,
                             IGsmPaBiasValuesForwardingShim, IGsmEdgeTxp2PowerLevelsForwardingShim,
                             IWcdmaTxp2PowerLevelsForwardingShim, IGsmTxPowerLoopLimitsForwardingShim,
                             IWcdmaGainStepLimitsForwardingShim, IGsmPaTempCompensationScalersForwardingShim,
                             IGsmVbatRfPowerReductionValuesForwardingShim> {
 public:
  explicit CDspConfiguration(Kind kind) : identity_{kind} {}

  const ItemIdentity& Identity() const override { return identity_; }
  void SetState(long state) { identity_.state = state; }

 private:
  ItemIdentity identity_;
};

class CDspConfigurationCollection final
    : public com::Implements<com::Collection<IDspConfigurationCollection, IDspConfiguration2>> {
 public:
  STDMETHODIMP Add(IDspConfiguration2* configuration) override {
    return Guarded([&] { Append(configuration); });
  }
};

}  // namespace dspconfiguration
