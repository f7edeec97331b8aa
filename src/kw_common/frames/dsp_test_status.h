#pragma once

#include "kw_common/frames/exchange.h"

// The codes that a feature gives the refusals of the DSP test server.
constexpr StatusMap DspTestStatusMap(HRESULT status1, HRESULT status2, HRESULT status3, HRESULT status255,
                                     HRESULT other) {
  return {{{0, S_OK}, {1, status1}, {2, status2}, {3, status3}, {255, status255}}, other};
}
