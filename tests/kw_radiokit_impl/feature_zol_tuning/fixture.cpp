#include "fixture.h"

#include <iomanip>
#include <sstream>

#include "support/type_info.h"

namespace zol_test {
namespace {

constexpr UINT kDispatchSlots = 7;

struct Member {
  std::string name;
  std::string letters;  // a letter for each slot
};

// The interface's own members in slot order. The others are numbered 1, 2 ... in that order; hosts that
// call by dispatch id rely on it.
std::vector<Member> MembersOf(ITypeInfo& info) {
  std::vector<Member> members;
  MEMBERID lastMember = DISPID_UNKNOWN;
  MEMBERID numbered = 0;
  FUNCDESC* function = nullptr;
  for (UINT slot = kDispatchSlots; info.GetFuncDesc(slot, &function) == S_OK; ++slot) {
    const MEMBERID id = function->memid;
    const char letter = function->invkind == INVOKE_FUNC          ? 'm'
                        : function->invkind == INVOKE_PROPERTYGET ? 'g'
                                                                  : 'p';
    info.ReleaseFuncDesc(function);
    if (id == lastMember) {
      members.back().letters += letter;
      continue;
    }
    lastMember = id;
    com::Bstr name;
    Require(info.GetDocumentation(id, name.Put(), nullptr, nullptr, nullptr), "the member's name");
    members.push_back({ToText(name.View()), std::string(1, letter)});
    if (!IsCollectionMember(id)) {
      EXPECT_EQ(id, ++numbered) << members.back().name;
    }
  }
  return members;
}

com::Ptr<ITypeInfo> TypeInfoOf(IDispatch& facet) {
  com::Ptr<ITypeInfo> info;
  Require(facet.GetTypeInfo(0, 0, info.Put()), "the type information");
  return info;
}

// A letter for each slot, and a blank between members. Numbered properties must rise.
std::string SlotLetters(ITypeInfo& info) {
  std::string letters;
  int lastNumber = 0;
  for (const auto& [name, memberLetters] : MembersOf(info)) {
    letters += ' ' + memberLetters;
    if (name.starts_with("Property")) {
      const int number = std::stoi(name.substr(sizeof "Property" - 1));
      EXPECT_LE(std::exchange(lastNumber, number), number) << name;
    }
  }
  return letters;
}

}  // namespace

std::string Describe(const com::Variant& value) {
  std::ostringstream text;
  text << std::setprecision(12) << "type " << value.vt << ":";
  const auto list = [&](const auto& elements) {
    if (!elements) text << " no array";
    for (size_t i = 0; elements && i < elements->size(); ++i) text << ' ' << (*elements)[i];
  };
  if (value.vt == VT_I4) text << ' ' << value.lVal;
  if (value.vt == VT_R8) text << ' ' << value.dblVal;
  if (value.vt == (VT_ARRAY | VT_I4)) list(com::ElementsOf<long>(value.parray));
  if (value.vt == (VT_ARRAY | VT_R8)) list(com::ElementsOf<double>(value.parray));
  return text.str();
}

std::wstring PropertyName(size_t number) {
  return number == 1 ? L"BandNumber" : L"Property" + std::to_wstring(number);
}

com::Ptr<IDispatch> Facet(Subject<IUnknown> object, REFIID iid) {
  com::Ptr<IDispatch> facet;
  Require(object.object->QueryInterface(iid, facet.PutVoid()), object.place + ": the query");
  return facet;
}

std::string SlotsOf(IDispatch& facet) {
  std::istringstream members(SlotLetters(*TypeInfoOf(facet)));
  std::vector<std::pair<std::string, int>> runs;
  for (std::string member; members >> member; ++runs.back().second) {
    if (runs.empty() || runs.back().first != member) runs.emplace_back(member, 0);
  }
  std::string slots;
  for (const auto& [member, count] : runs)
    slots += " " + member + (count > 1 ? "*" + std::to_string(count) : "");
  return slots.substr(1);
}

std::string InterfaceOf(IDispatch& facet) {
  const auto info = TypeInfoOf(facet);
  com::Bstr name;
  Require(info->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr),
          "the interface's name");
  std::string text = ToText(name.View()) + ":";
  for (const auto& [member, letters] : MembersOf(*info)) text += " " + member + " " + letters;
  return text;
}

com::Ptr<IZolTuningSequence> ZolTest::Sequence(const std::vector<com::Ptr<IZolTuningReq>>& requests) {
  auto sequence = Get(feature, &IZolRfTuning::CreateTuningSequence);
  for (const auto& request : requests) EXPECT_OK(sequence->Add(request.Get()));
  return sequence;
}

void ZolTest::ExpectSent(Subject<IZolTuningReq> request, const std::string& subBlock) {
  phone.Expect("EC 25: 01 00 " + subBlock);
  EXPECT_OK(Send(request)) << request.place;
  EXPECT_THAT(phone.TakeProblems(), testing::IsEmpty()) << request.place;
}

com::Ptr<IZolTuningResp> ZolTest::Response(uint16_t id, const std::string& fields) {
  phone.Expect("EC 25: 00 00")
      .Reply("EC 26: 01 00" + sim::Be16(id) + sim::Be16(4 + sim::Hex(fields).size()) + fields);
  return ItemsOf(Get(feature, &IZolRfTuning::SendTuningReqAndWait, Sequence({}))).at(0);
}

}  // namespace zol_test
