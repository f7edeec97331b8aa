#pragma once

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_gsmtxopenloopcalibration/errors.h"
#include "kw_radiokit_impl/feature_gsmtxopenloopcalibration/gsmtxopenloopcalibration_idl.h"
#include "kw_radiokit_impl/feature_gsmtxopenloopcalibration/openloopcalculation.h"

namespace gsmtxopenloopcalibration {

constexpr PropertyRules kPropertyRules{.nullPointer = Bare(kNullArgument), .noArray = Bare(kNullArgument)};

class CGsmTxOpenLoopCalibrationParameters final
    : public com::Implements<IGsmTxOpenLoopCalibrationParameters, IGsmTxOpenLoopCalibrationParameters2> {
 public:
  KW_PROPERTY(long, Band, 2);
  KW_PROPERTY(long, RequestField1, 0);
  KW_PROPERTY(long, RequestField2, 0);
  KW_PROPERTY(long, RequestField3, 0);
  KW_ARRAY_PROPERTY(long, ControlValues);
  KW_PROPERTY(double, LowLimitPower, -15.0);
  KW_PROPERTY(double, MinimumSlope, 0.15);
  KW_PROPERTY(double, ExtrapolationStep, 0.6);
  KW_PROPERTY(double, ExponentThresholdPower, 10.0);
  KW_PROPERTY(double, LowPowerExponent, 1.5);

  Interpolation InterpolationRules() const {
    return {ExtrapolationStep, ExponentThresholdPower, LowPowerExponent};
  }
};

class CGsmTxOpenLoopCalibrationResponse final : public com::Implements<IGsmTxOpenLoopCalibrationResponse> {
 public:
  KW_READ_ONLY(long, ReplyField1);
  KW_PROPERTY(long, Band, 0);
  KW_PROPERTY(long, ReplyField2, 0);
  KW_PROPERTY(long, ReplyField3, 0);
  KW_PROPERTY(long, ReplyField4, 0);
  KW_PROPERTY(long, ReplyField5, 0);
  KW_PROPERTY(long, ReplyField6, 0);
  KW_ARRAY_PROPERTY(long, ControlValues);
};

class CGsmTxOpenLoopCalibrationResults final : public com::Implements<IGsmTxOpenLoopCalibrationResults> {
 public:
  KW_PROPERTY(long, Band, 0);
  KW_PROPERTY(long, ReplyField2, 0);
  KW_PROPERTY(long, LowLimitControlValue, 0);
  KW_ARRAY_PROPERTY(long, ControlValues);
  KW_ARRAY_PROPERTY(long, OffsetControlValues);
};

class CGsmTxOpenLoopCalibrationResultsCollection final
    : public TracedCollection<IGsmTxOpenLoopCalibrationResultsCollection, IGsmTxOpenLoopCalibrationResults> {
 public:
  STDMETHODIMP AddResult(IGsmTxOpenLoopCalibrationResults* results) override {
    return AddAs("CGsmTxOpenLoopCalibrationResultsCollection::AddResult", results);
  }
};

class CGsmTxOpenLoopMultiSlotReductionValues final
    : public com::Implements<IGsmTxOpenLoopMultiSlotReductionValues,
                             IGsmTxOpenLoopMultiSlotReductionValues2> {
 public:
  KW_PROPERTY(long, Band, 0);
  KW_PROPERTY(long, Level1, 0);
  KW_PROPERTY(double, Power1, 0.0);
  KW_PROPERTY(long, ControlValue1, 0);
  KW_PROPERTY(long, Level2, 0);
  KW_PROPERTY(double, Power2, 0.0);
  KW_PROPERTY(long, ControlValue2, 0);
  KW_PROPERTY(long, Level3, 0);
  KW_PROPERTY(double, Power3, 0.0);
  KW_PROPERTY(long, ControlValue3, 0);
  KW_PROPERTY(long, Level4, 0);
  KW_PROPERTY(double, Power4, 0.0);
  KW_PROPERTY(long, ControlValue4, 0);
  KW_PROPERTY(long, Level5, 0);
  KW_PROPERTY(double, Power5, 0.0);
  KW_PROPERTY(long, ControlValue5, 0);
  KW_PROPERTY(long, Level6, 0);
  KW_PROPERTY(double, Power6, 0.0);
  KW_PROPERTY(long, ControlValue6, 0);
};

}  // namespace gsmtxopenloopcalibration
