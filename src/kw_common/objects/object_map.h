#pragma once

#include "com/class_factory.h"
#include "com/object.h"
#include "kw_radiokit_impl/core/barrier.h"

template <class T>
HRESULT CreateInstance(REFIID iid, void** object) noexcept {
  return Guarded([&] { return com::Make<T>()->QueryInterface(iid, object); });
}

// Lets the host create Class under the identifier of its coclass in the type library.
#define KW_CREATABLE(Class, Coclass) \
  static com::ClassFactory factoryOf##Class(__uuidof(Coclass), CreateInstance<Class>)
