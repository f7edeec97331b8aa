#pragma once

#include <list>

#include "sim/services/event_source.h"

namespace sim {

class Subscription : public Implementing<IIndicationSubscription> {
 public:
  explicit Subscription(Host& host) : Implementing(host, "indication subscription") {}

  STDMETHODIMP Start(long selection) override {
    if (const auto failure = Enter(HostCall::kStartSubscription)) return *failure;
    if (selection != kOnlyKnownSelection) return Misused("was started with another value than 1");
    started = true;
    return S_OK;
  }
  STDMETHODIMP Stop() override {
    if (const auto failure = Enter(HostCall::kStopSubscription)) return *failure;
    started = false;
    return S_OK;
  }

  std::atomic<bool> started = false;
  EventSource events{host_, "subscription's event source", __uuidof(_IIndicationEvents),
                     HostCall::kAdviseSubscription, HostCall::kUnadviseSubscription};

 private:
  static constexpr long kOnlyKnownSelection = 1;

  IUnknown* Find(REFIID iid) override { return events.Find(iid); }
};

class ProductDetection : public Implementing<IProductDetection> {
 public:
  explicit ProductDetection(Host& host) : Implementing(host, "product detection") {}

  STDMETHODIMP Advise(IProductDetectionEvents2* sink, long flags, DWORD* cookie) override {
    if (const auto failure = Enter(HostCall::kAdviseDetection)) return *failure;
    if (flags != kOnlyKnownFlags) return Misused("was advised with other flags than 0x1000");
    *cookie = sinks_.Add(sink);
    return S_OK;
  }
  STDMETHODIMP Unadvise(DWORD cookie) override {
    const std::optional<HRESULT> failure = Enter(HostCall::kUnadviseDetection);
    return failure.value_or(sinks_.Remove(cookie) ? S_OK : E_INVALIDARG);
  }

  size_t Sinks() const override { return sinks_.Size(); }

  void Fire(decltype(&IProductDetectionEvents2::OnDetectionEvent1) method, const DetectionEvent& event) {
    const auto flag = [](bool set) { return set ? VARIANT_TRUE : VARIANT_FALSE; };
    for (const auto& [cookie, sink] : sinks_.Snapshot()) {
      (sink.Get()->*method)(flag(event.flag1), flag(event.flag2), flag(event.flag3), event.value1,
                            event.value2);
    }
  }

 private:
  static constexpr long kOnlyKnownFlags = 0x1000;

  IUnknown* Find(REFIID iid) override {
    return Offer<IProductDetection>(iid, HostCall::kQueryProductDetection);
  }

  SinkList<IProductDetectionEvents2> sinks_;
};

class PhoneMode : public Implementing<IPhoneMode> {
 public:
  explicit PhoneMode(Host& host) : Implementing(host, "phone mode") {}

  STDMETHODIMP SwitchRadioMode(long mode, long argument) override {
    host_.Record(host_.modeSwitches_, {mode, argument});
    if (const auto failure = Enter(HostCall::kSwitchRadioMode)) return *failure;
    host_.SetRadioMode(mode);
    return S_OK;
  }
  STDMETHODIMP GetRadioMode(long* mode) override {
    if (const auto failure = Enter(HostCall::kGetRadioMode)) return *failure;
    *mode = host_.RadioMode();
    return S_OK;
  }
  STDMETHODIMP GetSwitchArgument(long* argument) override {
    if (const auto failure = Enter(HostCall::kGetSwitchArgument)) return *failure;
    *argument = Host::kSwitchArgument;
    return S_OK;
  }
};

class ProductInformation : public Implementing<IProductInformation> {
 public:
  explicit ProductInformation(Host& host) : Implementing(host, "product information") {}

  STDMETHODIMP GetPhoneMode(IPhoneMode** result) override {
    return Give(HostCall::kGetPhoneMode, &phoneMode_, result);
  }
  STDMETHODIMP CreateIndicationSubscription(IUnknown** result) override {
    return Give(HostCall::kCreateSubscription, NewSubscription().Identity(), result);
  }
  STDMETHODIMP GetProductDetection(IUnknown** result) override {
    return Give(HostCall::kGetProductDetection, detection.Identity(), result);
  }

  std::vector<Subscription*> StartedSubscriptions() {
    std::lock_guard lock(Lock());
    std::vector<Subscription*> started;
    for (Subscription& subscription : subscriptions_) {
      if (subscription.started) started.push_back(&subscription);
    }
    return started;
  }

  ProductDetection detection{host_};

 private:
  IUnknown* Find(REFIID iid) override { return Offer<IProductInformation>(iid); }

  Subscription& NewSubscription() {
    std::lock_guard lock(Lock());
    return subscriptions_.emplace_back(host_);
  }

  PhoneMode phoneMode_{host_};
  std::list<Subscription> subscriptions_;
};

}  // namespace sim
