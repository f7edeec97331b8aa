#pragma once

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_haltxcontrol/errors.h"
#include "kw_radiokit_impl/feature_haltxcontrol/haltxcontrol_idl.h"

namespace haltxcontrol {

constexpr PropertyRules kPropertyRules{.nullPointer = Reported(kNullArgument)};

class CGsmTxControlParameter final : public com::Implements<IGsmTxControlParameter> {
 public:
  KW_PROPERTY(long, BandNumber, 1);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 8);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(double, Property5, 0.0);
  KW_PROPERTY(long, Property6, 0);
  KW_PROPERTY(long, Property7, 0);
  KW_PROPERTY(long, Property8, 0);
  KW_PROPERTY(long, Property9, 0);
  KW_PROPERTY(long, Property10, -1);
  KW_PROPERTY(long, Property11, 0);
  KW_PROPERTY(double, Property12, 0.0);
};

class CWcdmaTxControlParameter final : public com::Implements<IWcdmaTxControlParameter> {
 public:
  KW_PROPERTY(long, BandNumber, 14);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(double, Property3, 0.0);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(double, Property5, 0.0);
  KW_PROPERTY(long, Property6, 0);
  KW_PROPERTY(long, Property7, 0);
  KW_PROPERTY(long, Property8, 0);
  KW_PROPERTY(long, Property9, 0);
  KW_PROPERTY(long, Property10, 0);
  KW_PROPERTY(long, Property11, 0);
  KW_PROPERTY(long, Property12, 0);
  KW_PROPERTY(long, Property13, 0);
  KW_PROPERTY(long, Property14, 0);
  KW_PROPERTY(long, Property15, 0);
  KW_PROPERTY(long, Property16, 0);
  KW_PROPERTY(long, Property17, 0);
  KW_PROPERTY(long, Property18, 0);
  KW_PROPERTY(long, Property19, 0);
  KW_PROPERTY(long, Property20, 0);
  KW_PROPERTY(long, Property21, 0);
  KW_PROPERTY(long, Property22, 0);
  KW_PROPERTY(long, Property23, 0);
  KW_PROPERTY(long, Property24, 0);
};

}  // namespace haltxcontrol
