#include "fixture.h"

#include <iomanip>
#include <sstream>

namespace zol_test {
namespace {

constexpr UINT kDispatchSlots = 7;

// A letter for each slot, and a blank between members.
std::string SlotLetters(ITypeInfo& info) {
  std::string letters;
  MEMBERID lastMember = DISPID_UNKNOWN;
  int lastNumber = 0;
  FUNCDESC* function = nullptr;
  for (UINT slot = kDispatchSlots; info.GetFuncDesc(slot, &function) == S_OK; ++slot) {
    if (function->memid != lastMember) letters += ' ';
    lastMember = function->memid;
    letters += function->invkind == INVOKE_FUNC ? 'm' : function->invkind == INVOKE_PROPERTYGET ? 'g' : 'p';
    info.ReleaseFuncDesc(function);

    com::Bstr name;
    Require(info.GetDocumentation(lastMember, name.Put(), nullptr, nullptr, nullptr), "the member's name");
    if (const std::string text = ToText(name.View()); text.starts_with("Property")) {
      const int number = std::stoi(text.substr(sizeof "Property" - 1));
      EXPECT_LE(std::exchange(lastNumber, number), number) << text;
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
  com::Ptr<ITypeInfo> info;
  Require(facet.GetTypeInfo(0, 0, info.Put()), "the type information");
  std::istringstream members(SlotLetters(*info));
  std::vector<std::pair<std::string, int>> runs;
  for (std::string member; members >> member; ++runs.back().second) {
    if (runs.empty() || runs.back().first != member) runs.emplace_back(member, 0);
  }
  std::string slots;
  for (const auto& [member, count] : runs)
    slots += " " + member + (count > 1 ? "*" + std::to_string(count) : "");
  return slots.substr(1);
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
