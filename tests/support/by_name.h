#pragma once

// Calls through IDispatch, as a script makes them.

#include <string>
#include <vector>

#include "com/variant.h"
#include "support/getters.h"

namespace support {

struct Invoked {
  HRESULT result = S_OK;  // the member's own code, where Invoke gave DISP_E_EXCEPTION
  com::Variant value;
  std::string description;
};

// A method or a property get. The arguments are in their declared order.
Invoked CallByName(Subject<IDispatch> object, std::wstring name, std::vector<com::Variant> arguments = {});
// The value comes last, after any index.
Invoked PutByName(Subject<IDispatch> object, std::wstring name, std::vector<com::Variant> arguments);

}  // namespace support
