// The object map and the type library, as hosts and scripts see them.

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "kw_common/host_interfaces.h"
#include "sim/installation.h"
#include "support/support.h"
#include "support/type_info.h"

namespace {

using namespace support;

struct Creatable {
  std::wstring id;
  std::string className;  // as the log names it
  bool operator==(const Creatable&) const = default;
};

// The classes that a host may create, by the names and identifiers that its installation registers.
const std::map<std::wstring, Creatable> kCreatableClasses = {
    {L"CallTest", {L"{3B08CDCC-AAFC-4C10-9921-8E363661B90F}", "CCallTest"}},
    {L"NetworkSelection", {L"{A4D69E6A-CB77-4EDE-8F99-729095F20080}", "CNetworkSelection"}},
    {L"PaDetection", {L"{C09916F4-3BF9-49E6-A9D0-BB4C6B7FBF65}", "CPaDetection"}},
    {L"RadiokitChannelFilterTuning",
     {L"{C56348A7-732E-4358-9220-B60B3266E9C7}", "CRadiokitChannelFilterTuning"}},
    {L"CommonTemperatureSensorCalibration",
     {L"{6ED79D3C-2C06-4AA6-8BC4-79C189CE5387}", "CCommonTemperatureSensorCalibration"}},
    {L"RfMultiplexerControl", {L"{C3C18E80-3238-4DFC-981E-34E5FA61DEB6}", "CRfMultiplexerControl"}},
    {L"ChannelScan", {L"{C95983C9-5DF2-4F4D-93C3-74D9C4AF14A3}", "CChannelScan"}},
    {L"PacketData", {L"{E533E167-5AB4-4B92-A73F-0AEF0D2EC467}", "CPacketData"}},
    {L"AntennaControl", {L"{2A66442E-D2EC-45FC-9532-937816BA72F3}", "CAntennaControl"}},
    {L"DspConfigurationAccess", {L"{EB8A9775-5E9A-4A97-8C3A-D0DE4B38E2BF}", "CDspConfigurationAccess"}},
    {L"RfTxVbat", {L"{622B3C36-9D1F-43E5-9DC0-ED108DE6491F}", "CRfTxVbat"}},
    {L"CommonAfcTuning", {L"{DED3BC52-6549-451E-B5BC-B54AC06D79BD}", "CCommonAfcTuning"}},
    {L"PowerSequence", {L"{6F661782-4990-4B37-8783-3A908C0E90F4}", "CPowerSequence"}},
    {L"TxSelfTuning", {L"{7033E7D4-EA7D-49BE-8178-CFAC0F842B41}", "CTxSelfTuning"}},
    {L"AntennaPowerReductionValues",
     {L"{E81E5936-CDB1-46D5-8757-B28C18DA1331}", "CAntennaPowerReductionValues"}},
    {L"AntennaDependentTxChannelCompensationValues",
     {L"{609285B7-71C3-498C-903E-F9F6670020AE}", "CAntennaDependentTxChannelCompensationValues"}},
    {L"AntennaPowerReduction", {L"{DB0794A5-27D0-4BB2-923C-6AF0CA80E81F}", "CAntennaPowerReduction"}},
    {L"ZolRfTuning", {L"{7E50A0B5-D94C-4CED-AF81-1E6B2B9C5D34}", "CZolRfTuning"}},
    {L"KetroWcdmaTxBandResponse", {L"{5F96C2E1-1E4A-4785-80F6-D29C9E70CF9C}", "CKetroWcdmaTxBandResponse"}},
    {L"WcdmaRxDiversityDelay", {L"{7C409602-C493-425D-B754-B490FBD9D561}", "CWcdmaRxDiversityDelay"}},
    {L"AfcMeasure", {L"{DA827896-4CD5-4EE7-ABA0-9AA50BD9E236}", "CAfcMeasure"}},
    {L"GsmTxOpenLoopCalibration", {L"{F633338E-35A8-4DA9-A21A-3F6A0E57DDC2}", "CGsmTxOpenLoopCalibration"}},
    {L"WcdmaIqImbalanceTuning", {L"{856972CD-8598-4159-A872-B7CED37A046F}", "CWcdmaIqImbalanceTuning"}},
    {L"GsmAntennaPowerReductionValues",
     {L"{0AC8600E-CBD6-4BB8-92FE-58A1B64DB6C8}", "CGsmAntennaPowerReductionValues"}},
    {L"GsmAntennaPowerReduction", {L"{C95EFBC9-AD0E-4621-B992-9D208C6FC89E}", "CGsmAntennaPowerReduction"}},
    {L"GsmPwrTargetControl", {L"{2E345ACD-6CF9-48EC-9464-DF1A7D5220DF}", "CGsmPwrTargetControl"}},
    {L"TxPowerReduction", {L"{04785DDA-4529-4BE2-9196-517ACD98E150}", "CPowerReduction"}},
    {L"GsmTxPaCompression", {L"{A44F557C-965F-4943-9E83-20E79C81DD41}", "CGsmTxPaCompression"}},
    {L"EutranTxIqSelfTuning", {L"{268F8ACF-8702-4F09-9F76-F0BA03188C82}", "CEutranTxIqSelfTuning"}},
    {L"RfChipsetApiMessaging", {L"{1608A956-A6B8-41B3-A6EA-2C41B891C1CD}", "CRfChipsetApiMessaging"}},
    {L"TuningValuesWriteAndRead", {L"{BB8FDF09-34C2-4189-B641-6362B270B938}", "CTuningValuesWriteAndRead"}},
    {L"ModemControl", {L"{AEC41BC3-17A2-4D33-9FE5-E1320D44E8FE}", "CModemControl"}},
    {L"HalTxControl", {L"{AB3ED4A7-B6CA-4D01-BF3F-9210A26BE96C}", "CHalTxControl"}},
};

std::wstring Text(REFGUID id) {
  wchar_t text[40] = {};
  StringFromGUID2(id, text, std::size(text));
  return text;
}

// One type of the library, with its attributes held for as long as it lives.
class Type {
 public:
  explicit Type(com::Ptr<ITypeInfo> info) : info_(std::move(info)), attributes_(*info_) {}

  const TYPEATTR& operator*() const { return *attributes_; }
  const TYPEATTR* operator->() const { return &*attributes_; }
  ITypeInfo& Info() const { return *info_; }

  std::wstring Name(MEMBERID member = MEMBERID_NIL) const { return Documentation(member).first; }
  std::wstring Help(MEMBERID member = MEMBERID_NIL) const { return Documentation(member).second; }

 private:
  std::pair<std::wstring, std::wstring> Documentation(MEMBERID member) const {
    com::Bstr name, help;
    Require(info_->GetDocumentation(member, name.Put(), help.Put(), nullptr, nullptr), "GetDocumentation");
    return {name.Get() ? name.Get() : L"", help.Get() ? help.Get() : L""};
  }

  com::Ptr<ITypeInfo> info_;
  TypeAttributes attributes_;
};

class TypeLibraryTest : public FeatureTest {
 protected:
  // Calls `check` with each type.
  void ForEach(const auto& check) {
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
      com::Ptr<ITypeInfo> info;
      Require(library->GetTypeInfo(index, info.Put()), "GetTypeInfo");
      check(Type(std::move(info)));
    }
  }
  // Calls `check` with each type of a kind.
  void ForEach(TYPEKIND kind, const auto& check) {
    ForEach([&](const Type& type) {
      if (type->typekind == kind) check(type);
    });
  }

  com::Ptr<ITypeLib> library = ProductTypeLibrary();
};

TEST_F(TypeLibraryTest, EveryCreatableClassIsInTheObjectMapUnderItsIdentifier) {
  std::map<std::wstring, std::wstring> found;
  ForEach(TKIND_COCLASS, [&](const Type& type) {
    if (type->wTypeFlags & TYPEFLAG_FCANCREATE) found[type.Name()] = Text(type->guid);
  });
  std::map<std::wstring, std::wstring> expected;
  for (const auto& [name, creatable] : kCreatableClasses) expected[name] = creatable.id;
  EXPECT_EQ(found, expected);

  phone.Respond([](const sim::SentFrame&) { return std::vector<sim::Frame>{}; });  // what set-up sends
  for (const auto& [name, creatable] : kCreatableClasses) {
    CLSID classId;
    Require(CLSIDFromString(creatable.id.c_str(), &classId), "CLSIDFromString");
    com::Ptr<IClassFactory> factory;
    ASSERT_OK(GetClassObject(classId, __uuidof(IClassFactory), factory.PutVoid())) << creatable.className;
    com::Ptr<ISetSubsystemAccess> object;
    ASSERT_OK(factory->CreateInstance(nullptr, __uuidof(ISetSubsystemAccess), object.PutVoid()))
        << creatable.className;
    EXPECT_OK(object->SetSubsystemAccess(host.Access()));
    object.Reset();
    const std::string type = "class " + creatable.className;
    EXPECT_THAT(host.LogTexts(sim::LogRecord::kText),
                testing::IsSupersetOf({"Constructing object " + type, "Destroying object " + type}));
  }
  CLSID unused;
  Require(CLSIDFromString(L"{FCC9FBF5-36E6-4C88-94C1-E51370836B1C}", &unused), "CLSIDFromString");
  void* none = nullptr;
  EXPECT_HR(GetClassObject(unused, __uuidof(IClassFactory), &none), CLASS_E_CLASSNOTAVAILABLE);
}

bool IsPointerTo(const TYPEDESC& type, VARTYPE pointee) {
  return type.vt == VT_PTR && type.lptdesc->vt == pointee;
}

// What scripts rely on: help for every interface and method, dispatch ids in slot order, the last out
// parameter as the result, and Item as the default member that gives the item's own interface (in a VARIANT
// for the responses of a control sequence, which compiled hosts take as one).
TEST_F(TypeLibraryTest, InterfacesServeScripts) {
  size_t interfaces = 0;
  ForEach(TKIND_DISPATCH, [&](const Type& dispatch) {
    ++interfaces;
    EXPECT_NE(dispatch.Help(), L"") << dispatch.Name();
    if (!(dispatch->wTypeFlags & TYPEFLAG_FDUAL)) return;  // an event interface
    const Type type(ImplementedType(dispatch.Info(), static_cast<UINT>(-1)));
    MEMBERID last = MEMBERID_NIL;
    for (UINT index = 0; index < type->cFuncs; ++index) {
      const Function function(type.Info(), index);
      const std::wstring name = type.Name() + L"." + type.Name(function->memid);
      EXPECT_NE(type.Help(function->memid), L"") << name;
      if (!IsCollectionMember(function->memid)) {
        EXPECT_GE(function->memid, last) << name;
        last = function->memid;
      }
      for (SHORT at = 0; at < function->cParams; ++at) {
        const USHORT flags = function->lprgelemdescParam[at].paramdesc.wParamFlags;
        if ((flags & PARAMFLAG_FOUT) && at == function->cParams - 1) {
          EXPECT_TRUE(flags & PARAMFLAG_FRETVAL) << name;
        }
      }
      if (type.Name(function->memid) == L"Item" && function->invkind == INVOKE_PROPERTYGET) {
        EXPECT_EQ(function->memid, DISPID_VALUE) << name;
        const TYPEDESC& result = function->lprgelemdescParam[function->cParams - 1].tdesc;
        EXPECT_TRUE(type.Name() == L"IControlResponses"
                        ? IsPointerTo(result, VT_VARIANT)
                        : result.vt == VT_PTR && IsPointerTo(*result.lptdesc, VT_USERDEFINED))
            << name;
      }
    }
  });
  EXPECT_GT(interfaces, 300u);
}

std::wstring Folded(std::wstring name) {
  for (wchar_t& letter : name) letter = towlower(letter);
  return name;
}

// A type, or the library itself, as the IDL declares it.
struct Declared {
  std::wstring name;
  // Each method that the type declares itself, property accessors included, in the order of declaration:
  // its name, then its parameters' names.
  std::vector<std::vector<std::wstring>> methods;
};

// By name without case, from the list that the build makes of the IDL (tools/idl_names.py).
std::map<std::wstring, Declared> DeclaredNames() {
  std::ifstream list(sim::BuildPath("generated\\type_library_names.txt"));
  if (!list) throw std::runtime_error("cannot read generated\\type_library_names.txt");
  std::map<std::wstring, Declared> declared;
  for (std::string line; std::getline(list, line);) {
    std::istringstream words(line);
    std::vector<std::wstring> names;
    for (std::string word; words >> word;) names.emplace_back(word.begin(), word.end());
    Declared& type = declared[Folded(names.at(0))];
    if (names.size() == 1) type.name = names[0];
    if (names.size() > 1) type.methods.emplace_back(names.begin() + 1, names.end());
  }
  return declared;
}

// A type library keeps one spelling of a name, whatever its case, for all its uses, and a host's import
// takes its names from there: a parameter `band` turns the property Band into get_band for every host.
TEST_F(TypeLibraryTest, EveryNameIsSpelledAsTheIdlDeclaresIt) {
  const std::map<std::wstring, Declared> declared = DeclaredNames();
  std::set<std::wstring> misspelled;
  const auto expect = [&](const std::wstring& built, const std::wstring& idl, const std::wstring& where) {
    if (built != idl) misspelled.insert(where + L": " + built + L", declared as " + idl);
  };
  const auto declaration = [&](const std::wstring& name) {
    const auto found = declared.find(Folded(name));
    return found == declared.end() ? Declared{L"(none)", {}} : found->second;
  };
  const auto expectMethods = [&](const Type& type, const Declared& idl) {
    EXPECT_EQ(type->cFuncs, idl.methods.size()) << type.Name();
    for (UINT index = 0; index < std::min<size_t>(type->cFuncs, idl.methods.size()); ++index) {
      const Function function(type.Info(), index);
      const std::vector<std::wstring>& names = idl.methods[index];
      const std::wstring where = idl.name + L"." + names[0];
      expect(type.Name(function->memid), names[0], where);
      // GetNames gives the names of a property's first accessor, without a put's value.
      if (index > 0 && Function(type.Info(), index - 1)->memid == function->memid) continue;
      const std::vector<std::wstring> built = NamesOf(type.Info(), function->memid);
      EXPECT_EQ(built.size(), names.size() - (function->invkind == INVOKE_PROPERTYPUT ? 1 : 0)) << where;
      for (size_t at = 1; at < std::min(built.size(), names.size()); ++at) {
        expect(built[at], names[at], where);
      }
    }
  };

  com::Bstr libraryName;
  Require(library->GetDocumentation(-1, libraryName.Put(), nullptr, nullptr, nullptr), "GetDocumentation");
  expect(std::wstring(libraryName.View()), declaration(std::wstring(libraryName.View())).name, L"library");
  size_t types = 0;
  ForEach([&](const Type& type) {
    ++types;
    const Declared idl = declaration(type.Name());
    expect(type.Name(), idl.name, type.Name());
    // A dual interface declares its methods in the interface that holds its vtable.
    if (type->wTypeFlags & TYPEFLAG_FDUAL) {
      expectMethods(Type(ImplementedType(type.Info(), static_cast<UINT>(-1))), idl);
    } else {
      expectMethods(type, idl);
    }
  });
  EXPECT_EQ(types + 1, declared.size());
  std::wstring report;
  for (const std::wstring& name : misspelled) report += L"\n  " + name;
  EXPECT_TRUE(misspelled.empty()) << misspelled.size() << " names differ from the IDL:" << report;
}

}  // namespace
