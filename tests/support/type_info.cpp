#include "support/type_info.h"

#include "com/bstr.h"
#include "sim/installation.h"

namespace support {

com::Ptr<ITypeLib> ProductTypeLibrary() {
  const std::string path = sim::BuildPath("dist\\kw_radiokit_lib.dll");
  com::Ptr<ITypeLib> library;
  Require(LoadTypeLibEx(std::wstring(path.begin(), path.end()).c_str(), REGKIND_NONE, library.Put()),
          "LoadTypeLibEx");
  return library;
}

com::Ptr<ITypeInfo> Referenced(ITypeInfo& info, HREFTYPE reference) {
  com::Ptr<ITypeInfo> referenced;
  Require(info.GetRefTypeInfo(reference, referenced.Put()), "GetRefTypeInfo");
  return referenced;
}

com::Ptr<ITypeInfo> ImplementedType(ITypeInfo& info, UINT index) {
  HREFTYPE reference = 0;
  Require(info.GetRefTypeOfImplType(index, &reference), "GetRefTypeOfImplType");
  return Referenced(info, reference);
}

std::string NameOf(ITypeInfo& info, MEMBERID member) {
  com::Bstr name;
  if (FAILED(info.GetDocumentation(member, name.Put(), nullptr, nullptr, nullptr))) return "?";
  return ToText(com::Bstr::ViewOf(name.Get()));
}

std::vector<std::wstring> NamesOf(ITypeInfo& info, MEMBERID member) {
  BSTR given[64] = {};
  UINT count = 0;
  Require(info.GetNames(member, given, std::size(given), &count), "GetNames");
  std::vector<com::Bstr> owned(count);
  for (UINT at = 0; at < count; ++at) *owned[at].Put() = given[at];
  std::vector<std::wstring> names;
  for (const com::Bstr& name : owned) names.emplace_back(name.View());
  return names;
}

bool IsCollectionMember(MEMBERID id) {
  constexpr MEMBERID kCountId = 1000;
  return id == kCountId || id == DISPID_VALUE || id == DISPID_NEWENUM;
}

}  // namespace support
