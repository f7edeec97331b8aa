#pragma once

#include <sstream>

#include "kw_radiokit_impl/feature_rfchipsetapimessaging/directresults_idl.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/rfchipsetapimessaging_idl.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/sequenceresponses_idl.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/sequencesteps_idl.h"
#include "support/support.h"

namespace chipset_test {

using namespace support;
using testing::ElementsAre;
using Longs = std::vector<long>;

class ChipsetTest : public FeatureTest {
 protected:
  com::Ptr<IRfTestServerMessaging> server = Create<IRfTestServerMessaging, RfChipsetApiMessaging>();
};

// One dual interface of an object, to be called by name.
inline com::Ptr<IDispatch> Face(IUnknown* object, REFIID iid) {
  com::Ptr<IDispatch> face;
  Require(object->QueryInterface(iid, face.PutVoid()), "the query for the interface");
  return face;
}

// The interface whose type information the object's plain IDispatch gives.
inline std::string DispatchName(IUnknown* object) {
  com::Ptr<ITypeInfo> info;
  Require(As<IDispatch>(object)->GetTypeInfo(0, 0, info.Put()), "the type information");
  com::Bstr name;
  Require(info->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr), "the name");
  return ToText(name.View());
}

// 5 for an integer, [1,2] for an array of integers, <1,2> for one of reals, null for no array.
inline std::string Show(const com::Variant& value) {
  if (value.vt == VT_I4) return std::to_string(value.lVal);
  if (!(value.vt & VT_ARRAY)) return "type " + std::to_string(value.vt);
  if (!value.parray) return "null";
  std::ostringstream text;
  const auto list = [&](char open, auto elements, char close) {
    text << open;
    for (size_t i = 0; i < elements.size(); ++i) text << (i ? "," : "") << elements[i];
    text << close;
  };
  if (const auto reals = com::ElementsOf<double>(value.parray)) list('<', *reals, '>');
  if (const auto integers = com::ElementsOf<long>(value.parray)) list('[', *integers, ']');
  return text.str();
}

// `expected` is like "Status=-2 RficData=[1,2] IData:0=null", with an index after the colon.
inline void ExpectProperties(const com::Ptr<IDispatch>& face, const std::string& expected) {
  std::istringstream words(expected);
  for (std::string word; words >> word;) {
    const size_t end = word.find_first_of(":="), equals = word.find('=');
    std::vector<com::Variant> index;
    if (end != equals) index.emplace_back(std::stol(word.substr(end + 1)));
    const Invoked got = CallByName(face, {word.begin(), word.begin() + end}, index);
    EXPECT_OK(got.result) << word;
    EXPECT_EQ(word.substr(0, equals + 1) + Show(got.value), word);
  }
}

inline com::Variant List(const Longs& values, long lowerBound = 0) {
  return InVariant(ArrayOf(values, lowerBound));
}

}  // namespace chipset_test
