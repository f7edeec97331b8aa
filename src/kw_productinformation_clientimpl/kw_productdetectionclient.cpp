#include "kw_productinformation_clientimpl/kw_productdetectionclient.h"

#include "com/event_sink.h"
#include "kw_common/isetsubsystemaccessimpl.h"

class CProductDetectionClient::CProductDetectionEvents final
    : public com::EventImplementation<IProductDetectionEvents2> {
 public:
  explicit CProductDetectionEvents(CProductDetectionClient& owner) : owner_(owner) {}

  STDMETHODIMP OnDetectionEvent1(VARIANT_BOOL a, VARIANT_BOOL b, VARIANT_BOOL c, long d, long e) override {
    return Deliver([&] { owner_.OnProductDetectionEvent1(a, b, c, d, e); });
  }
  STDMETHODIMP OnDetectionEvent2(VARIANT_BOOL a, VARIANT_BOOL b, VARIANT_BOOL c, long d, long e) override {
    return Deliver([&] { owner_.OnProductDetectionEvent2(a, b, c, d, e); });
  }

 private:
  CProductDetectionClient& owner_;
};

CProductDetectionClient::CProductDetectionClient() : sink_(new CProductDetectionEvents(*this)) {}

CProductDetectionClient::~CProductDetectionClient() = default;

void CProductDetectionClient::ReleasePart() noexcept {
  sink_->Close();
  if (const auto detection = detection_.As<IProductDetection>()) detection->Unadvise(cookie_);
  detection_.Reset();
}

IUnknown* CProductDetectionClient::GetProductDetection() {
  constexpr long kAdviseFlags = 0x1000;
  if (detection_) return detection_.Get();
  const auto information = GetService<IProductInformation>(Subsystem());
  detection_ = FromHost([&](IUnknown** out) { return information->GetProductDetection(out); });
  const auto detection = detection_.As<IProductDetection>();
  ThrowIfNoInterface(detection, __uuidof(IProductDetection));
  ThrowIfFailed(detection->Advise(sink_.Get(), kAdviseFlags, &cookie_));
  return detection_.Get();
}
