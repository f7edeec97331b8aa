#include "support/foreign_object.h"

#include <array>
#include <atomic>
#include <list>

#include "support/results.h"
#include "support/type_info.h"

namespace support {
namespace {

constexpr size_t kMostArgumentWords = 48;

std::atomic<long> liveObjects = 0;

struct ForeignObject;

// One interface of the object, with a vtable made at run time.
struct Face {
  void** vtable;
  ForeignObject& object;
  IID iid;
  std::vector<void*> slots;
};

struct ForeignObject {
  explicit ForeignObject(HRESULT code) : result(code) { ++liveObjects; }
  ~ForeignObject() { --liveObjects; }

  const HRESULT result;
  std::list<Face> faces;
  std::atomic<ULONG> references = 1;
};

ULONG STDMETHODCALLTYPE AddRef(Face* face) { return ++face->object.references; }

ULONG STDMETHODCALLTYPE Release(Face* face) {
  const ULONG left = --face->object.references;
  if (left == 0) delete &face->object;
  return left;
}

HRESULT STDMETHODCALLTYPE QueryInterface(Face* asked, REFIID iid, void** result) {
  *result = nullptr;
  for (Face& face : asked->object.faces) {
    if (iid != face.iid && iid != __uuidof(IUnknown)) continue;
    AddRef(&face);
    *result = &face;
    return S_OK;
  }
  return E_NOINTERFACE;
}

// A 32-bit method takes its arguments off the stack, so there is one stub for each size of them.
template <size_t>
using Word = uint32_t;

template <size_t... Words>
HRESULT STDMETHODCALLTYPE Stub(Face* face, Word<Words>...) {
  return face->object.result;
}

template <size_t... Words>
void* StubOf(std::index_sequence<Words...>) {
  return reinterpret_cast<void*>(&Stub<Words...>);
}

template <size_t... Sizes>
std::array<void*, sizeof...(Sizes)> Stubs(std::index_sequence<Sizes...>) {
  return {StubOf(std::make_index_sequence<Sizes>())...};
}

size_t WordsOf(VARTYPE type) {
  if (type == VT_VARIANT) return 4;
  return type == VT_R8 || type == VT_I8 || type == VT_UI8 || type == VT_CY || type == VT_DATE ? 2 : 1;
}

void* StubFor(const FUNCDESC& method) {
  size_t words = 0;
  for (int at = 0; at < method.cParams; ++at) words += WordsOf(method.lprgelemdescParam[at].tdesc.vt);
  return Stubs(std::make_index_sequence<kMostArgumentWords>()).at(words);
}

void AddSlots(com::Ptr<ITypeInfo> info, std::vector<void*>& slots) {
  constexpr UINT kVtableSideOfDual = -1;
  const TypeAttributes type(*info);
  if (type->typekind == TKIND_DISPATCH) return AddSlots(ImplementedType(*info, kVtableSideOfDual), slots);
  if (type->guid == __uuidof(IUnknown)) return;
  AddSlots(ImplementedType(*info, 0), slots);
  for (UINT at = 0; at < type->cFuncs; ++at) slots.push_back(StubFor(*Function(*info, at)));
}

// The product's interfaces, and IDispatch and the like.
com::Ptr<ITypeInfo> TypeInfoOf(REFIID iid) {
  com::Ptr<ITypeInfo> info;
  if (SUCCEEDED(ProductTypeLibrary()->GetTypeInfoOfGuid(iid, info.Put()))) return info;
  com::Ptr<ITypeLib> standard;
  Require(LoadTypeLibEx(L"stdole2.tlb", REGKIND_NONE, standard.Put()), "LoadTypeLibEx");
  if (SUCCEEDED(standard->GetTypeInfoOfGuid(iid, info.Put()))) return info;
  throw std::invalid_argument("the interface is not in the type library");
}

}  // namespace

com::Ptr<IUnknown> MakeForeignObject(const std::vector<IID>& interfaces, HRESULT result) {
  auto object = std::make_unique<ForeignObject>(result);
  for (const IID& iid : interfaces) {
    std::vector<void*> slots = {reinterpret_cast<void*>(&QueryInterface), reinterpret_cast<void*>(&AddRef),
                                reinterpret_cast<void*>(&Release)};
    AddSlots(TypeInfoOf(iid), slots);
    Face& face = object->faces.emplace_back(nullptr, *object, iid, std::move(slots));
    face.vtable = face.slots.data();
  }
  return com::Ptr<IUnknown>::Attach(reinterpret_cast<IUnknown*>(&object.release()->faces.front()));
}

long LiveForeignObjects() { return liveObjects; }

}  // namespace support
