#pragma once

#include <string>
#include <vector>

#include "kw_radiokit_impl/feature_zol_tuning/device_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/eutran_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/gsm_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/pmm_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/wcdma_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/zolrftuning_idl.h"
#include "support/support.h"

namespace zol_test {

using namespace support;

constexpr HRESULT kNullArgument = 0x84051000, kUnknownKind = 0x84051001, kWrongKind = 0x84051002,
                  kNotAvailable = 0x84051003, kOutOfRange = 0x84051005, kBadBand = 0x84051006,
                  kListNeverPut = 0x840E0003;

// A property's value, as short to write as a literal.
struct Value : com::Variant {
  Value() = default;
  Value(int integer) : Variant(long{integer}) {}
  Value(double real) : Variant(real) {}
  Value(com::SafeArray array) : Variant(InVariant(std::move(array))) {}
};

inline Value Longs(const std::vector<long>& values) { return ArrayOf(values); }
inline Value Reals(const std::vector<double>& values) { return ArrayOf(values); }

// The type and the content, to compare.
std::string Describe(const com::Variant& value);

// The name of a kind's property by its position, from 1.
std::wstring PropertyName(size_t number);

// One of an object's interfaces, for calls by name.
com::Ptr<IDispatch> Facet(Subject<IUnknown> object, REFIID iid);

// The interface's own slots in the type library, a word for each member: "g", "p", "gp" or "pg" for a
// property's get and put, "m" for a method, and "gp*3" for three alike. Numbered properties must rise, and
// the members' dispatch ids count 1, 2 ... in slot order, those of a collection's own members aside.
std::string SlotsOf(IDispatch& facet);

// The interface's name, then each of its own members' name and slots in the manner of SlotsOf:
// "IFoo: Count g Add m".
std::string InterfaceOf(IDispatch& facet);

class ZolTest : public FeatureTest {
 protected:
  com::Ptr<IZolTuningReq> Request(long kind) { return Get(feature, &IZolRfTuning::CreateTuningReq, kind); }
  com::Ptr<IZolTuningSequence> Sequence(const std::vector<com::Ptr<IZolTuningReq>>& requests);

  HRESULT Send(Subject<IZolTuningReq> request) {
    return feature->SendTuningReq(Sequence({request.object}).Get());
  }
  void ExpectSent(Subject<IZolTuningReq> request, const std::string& subBlock);

  // The response to a sub-block with these fields, whose length field is filled in.
  com::Ptr<IZolTuningResp> Response(uint16_t id, const std::string& fields);

  com::Ptr<IZolRfTuning> feature = Create<IZolRfTuning, ZolRfTuning>();
};

}  // namespace zol_test
