#pragma once

// The GSM power-reduction objects. TX self tuning and TX power reduction have them under interfaces and
// codes of their own.

#include <array>

#include "kw_common/feature.h"

namespace txtuning {

constexpr long kNotSet = -1;
constexpr Accepted kAnyButNotSet = Where([](long value) { return value != kNotSet; });
constexpr Accepted kUnsigned16 = InRange(0, UINT16_MAX);

constexpr long kDefaultGsmBand = 2;

// Hosts rely on the values and the result data refusing IDispatch.
template <const PropertyRules& kPropertyRules, class... Interfaces>
class PowerReductionValue : public com::Implements<Interfaces..., CDiagnosticLogClientLite, com::NoDispatch> {
 public:
  KW_PROPERTY(long, Band, kDefaultGsmBand, kAnyButNotSet);
  KW_PROPERTY(VARIANT_BOOL, Flag, VARIANT_FALSE);
  KW_PROPERTY(double, Value1, 0.0);
  KW_PROPERTY(double, Value2, 0.0);
  KW_PROPERTY(double, Value3, 0.0);
  KW_PROPERTY(double, Value4, 0.0);
  KW_PROPERTY(double, Value5, 0.0);
  KW_PROPERTY(double, Value6, 0.0);
  KW_PROPERTY(double, Value7, 0.0);
  KW_PROPERTY(double, Value8, 0.0);
  KW_PROPERTY(double, Value9, 0.0);
  KW_PROPERTY(double, Value10, 0.0);
  KW_PROPERTY(double, Value11, 0.0);
  KW_PROPERTY(double, Value12, 0.0);
};

template <const PropertyRules& kPropertyRules, class IData>
class PowerReductionResultData : public com::Implements<IData, CDiagnosticLogClientLite, com::NoDispatch> {
 public:
  using Interface = IData;

  KW_READ_ONLY(double, Value1);
  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY(double, Value2);
  KW_READ_ONLY(double, Value3);

  // A value out of range is reported and left out. Hosts rely on the run going on.
  void SetValue1(double value) { property::Put(kPropertyRules, Value1, value, InRange(0, 1024)); }
  void SetProperty1(long value) { property::Put(kPropertyRules, Property1, value, kUnsigned16); }
  void SetValue2(double value) { property::Put(kPropertyRules, Value2, value, kUnsigned16); }
  void SetValue3(double value) { property::Put(kPropertyRules, Value3, value, kUnsigned16); }
};

template <const PropertyRules& kPropertyRules, class CData, class... Interfaces>
class PowerReductionResult : public com::Implements<Interfaces..., CDiagnosticLogClientLite> {
  using IData = typename CData::Interface;

 public:
  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY(long, Band, kDefaultGsmBand);
  KW_READ_ONLY(VARIANT_BOOL, Flag, VARIANT_FALSE);
  KW_READ_ONLY(double, Value1);
  KW_READ_ONLY(double, Value2);
  KW_READ_ONLY(double, Value3);
  KW_READ_ONLY(double, Value4);
  KW_READ_ONLY(double, Value5);
  KW_READ_ONLY(double, Value6);
  KW_READ_ONLY(double, Value7);
  KW_READ_ONLY(double, Value8);
  KW_READ_ONLY(double, Value9);

  // Unlike the other getters, these answer a null pointer with E_POINTER.
  KW_ACCESSOR(get_ResultData1(IData** data), GetChild(PropertyRules{}, data, resultData[0]))
  KW_ACCESSOR(get_ResultData2(IData** data), GetChild(PropertyRules{}, data, resultData[1]))
  KW_ACCESSOR(get_ResultData3(IData** data), GetChild(PropertyRules{}, data, resultData[2]))

  const std::array<com::Ptr<CData>, 3> resultData{com::Make<CData>(), com::Make<CData>(), com::Make<CData>()};
};

}  // namespace txtuning
