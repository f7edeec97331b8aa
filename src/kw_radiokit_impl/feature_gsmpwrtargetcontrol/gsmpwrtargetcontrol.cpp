// Writes one GSM band's table of power targets.

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_gsmpwrtargetcontrol/errors.h"
#include "kw_radiokit_impl/feature_gsmpwrtargetcontrol/gsmpwrtargetcontrol_idl.h"

namespace gsmpwrtargetcontrol {
namespace {

// The two tables differ in their sub-block id; the layout sent is the same for both.
constexpr uint16_t kFirstTableBlock = 0x006B;
constexpr uint16_t kSecondTableBlock = 0x006C;
constexpr size_t kTargetsInPhone = 16;
constexpr size_t kInitialTargets = 13;

constexpr PropertyRules kPropertyRules{.nullPointer = kNullArgument};
// One code for any array of targets that cannot be stored; like every setter's, it writes no error record.
constexpr Failure kRefusedTargets = Reported(E_FAIL);

// Status 0 is success, 2 gives kStatus2, and another status, such as 5, gives kWriteRefused. A
// short reply counts as stored, and nothing after Exchange looks at it again.
constexpr ReplyRules kWriteRules{.refused = kWriteRefused,
                                 .shortestReply = kSizeWithStatus,
                                 .shortIsSuccess = true,
                                 .status = StatusMap{{{0, S_OK}, {2, kStatus2}}, kWriteRefused}};

FrameWriter WriteRequest(IGsmPwrTargetControlValues& values) {
  auto targets = ArrayToVector<double>(KW_GET(values, TargetValues).Get());
  // The count is checked before the resize, which would otherwise silently cut a longer list. With
  // the 13 targets of a new object, three zeros are added to make 16; 17 targets end in
  // E_INVALIDARG and nothing is sent.
  ThrowIfFalse(targets.size() <= kTargetsInPhone, E_INVALIDARG);
  targets.resize(kTargetsInPhone);
  // Only VARIANT_TRUE counts as true; hosts that put 1 get the first table.
  const uint16_t table = KW_GET(values, Flag) == VARIANT_TRUE ? kSecondTableBlock : kFirstTableBlock;
  auto request = GsmBandRequest(kBandWriteReq, KW_GET(values, Band), 1);
  request.SubBlock(table, [&] { request.EachFixed16(targets, 3); });
  return request;
}

}  // namespace

class CGsmPwrTargetControlValues final
    : public com::Implements<IGsmPwrTargetControlValues, CProductApiFeatureLite<CGsmPwrTargetControlValues>> {
 public:
  KW_PROPERTY(long, Band, 2);
  KW_PROPERTY(VARIANT_BOOL, Flag, VARIANT_FALSE);

  STDMETHODIMP get_TargetValues(SAFEARRAY** array) override {
    return Guarded("CGsmPwrTargetControlValues::get_TargetValues", [&] {
      // Null is refused before the array is built; Detach then passes ownership of the new array
      // to the caller.
      ClearOut(array, kNullArgument);
      *array = com::SafeArray(targets_).Detach();
    });
  }

  // The targets change only when the whole array has been converted, so a refused array leaves the
  // earlier ones in place. Their number is not limited here; WriteRequest checks it against
  // kTargetsInPhone.
  STDMETHODIMP put_TargetValues(SAFEARRAY** array) override {
    return Guarded("CGsmPwrTargetControlValues::put_TargetValues",
                   [&] { targets_ = ArrayArgument<double>(array, kRefusedTargets, kRefusedTargets); });
  }

 private:
  std::vector<double> targets_ = std::vector<double>(kInitialTargets);
};

class CGsmPwrTargetControl final
    : public com::Implements<IGsmPwrTargetControl, CProductApiFeature<CGsmPwrTargetControl>> {
 public:
  STDMETHODIMP CreateGsmPwrTargetValues(IGsmPwrTargetControlValues** values) override {
    return Guarded("CGsmPwrTargetControl::CreateGsmPwrTargetValues",
                   [&] { return CreateObject<CGsmPwrTargetControlValues>(values); });
  }

  STDMETHODIMP WriteGsmPwrTargetValues(IGsmPwrTargetControlValues* values) override {
    return Guarded("CGsmPwrTargetControl::WriteGsmPwrTargetValues", [&] {
      ThrowIfFalse(values, kNullArgument);
      auto request = WriteRequest(*values);
      Exchange(request, kWriteRules);
    });
  }
};

KW_CREATABLE(CGsmPwrTargetControl, GsmPwrTargetControl);

}  // namespace gsmpwrtargetcontrol
