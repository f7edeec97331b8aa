#pragma once

#include <ole2.h>

namespace com {

struct TypeLibraryId {
  GUID id;
  WORD majorVersion;
  WORD minorVersion;
};

// The registered type library that describes this module's dual interfaces. The module defines it.
extern const TypeLibraryId kTypeLibrary;

namespace dispatch {
HRESULT GetTypeInfoCount(UINT* count) noexcept;
HRESULT GetTypeInfo(REFIID iid, UINT index, ITypeInfo** info) noexcept;
HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids) noexcept;
HRESULT Invoke(REFIID iid, IDispatch* object, DISPID id, WORD flags, DISPPARAMS* arguments, VARIANT* result,
               EXCEPINFO* exception, UINT* badArgument) noexcept;
}  // namespace dispatch

// The IDispatch half of the dual interface I, driven by I's own type information. Derive from it to give
// an interface methods and storage of its own, apart from the other interfaces of the same object.
template <class I>
class Dual : public I {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* count) final { return dispatch::GetTypeInfoCount(count); }
  STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) final {
    return dispatch::GetTypeInfo(__uuidof(I), index, info);
  }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) final {
    return dispatch::GetIDsOfNames(__uuidof(I), names, count, ids);
  }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                      EXCEPINFO* exception, UINT* badArgument) final {
    return dispatch::Invoke(__uuidof(I), this, id, flags, arguments, result, exception, badArgument);
  }

  IUnknown* FindInterface(REFIID iid) { return iid == __uuidof(I) ? this : nullptr; }
  IDispatch* AsDispatch() { return this; }
};

}  // namespace com
