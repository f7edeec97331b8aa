#include "robustness/method_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "support/results.h"
#include "support/type_info.h"

namespace robustness {
namespace {

using support::Function;
using support::ImplementedType;
using support::NameOf;
using support::Referenced;
using support::TypeAttributes;

// Deep enough for a collection's item and the objects that the item hands out.
constexpr int kMaxDepth = 3;
// A call that fails at once, against a phone that answers nothing, returns well within this.
constexpr auto kSlowCall = std::chrono::milliseconds(250);
constexpr VARTYPE kPointerType = sizeof(void*) == 8 ? VT_UI8 : VT_UI4;

// A type as a call passes it: an enum is a long, and an alias what it stands for. An interface, a dispatch
// interface or a class (always behind a pointer) becomes VT_UNKNOWN, a structure VT_RECORD.
VARTYPE Resolve(ITypeInfo& info, const TYPEDESC& type, const TYPEDESC** pointee = nullptr) {
  if (type.vt == VT_PTR && pointee) *pointee = type.lptdesc;
  if (type.vt != VT_USERDEFINED) return type.vt;
  const com::Ptr<ITypeInfo> referenced = Referenced(info, type.hreftype);
  const TypeAttributes attributes(*referenced);
  switch (attributes->typekind) {
    case TKIND_ENUM: return VT_I4;
    case TKIND_ALIAS: return Resolve(*referenced, attributes->tdescAlias, pointee);
    case TKIND_RECORD:
    case TKIND_UNION: return VT_RECORD;
    default: return VT_UNKNOWN;
  }
}

// One argument of a call, with room for what an out parameter receives.
struct Argument {
  VARTYPE type = VT_I4;
  VARIANT value{};
  alignas(16) std::array<uint8_t, 64> storage{};
  VARTYPE pointee = VT_EMPTY;  // where storage is given
};

}  // namespace

TypeLibrary::TypeLibrary() : library_(support::ProductTypeLibrary()) {
  for (UINT index = 0; index < library_->GetTypeInfoCount(); ++index) {
    com::Ptr<ITypeInfo> info;
    support::Require(library_->GetTypeInfo(index, info.Put()), "GetTypeInfo");
    const TypeAttributes attributes(*info);
    if (attributes->typekind == TKIND_INTERFACE) interfaces_.push_back(info);
    if (attributes->typekind == TKIND_DISPATCH && (attributes->wTypeFlags & TYPEFLAG_FDUAL)) {
      interfaces_.push_back(ImplementedType(*info, static_cast<UINT>(-1)));
    }
  }
}

std::vector<TypeLibrary::Class> TypeLibrary::CreatableClasses() const {
  std::vector<Class> classes;
  for (UINT index = 0; index < library_->GetTypeInfoCount(); ++index) {
    com::Ptr<ITypeInfo> info;
    support::Require(library_->GetTypeInfo(index, info.Put()), "GetTypeInfo");
    const TypeAttributes attributes(*info);
    if (attributes->typekind == TKIND_COCLASS && (attributes->wTypeFlags & TYPEFLAG_FCANCREATE)) {
      classes.push_back({NameOf(*info), attributes->guid});
    }
  }
  return classes;
}

void MethodSweep::Sweep(IUnknown* object, const std::string& origin, int depth) {
  std::vector<std::pair<com::Ptr<IUnknown>, ITypeInfo*>> answered;
  std::vector<std::string> kind;
  for (const com::Ptr<ITypeInfo>& info : library_.Interfaces()) {
    com::Ptr<IUnknown> facet;
    if (FAILED(object->QueryInterface(TypeAttributes(*info)->guid, facet.PutVoid()))) continue;
    answered.emplace_back(std::move(facet), info.Get());
    kind.push_back(NameOf(*info));
  }
  if (!sweptKinds_.insert(kind).second) return;
  for (const auto& [facet, info] : answered) SweepInterface(facet.Get(), *info, origin, depth);
}

void MethodSweep::SweepInterface(IUnknown* object, ITypeInfo& info, const std::string& origin, int depth) {
  // The interface and those it derives from, without IUnknown, whose methods return no HRESULT.
  std::vector<com::Ptr<ITypeInfo>> chain{com::Ptr<ITypeInfo>(&info)};
  for (;;) {
    const TypeAttributes attributes(*chain.back());
    if (attributes->guid == IID_IDispatch || attributes->cImplTypes == 0) break;
    com::Ptr<ITypeInfo> base = ImplementedType(*chain.back(), 0);
    if (TypeAttributes(*base)->guid == IID_IUnknown) break;
    chain.push_back(std::move(base));
  }
  // Setters go first, so that a time-out that a later method waits for is zero.
  for (const bool puts : {true, false}) {
    for (const com::Ptr<ITypeInfo>& described : chain) {
      for (UINT index = 0; index < TypeAttributes(*described)->cFuncs; ++index) {
        const Function function(*described, index);
        if ((function->invkind == INVOKE_PROPERTYPUT) != puts) continue;
        Call(object, *described, *function, origin + "." + NameOf(info), depth);
      }
    }
  }
}

void MethodSweep::Call(IUnknown* object, ITypeInfo& info, const FUNCDESC& function, const std::string& origin,
                       int depth) {
  if (function.elemdescFunc.tdesc.vt != VT_HRESULT) return;
  const std::string name =
      origin + "." + NameOf(info, function.memid) + (function.invkind == INVOKE_PROPERTYPUT ? "=" : "");
  SCOPED_TRACE(name);
  std::vector<Argument> arguments(function.cParams);
  bool nullOut = false;
  for (SHORT index = 0; index < function.cParams; ++index) {
    const ELEMDESC& parameter = function.lprgelemdescParam[index];
    Argument& argument = arguments[index];
    const TYPEDESC* pointee = nullptr;
    const VARTYPE type = Resolve(info, parameter.tdesc, &pointee);
    const bool out = (parameter.paramdesc.wParamFlags & PARAMFLAG_FOUT) && type == VT_PTR;
    nullOut |= out && out_ == OutArguments::kNull;
    switch (type) {
      case VT_PTR:
      case VT_BSTR:
      case VT_UNKNOWN:
      case VT_DISPATCH:
      case VT_SAFEARRAY:
      case VT_LPSTR:
      case VT_LPWSTR:
        argument.type = kPointerType;
        if (out && out_ == OutArguments::kStorage) {
          argument.pointee = Resolve(info, *pointee);
          argument.value.ullVal = reinterpret_cast<uintptr_t>(argument.storage.data());
        }
        break;
      case VT_VARIANT:
      case VT_I8:
      case VT_UI8:
      case VT_R8:
      case VT_R4:
      case VT_DATE:
      case VT_CY:
      case VT_BOOL: argument.type = type; break;
      case VT_RECORD: ADD_FAILURE() << "a structure passed by value is beyond this sweep"; return;
      default: argument.type = VT_I4;
    }
  }

  std::vector<VARTYPE> types;
  std::vector<VARIANTARG*> values;
  for (Argument& argument : arguments) {
    types.push_back(argument.type);
    values.push_back(&argument.value);
  }
  VARIANT result{};
  const auto start = std::chrono::steady_clock::now();
  ASSERT_HRESULT_SUCCEEDED(DispCallFunc(object, function.oVft, CC_STDCALL, VT_I4, function.cParams,
                                        types.data(), values.data(), &result));
  const auto took = std::chrono::steady_clock::now() - start;
  ++calls_;
  if (std::string description = support::ErrorDescription(); !description.empty()) {
    descriptions_.push_back(std::move(description));
  }
  if (took > kSlowCall) {
    slow_.push_back(name + " took " +
                    std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
                    " ms");
  }
  // A method that has nowhere to put its result has not done its job.
  EXPECT_FALSE(nullOut && result.lVal == S_OK) << name << " succeeded with a null out pointer";

  for (Argument& argument : arguments) {
    void* const place = argument.storage.data();
    IUnknown* handedOut = nullptr;
    switch (argument.pointee) {
      case VT_BSTR: SysFreeString(*static_cast<BSTR*>(place)); break;
      case VT_SAFEARRAY: SafeArrayDestroy(*static_cast<SAFEARRAY**>(place)); break;
      case VT_VARIANT: {
        auto* variant = static_cast<VARIANT*>(place);
        if ((variant->vt == VT_DISPATCH || variant->vt == VT_UNKNOWN) && variant->punkVal) {
          handedOut = variant->punkVal;
          handedOut->AddRef();
        }
        VariantClear(variant);
        break;
      }
      case VT_PTR:
      case VT_UNKNOWN:
      case VT_DISPATCH: handedOut = *static_cast<IUnknown**>(place); break;
      default: break;
    }
    if (!handedOut) continue;
    handedOut_.push_back(com::Ptr<IUnknown>::Attach(handedOut));
    if (depth < kMaxDepth) Sweep(handedOut, name, depth + 1);
  }
}

}  // namespace robustness
