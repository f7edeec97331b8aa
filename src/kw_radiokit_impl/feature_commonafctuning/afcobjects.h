#pragma once

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_commonafctuning/commonafctuning_idl.h"
#include "kw_radiokit_impl/feature_commonafctuning/errors.h"

namespace commonafctuning {

constexpr PropertyRules kPropertyRules{.nullPointer = Bare(kNullArgument),
                                       .outOfRange = Reported(kOutOfRange),
                                       .badIndex = Bare(kOutOfRange),
                                       .noArray = Bare(kNullArgument)};

constexpr long kMeasuredPoints = 5;
constexpr long kCubicTerms = 4;

// Goes out in place of a setting that the host does not give.
constexpr uint16_t kNotGiven = 0x7FFF;
constexpr bool DiffersFromNotGiven(long value) { return static_cast<uint16_t>(value) != kNotGiven; }

class CCommonAfcTuningParameters final : public com::Implements<ICommonAfcTuningParameters> {
 public:
  KW_PROPERTY(long, Property1, 0, Where(DiffersFromNotGiven));
  KW_PROPERTY(long, Flag1, 0);
  KW_PROPERTY(long, Property2, 0, InRange(0, 127));
  KW_PROPERTY(long, Flag2, 0);
  KW_PROPERTY(long, Band, 1);
  KW_PROPERTY(long, Property3, 0);
};

class CCommonAfcTuningResults final : public com::Implements<ICommonAfcTuningResults> {
 public:
  KW_PROPERTY(long, Property1, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_PROPERTY(double, Value1, 0.0);
  KW_PROPERTY(double, Value2, 0.0);
  KW_PROPERTY(long, Property4, 0);
  KW_INDEXED_PROPERTY(double, Data1, kMeasuredPoints);
  KW_INDEXED_PROPERTY(double, Data2, kMeasuredPoints);
};

class CCommonAfcCalculationParameters final : public com::Implements<ICommonAfcCalculationParameters> {
 public:
  KW_PROPERTY(double, Value1, 0.0);
  KW_PROPERTY(double, Value2, 0.0);
  KW_PROPERTY(double, Value3, 0.0);
  KW_PROPERTY(double, Value4, 0.0);
  KW_PROPERTY(double, Value5, 0.0);
  KW_PROPERTY(double, Value6, 0.0);
  KW_PROPERTY(long, Property1, 0);
  KW_INDEXED_PROPERTY(double, Coefficient, kCubicTerms);
  KW_PROPERTY(double, Value7, 0.0);
  KW_PROPERTY(long, Band, 1);
};

class CCommonAfcTuningValues final : public com::Implements<ICommonAfcTuningValues> {
 public:
  KW_PROPERTY(long, Property1, 0);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 0);
  KW_INDEXED_PROPERTY(double, FitCoefficient, 3);
  KW_INDEXED_PROPERTY(double, Coefficient, kCubicTerms);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(double, Value1, 0.0);
  KW_ARRAY_PROPERTY(double, Table);
  KW_PROPERTY(long, Band, 1);
  KW_PROPERTY(double, Value2, 0.0);
  KW_PROPERTY(double, Value3, 0.0);
};

}  // namespace commonafctuning
