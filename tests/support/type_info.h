#pragma once

// Reading the product's type library, with every description that it hands out owned.

#include <oaidl.h>

#include <string>
#include <vector>

#include "com/ptr.h"
#include "support/results.h"

namespace support {

// dist/kw_radiokit_lib.dll.
com::Ptr<ITypeLib> ProductTypeLibrary();

// What an ITypeInfo describes, held until the end of the scope.
template <class Description, auto get, auto release>
class Described {
 public:
  Described(ITypeInfo& info, auto... arguments) : info_(info) {
    Require((info.*get)(arguments..., &value_), "reading the type library");
  }
  Described(const Described&) = delete;
  ~Described() { (info_.*release)(value_); }

  const Description* operator->() const { return value_; }
  const Description& operator*() const { return *value_; }

 private:
  ITypeInfo& info_;
  Description* value_ = nullptr;
};

using TypeAttributes = Described<TYPEATTR, &ITypeInfo::GetTypeAttr, &ITypeInfo::ReleaseTypeAttr>;
// Of the function at an index.
using Function = Described<FUNCDESC, &ITypeInfo::GetFuncDesc, &ITypeInfo::ReleaseFuncDesc>;

com::Ptr<ITypeInfo> Referenced(ITypeInfo& info, HREFTYPE reference);
// The base at `index`; -1 for the interface that holds the vtable of a dual dispinterface.
com::Ptr<ITypeInfo> ImplementedType(ITypeInfo& info, UINT index);
// "?" for a member without a name.
std::string NameOf(ITypeInfo& info, MEMBERID member = MEMBERID_NIL);
// A member's name, then its parameters' names: those of the first function with the id.
std::vector<std::wstring> NamesOf(ITypeInfo& info, MEMBERID member);

// A collection's Count, Item and _NewEnum keep their ids whatever their place among the members.
bool IsCollectionMember(MEMBERID id);

}  // namespace support
