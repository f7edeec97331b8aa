// Has the phone measure its automatic frequency control.

#include "kw_common/feature.h"
#include "kw_common/frames/afc_messages.h"
#include "kw_radiokit_impl/feature_commonafcmeasure/commonafcmeasure_idl.h"
#include "kw_radiokit_impl/feature_commonafcmeasure/errors.h"

namespace commonafcmeasure {

constexpr PropertyRules kPropertyRules{.nullPointer = Bare(kNullArgument),
                                       .outOfRange = Reported(kOutOfRange)};

class CCommonAfcMeasureParameters final : public com::Implements<ICommonAfcMeasureParameters> {
 public:
  KW_PROPERTY(long, Property1, 0, InRange(-32768, 32766));
  KW_PROPERTY(long, Property2, 0, InRange(0, 127));
  KW_PROPERTY(long, Property3, 0, InRange(0, 65535));
  KW_PROPERTY(long, Property4, 0, InRange(-32767, 32767));
  KW_PROPERTY(long, Flag, 0);
  KW_PROPERTY(long, Band, 1);
  KW_PROPERTY(long, Property5, 0, InRange(-32767, 32767));
  KW_PROPERTY(long, Property6, 0, InRange(-32767, 32767));
};

class CCommonAfcMeasureResults final : public com::Implements<ICommonAfcMeasureResults> {
 public:
  KW_READ_ONLY(double, Value1);
  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY(long, Property2);
  KW_READ_ONLY(long, Property3);
};

namespace {

constexpr uint16_t kMeasureBlock = 0x005B;
constexpr AfcResultBlock kMeasureResultBlock{.id = 0x005C, .size = 16};

FrameWriter MeasurementRequest(ICommonAfcMeasureParameters& p) {
  return AfcRequest(KW_GET(p, Band), KW_GET(p, Property5), kMeasureBlock, [&](FrameWriter& job) {
    job.Zeros(1).U8(KW_GET(p, Flag) != 0).U16(KW_GET(p, Property1)).U16(KW_GET(p, Property2));
    job.U16(KW_GET(p, Property3)).U16(KW_GET(p, Property4));
  });
}

void ReadResults(FrameReader& block, CCommonAfcMeasureResults& results) {
  constexpr double kValueStep = 5.26;
  results.Value1 = block.S16() * kValueStep;
  results.Property1 = block.S16();
  results.Property2 = block.S16();
  results.Property3 = block.S16();
}

}  // namespace

class CAfcMeasure final : public com::Implements<ICommonAfcMeasure, CProductApiFeature<CAfcMeasure>> {
 public:
  STDMETHODIMP CreateParameters(ICommonAfcMeasureParameters** parameters) override {
    return CreateObject<CCommonAfcMeasureParameters>(parameters);
  }

  STDMETHODIMP Measure(ICommonAfcMeasureParameters* parameters, ICommonAfcMeasureResults** results) override {
    return Guarded([&] {
      ClearOut(results);
      ThrowIfFalse(parameters, Bare(kNullArgument));
      const auto measured = com::Make<CCommonAfcMeasureResults>();
      auto request = MeasurementRequest(*parameters);
      const Reply reply = Exchange(request, StatusRequired(kMeasurementFailed));
      ReadAfcResults(reply, kMeasureResultBlock, kMeasurementFailed,
                     [&](FrameReader& block) { ReadResults(block, *measured); });
      HandOut(measured, results);
    });
  }
};

KW_CREATABLE(CAfcMeasure, AfcMeasure);

}  // namespace commonafcmeasure
