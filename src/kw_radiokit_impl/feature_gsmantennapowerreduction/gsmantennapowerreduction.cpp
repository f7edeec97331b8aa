// Writes one GSM band's antenna power reduction.

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_gsmantennapowerreduction/errors.h"
#include "kw_radiokit_impl/feature_gsmantennapowerreduction/gsmantennapowerreduction_idl.h"

namespace gsmantennapowerreduction {
namespace {

constexpr uint16_t kReductionBlock = 0x005E;
constexpr Accepted kPowerLevels = InRange(0, 19);

constexpr PropertyRules kPropertyRules{.nullPointer = kNullArgument, .outOfRange = kOutOfRange};

// A reply must have the right id, but need not have a status; CheckConfirmed does the rest.
constexpr ReplyRules kWriteRules{.timeoutMs = kReplyTimeoutMs,
                                 .shortIsSuccess = true,
                                 .wrongId = kWriteRefused,
                                 .inserts = ReplyInserts::kRequestAndReply};

// A short reply gets past kWriteRules as a success, so it is turned into a refusal here. The
// status is read only when the reply is long enough to hold one: a nonzero status refuses the
// write, and a reply that is neither short nor that long passes without one.
void CheckConfirmed(const Reply& reply) {
  if (reply.IsShort() || (reply.Size() >= kSizeWithStatus && reply.Status() != 0)) reply.Fail(kWriteRefused);
}

FrameWriter WriteRequest(IGsmAntennaPowerReductionValues& v) {
  auto request = GsmBandRequest(kBandWriteReq, KW_GET(v, Band), 1);
  request.SubBlock(kReductionBlock, [&] {
    // The fields go out without tags, so their order is the layout. Enabled becomes one byte of 0
    // or 1: a getter that gives 5 is sent as 1.
    request.Zeros(1).U8(KW_GET(v, Enabled) != 0).Fixed16(KW_GET(v, Reduction1), 6);
    request.Fixed16(KW_GET(v, Reduction2), 6).Fixed16(KW_GET(v, Reduction3), 6);
    request.Zeros(1).U8(KW_GET(v, ReductionLevel1)).Zeros(1).U8(KW_GET(v, ReductionLevel2));
  });
  return request;
}

}  // namespace

// A new object stands for band 2 with the reduction disabled and zero in the other values, so a
// host that wants another band has to set Band.
class CGsmAntennaPowerReductionValues final
    : public com::Implements<IGsmAntennaPowerReductionValues,
                             CProductApiFeatureLite<CGsmAntennaPowerReductionValues>> {
 public:
  KW_PROPERTY(long, Enabled, 0, InRange(0, 1));
  KW_PROPERTY(double, Reduction1, 0.0);
  KW_PROPERTY(double, Reduction2, 0.0);
  KW_PROPERTY(double, Reduction3, 0.0);
  KW_PROPERTY(long, ReductionLevel1, 0, kPowerLevels);
  KW_PROPERTY(long, ReductionLevel2, 0, kPowerLevels);
  KW_PROPERTY(long, Band, 2);
};

class CGsmAntennaPowerReduction final
    : public com::Implements<IGsmAntennaPowerReduction, CProductApiFeature<CGsmAntennaPowerReduction>> {
 public:
  STDMETHODIMP CreateReductionValues(IGsmAntennaPowerReductionValues** values) override {
    return Guarded("CGsmAntennaPowerReduction::CreateReductionValues",
                   [&] { return CreateObject<CGsmAntennaPowerReductionValues>(values); });
  }

  STDMETHODIMP WriteAntennaPowerReductionValues(IGsmAntennaPowerReductionValues* values) override {
    return Guarded("CGsmAntennaPowerReduction::WriteAntennaPowerReductionValues", [&] {
      ThrowIfFalse(values, kNullArgument);
      // The whole request is built before the exchange, so nothing reaches the phone if reading a
      // value throws. The null test has to come first, as values is dereferenced here.
      auto request = WriteRequest(*values);
      CheckConfirmed(Exchange(request, kWriteRules));
    });
  }
};

KW_CREATABLE(CGsmAntennaPowerReductionValues, GsmAntennaPowerReductionValues);
KW_CREATABLE(CGsmAntennaPowerReduction, GsmAntennaPowerReduction);

}  // namespace gsmantennapowerreduction
