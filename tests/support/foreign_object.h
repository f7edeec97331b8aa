#pragma once

#include <vector>

#include "com/ptr.h"

namespace support {

com::Ptr<IUnknown> MakeForeignObject(const std::vector<IID>& interfaces, HRESULT result);
long LiveForeignObjects();

// Somebody else's implementation of interfaces of the type library. Apart from those of IUnknown, each of
// its methods returns `result` and writes nothing.
template <class First, class... Others>
com::Ptr<First> Foreign(HRESULT result = E_NOTIMPL) {
  return com::Query<First>(MakeForeignObject({__uuidof(First), __uuidof(Others)...}, result).Get());
}

}  // namespace support
