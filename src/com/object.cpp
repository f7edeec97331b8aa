#include "com/object.h"

#include <climits>

namespace com {
namespace {

// Only our own objects answer it. It is in no type library.
constexpr IID kObjectRootId = {0x5d1c7e0a, 0x83b4, 0x4f6e, {0x9a, 0x27, 0xc4, 0x0e, 0x6b, 0xd1, 0x38, 0xf5}};

// The count during the final release: references taken and dropped then cannot bring it to 0 again.
constexpr long kGoing = LONG_MIN / 2;

void CALLBACK ReleaseInPool(PTP_CALLBACK_INSTANCE, void* object) {
  const HRESULT entered = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  static_cast<IUnknown*>(object)->Release();
  if (SUCCEEDED(entered)) CoUninitialize();
}

}  // namespace

HRESULT ObjectRoot::Query(REFIID iid, void** result) noexcept {
  if (!result) return E_POINTER;
  IUnknown* found = FindListedInterface(iid);
  if (!found && (iid == __uuidof(IUnknown) || iid == __uuidof(ISupportErrorInfo) || iid == kObjectRootId)) {
    found = this;
  }
  *result = found;
  if (!found) return E_NOINTERFACE;
  AddReference();
  return S_OK;
}

ULONG ObjectRoot::ReleaseReference() noexcept {
  if (const long left = --references_; left != 0) return left;
  references_ = kGoing;
  try {
    FinalRelease();
  } catch (...) {
    // Release has no way to fail, and the parts must still be released.
  }
  ReleaseParts();
  delete this;
  return 0;
}

Ptr<IUnknown> ObjectRoot::KeepAlive() noexcept {
  for (long count = references_; count > 0;) {
    if (references_.compare_exchange_weak(count, count + 1)) return Ptr<IUnknown>::Attach(this);
  }
  return nullptr;
}

void ObjectRoot::ReleaseOffThread(Ptr<IUnknown> kept) noexcept {
  for (long count = references_; count > 1;) {
    if (references_.compare_exchange_weak(count, count - 1)) return (void)kept.Detach();
  }
  TP_CALLBACK_ENVIRON environment;
  InitializeThreadpoolEnvironment(&environment);
  SetThreadpoolCallbackLibrary(&environment, Module::Handle());  // the callback outlasts the module's lock
  if (TrySubmitThreadpoolCallback(ReleaseInPool, kept.Get(), &environment)) (void)kept.Detach();
}

ObjectRoot* ObjectRoot::Of(IUnknown* object) noexcept {
  // A foreign object may answer every identifier, or forward the question: its vtable gives it away.
  if (!object || !Module::Contains(*reinterpret_cast<void**>(object))) return nullptr;
  Ptr<ISupportErrorInfo> root;
  if (FAILED(object->QueryInterface(kObjectRootId, root.PutVoid()))) return nullptr;
  return static_cast<ObjectRoot*>(root.Get());
}

}  // namespace com
