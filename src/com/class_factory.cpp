#include "com/class_factory.h"

#include <utility>

#include "com/module.h"
#include "com/ptr.h"

namespace com {

ClassFactory::ClassFactory(REFCLSID id, Creator create) noexcept
    : next_(std::exchange(first_, this)), id_(id), create_(create) {}

HRESULT ClassFactory::GetClassObject(REFCLSID id, REFIID iid, void** result) noexcept {
  if (!result) return E_POINTER;
  *result = nullptr;
  for (ClassFactory* factory = first_; factory; factory = factory->next_) {
    if (factory->id_ == id) return factory->QueryInterface(iid, result);
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

STDMETHODIMP ClassFactory::QueryInterface(REFIID iid, void** result) {
  if (!result) return E_POINTER;
  const bool known = iid == __uuidof(IUnknown) || iid == __uuidof(IClassFactory);
  *result = known ? Ptr<IClassFactory>(this).Detach() : nullptr;
  return known ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) ClassFactory::AddRef() { return Module::Lock(); }

STDMETHODIMP_(ULONG) ClassFactory::Release() { return Module::Unlock(); }

STDMETHODIMP ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  return outer ? CLASS_E_NOAGGREGATION : create_(iid, object);
}

STDMETHODIMP ClassFactory::LockServer(BOOL lock) {
  lock ? Module::Lock() : Module::Unlock();
  return S_OK;
}

}  // namespace com
