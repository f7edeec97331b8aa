#include "com/dual.h"

#include <new>
#include <utility>
#include <vector>

#include "com/lock.h"
#include "com/ptr.h"

namespace com::dispatch {
namespace {

// Type information is loaded when it is first needed and kept until the module goes.
class TypeInfoCache {
 public:
  HRESULT Find(REFIID iid, Ptr<ITypeInfo>& info) noexcept try {
    std::lock_guard lock(lock_);
    for (const auto& [known, knownInfo] : entries_) {
      if (known != iid) continue;
      info = knownInfo;
      return S_OK;
    }
    const HRESULT result = Load(iid, info);
    if (SUCCEEDED(result)) entries_.emplace_back(iid, info);
    return result;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }

 private:
  static HRESULT Load(REFIID iid, Ptr<ITypeInfo>& info) {
    Ptr<ITypeLib> library;
    const HRESULT result = LoadRegTypeLib(kTypeLibrary.id, kTypeLibrary.majorVersion,
                                          kTypeLibrary.minorVersion, LOCALE_NEUTRAL, library.Put());
    return FAILED(result) ? result : library->GetTypeInfoOfGuid(iid, info.Put());
  }

  CriticalSection lock_;
  std::vector<std::pair<IID, Ptr<ITypeInfo>>> entries_;
};

TypeInfoCache cache;

}  // namespace

HRESULT GetTypeInfoCount(UINT* count) noexcept {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT GetTypeInfo(REFIID iid, UINT index, ITypeInfo** info) noexcept {
  if (!info) return E_POINTER;
  Ptr<ITypeInfo> found;
  const HRESULT result = index == 0 ? cache.Find(iid, found) : DISP_E_BADINDEX;
  *info = SUCCEEDED(result) ? found.Detach() : nullptr;
  return result;
}

HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids) noexcept {
  if (!names || !ids) return E_POINTER;
  Ptr<ITypeInfo> info;
  const HRESULT result = cache.Find(iid, info);
  return FAILED(result) ? result : info->GetIDsOfNames(names, count, ids);
}

HRESULT Invoke(REFIID iid, IDispatch* object, DISPID id, WORD flags, DISPPARAMS* arguments, VARIANT* result,
               EXCEPINFO* exception, UINT* badArgument) noexcept {
  if (!arguments) return E_POINTER;
  Ptr<ITypeInfo> info;
  const HRESULT found = cache.Find(iid, info);
  return FAILED(found) ? found : info->Invoke(object, id, flags, arguments, result, exception, badArgument);
}

}  // namespace com::dispatch
