#include "kw_productinformation_clientimpl/kw_indicationclient.h"

#include "com/variant.h"
#include "helpers/exception.h"
#include "kw_common/isetsubsystemaccessimpl.h"
#include "kw_common/variant_array.h"
#include "kw_radiokit_impl/core/barrier.h"

void CIndicationClient::ReleasePart() noexcept {
  events_.reset();
  subscription_.Reset();
}

void CIndicationClient::HandleIsiIndication(IDLogInterface* log, const VARIANT& message, long kind,
                                            const std::function<void(ByteView)>& handle) noexcept {
  constexpr long kIsiFrame = 1;
  if (kind != kIsiFrame) return;
  Guarded(log, nullptr, [&] {
    Bytes frame;
    ThrowIfFailed(CVariantArray::VariantToBytes(log, message, frame));
    try {
      if (!frame.empty()) handle(frame);
    } catch (const Xev::ServerApi::CException&) {
    }
  });
}

IIndicationSubscription& CIndicationClient::GetSubscription() {
  if (subscription_) return *subscription_;
  const auto information = GetService<IProductInformation>(Subsystem());
  const auto subscription = FromHost<IIndicationSubscription>(
      [&](IUnknown** out) { return information->CreateIndicationSubscription(out); });
  events_ = std::make_unique<com::DispatchEvents>(subscription.Get(), __uuidof(_IIndicationEvents),
                                                  std::bind_front(&CIndicationClient::OnEvent, this));
  subscription_ = subscription;
  events_->Advise();
  return *subscription_;
}

void CIndicationClient::StartIndications() {
  constexpr long kSelection = 1;
  GetSubscription().Start(kSelection);
}

void CIndicationClient::StopIndications() { GetSubscription().Stop(); }

void CIndicationClient::OnEvent(DISPID event, std::span<VARIANT> arguments) {
  if (event != _IIndicationEvents::kIndication || arguments.size() != 2) return;
  com::Variant kind;
  ThrowIfFailed(VariantChangeType(&kind, &arguments.front(), 0, VT_I4));
  OnIndicationMsg(arguments.back(), kind.lVal);
}
