#pragma once

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_modemcontrol/errors.h"
#include "kw_radiokit_impl/feature_modemcontrol/modemcontrol_idl.h"

namespace modemcontrol {

class CModemControlRfState final : public com::Implements<IModemControlRfState, CDiagnosticLogClientLite> {
 public:
  CModemControlRfState(long current, long target) : current_(current), target_(target) {}

  STDMETHODIMP get_CurrentState(long* state) override {
    return Give("CModemControlRfState::get_CurrentState", current_, state);
  }

  STDMETHODIMP get_TargetState(long* state) override {
    return Give("CModemControlRfState::get_TargetState", target_, state);
  }

 private:
  HRESULT Give(const char* traceName, long value, long* result) const {
    return Guarded(traceName, [&] {
      ThrowIfFalse(result, kNullArgument);
      *result = value;
    });
  }

  const long current_;
  const long target_;
};

}  // namespace modemcontrol
