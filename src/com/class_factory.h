#pragma once

#include <unknwn.h>

namespace com {

// The class object of one creatable class. Defining one as a global puts the class in the module's object
// map. It holds the module while the host holds it.
class ClassFactory final : public IClassFactory {
 public:
  using Creator = HRESULT (*)(REFIID iid, void** object) noexcept;

  ClassFactory(REFCLSID id, Creator create) noexcept;

  static HRESULT GetClassObject(REFCLSID id, REFIID iid, void** result) noexcept;

  STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
  STDMETHODIMP_(ULONG) AddRef() override;
  STDMETHODIMP_(ULONG) Release() override;
  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
  STDMETHODIMP LockServer(BOOL lock) override;

 private:
  // The map is filled while the module loads and only read afterwards.
  static inline constinit ClassFactory* first_ = nullptr;
  ClassFactory* const next_;

  const CLSID id_;
  const Creator create_;
};

}  // namespace com
