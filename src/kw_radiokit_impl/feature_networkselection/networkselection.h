#pragma once

#include <atomic>

#include "kw_common/feature.h"
#include "kw_productinformation_clientimpl/kw_productdetectionclient.h"
#include "kw_radiokit_impl/feature_networkselection/errors.h"
#include "kw_radiokit_impl/feature_networkselection/networkselection_idl.h"

namespace networkselection {

// The phone's network server, by its resource.
enum class NetworkServer : uint8_t { kNet = 0x0A, kNetModem = 0xC8, kUnknown = 0xFF };

// The replies to raw requests are measured by their readers, so that the error shows even a short one.
constexpr ReplyRules kRawReplyRules{.shortestReply = 0, .inserts = ReplyInserts::kRequestAndReply};

// Selects test carriers, switches the circuit-switched (CS) service and asks for the phone's registration.
class CNetworkSelection final
    : public com::Implements<INetworkSelection, INetworkSelection2, INetworkSelection3,
                             CProductApiFeature<CNetworkSelection>,
                             CProductDetectionClientImpl<CNetworkSelection>> {
 public:
  STDMETHODIMP GetCsRegistrationStatus(long* status) override;
  STDMETHODIMP SetCarrier(long first, long second, long third) override;
  STDMETHODIMP SetWcdmaCarrier(long first, long second, long third) override;
  STDMETHODIMP ClearCarrier() override;
  STDMETHODIMP SetCsState(long operation) override;
  STDMETHODIMP GetCsState(INetworkCsStatus** status) override;
  STDMETHODIMP get_ServerMode(long* mode) override;
  STDMETHODIMP put_ServerMode(long mode) override;
  STDMETHODIMP SetTdScdmaCarrier(long first, long second, long third, long fourth) override;

 private:
  enum ServerMode : long { kAutomatic = 0, kNetMode = 1, kNetModemMode = 2 };

  struct CsQuery {
    static constexpr long kDefaultTimeMs = 1000;

    bool repeat = false;
    long timeMs = kDefaultTimeMs;
  };

  void OnFeatureInitialize() override { GetProductDetection(); }
  void OnProductDetectionEvent2(bool first, bool second, bool third, long, long) override;

  HRESULT ReadXevApiConfiguration() noexcept;
  void ReadServerSettings(IProductConfigurationService& service);
  bool IsOldNetServer() noexcept;
  CsQuery ReadXevApiCsQueryConfiguration() noexcept;
  // Never kUnknown.
  NetworkServer Server() const;
  NetworkServer CarrierServer();

  FrameWriter RegistrationRequest() const;
  long PollRegistration(FrameWriter request, const CsQuery& query);

  // The host's detection thread writes `reRead_` and `mode_`.
  std::atomic<NetworkServer> server_ = NetworkServer::kUnknown;
  std::atomic<bool> fromVersion14_ = false;
  std::atomic<bool> reRead_ = false;
  std::atomic<long> mode_ = kAutomatic;
};

}  // namespace networkselection
