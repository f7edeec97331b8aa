#pragma once

#include <string>

#include "com/handles.h"
#include "kw_common/communicationstream/transport_api.h"
#include "kw_radiokit_impl/core/log.h"

namespace Xev::Communication {

// The transport's functions that a stream calls.
struct TransportFunctions {
  QRLRegisterFunction* QRLRegister;
  QRLUnregisterFunction* QRLUnregister;
  QRLSendFunction* QRLSend;
  QRLReceiveFunction* QRLReceive;
  QRLClearBufferFunction* QRLClearBuffer;
  QRLDefineFilterFunction* QRLDefineFilter;
  QRLGetObjectIDFunction* QRLGetObjectID;
  QRLEnableObjectIDFilterFunction* QRLEnableObjectIDFilter;
  QRLReleaseObjectIDFunction* QRLReleaseObjectID;
  QRLGetUTIDFunction* QRLGetUTID;
  QRLSetOnReceivedCallBackFunction* QRLSetOnReceivedCallBack;
};

// A transport library of the host's installation, loaded for as long as this object lives.
class CTransportDll : public TransportFunctions {
 public:
  explicit CTransportDll(IDLogInterface* log) : TransportFunctions{}, log_(log) {}
  virtual ~CTransportDll() = default;

  HRESULT Initialize() noexcept;

 protected:
  HRESULT LoadFrom(const std::string& path);
  // Frees the library and reports why.
  HRESULT Reject(HRESULT code, const char* insert = nullptr);

  IDLogInterface* const log_;

 private:
  virtual HRESULT Load() = 0;
  // How many of the transport's exports, in their order, this library must have.
  virtual size_t RequiredExports() const = 0;
  HRESULT GetProcAddresses();

  com::UniqueModule module_;
};

// The communication API's transport.
class CCmnQrlDll final : public CTransportDll {
 public:
  using CTransportDll::CTransportDll;

 private:
  HRESULT Load() override;
  size_t RequiredExports() const override;

  WORD majorVersion_ = 0;
};

// The connectivity product's transport.
class CZtlinkDll final : public CTransportDll {
 public:
  using CTransportDll::CTransportDll;

 private:
  HRESULT Load() override;
  size_t RequiredExports() const override;
  HRESULT GetInstallFolder(std::string& libraryPath);
};

}  // namespace Xev::Communication
