#include "com/event_sink.h"

#include <utility>

namespace com {

class DispatchEvents::Sink final : public EventImplementation<IDispatch> {
 public:
  Sink(REFIID events, Handler handler) : EventImplementation(events), handler_(std::move(handler)) {}

  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

  STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                      UINT*) override {
    std::span<VARIANT> arguments;
    if (parameters && parameters->rgvarg) arguments = {parameters->rgvarg, parameters->cArgs};
    return Deliver([&] { handler_(event, arguments); });
  }

 private:
  const Handler handler_;
};

DispatchEvents::DispatchEvents(IUnknown* source, REFIID events, Handler handler)
    : sink_(new Sink(events, std::move(handler))) {
  if (const auto container = Query<IConnectionPointContainer>(source)) {
    container->FindConnectionPoint(events, point_.Put());
  }
}

DispatchEvents::~DispatchEvents() {
  Close();
  if (point_) point_->Unadvise(cookie_);
}

void DispatchEvents::Advise() noexcept {
  if (point_ && FAILED(point_->Advise(sink_.Get(), &cookie_))) cookie_ = kNotAdvised;
}

void DispatchEvents::Close() noexcept { sink_->Close(); }

}  // namespace com
