#include "kw_common/communicationstream/transport_dll.h"

#include <optional>
#include <span>
#include <type_traits>

#include "kw_common/communicationstream/errors.h"
#include "kw_radiokit_impl/core/barrier.h"
#include "kw_radiokit_impl/core/paths.h"
#include "kw_radiokit_impl/core/registry.h"
#include "kw_radiokit_impl/core/reporter.h"

namespace Xev::Communication {
namespace {

struct Export {
  const char* name;
  void (*keep)(TransportFunctions&, void* address) = nullptr;
};

template <auto Member>
void Keep(TransportFunctions& functions, void* address) {
  functions.*Member = reinterpret_cast<std::remove_reference_t<decltype(functions.*Member)>>(address);
}

#define KW_CALLED(name) \
  { #name, Keep < &TransportFunctions::name> }

// Those that are never called are required all the same: they tell a transport from another library.
constexpr Export kExports[] = {
    KW_CALLED(QRLRegister),
    KW_CALLED(QRLUnregister),
    KW_CALLED(QRLSend),
    {"QRLCancelSend"},
    KW_CALLED(QRLReceive),
    KW_CALLED(QRLClearBuffer),
    {"QRLCancelReceive"},
    KW_CALLED(QRLDefineFilter),
    {"QRLEnableUserFilter"},
    {"QRLClearFilter"},
    {"QRLSubscribeEvents"},
    {"QRLUnSubscribeEvents"},
    {"QRLSetOnSentCallBack"},
    {"QRLReleaseCallBack"},
    KW_CALLED(QRLGetObjectID),
    KW_CALLED(QRLEnableObjectIDFilter),
    KW_CALLED(QRLReleaseObjectID),
    KW_CALLED(QRLGetUTID),
    KW_CALLED(QRLSetOnReceivedCallBack),
    {"QRLGetRxMessageCount"},  // from version 5
    {"QRLEnableTimeStamp"},    // from version 5
    {"QRLSetReservationKey"},  // ztlink.dll only
};
constexpr size_t kVersion4Exports = 19;
constexpr size_t kVersion5Exports = 21;
constexpr WORD kOldestVersion = 4;

std::optional<WORD> ProductMajorVersion(const std::string& path) {
  Bytes information(GetFileVersionInfoSizeA(path.c_str(), nullptr));
  void* root = nullptr;
  UINT size = 0;
  if (information.empty() || !GetFileVersionInfoA(path.c_str(), 0, information.size(), information.data()) ||
      !VerQueryValueA(information.data(), "\\", &root, &size) || size < sizeof(VS_FIXEDFILEINFO)) {
    return std::nullopt;
  }
  return HIWORD(static_cast<const VS_FIXEDFILEINFO*>(root)->dwProductVersionMS);
}

}  // namespace

HRESULT CTransportDll::Initialize() noexcept {
  return Guarded(log_, nullptr, [&] {
    ThrowIfFailed(Load());
    return GetProcAddresses();
  });
}

HRESULT CTransportDll::LoadFrom(const std::string& path) {
  module_.reset(LoadLibraryA(path.c_str()));
  return module_ ? kStreamOk : ReportStreamError(log_, kTransportNotLoaded);
}

HRESULT CTransportDll::Reject(HRESULT code, const char* insert) {
  module_.reset();
  return ReportStreamError(log_, code, {insert});
}

HRESULT CTransportDll::GetProcAddresses() {
  for (const Export& function : std::span(kExports).first(RequiredExports())) {
    const auto address = reinterpret_cast<void*>(GetProcAddress(module_.get(), function.name));
    if (!address) return Reject(kTransportExportMissing, function.name);
    if (function.keep) function.keep(*this, address);
  }
  return kStreamOk;
}

HRESULT CCmnQrlDll::Load() {
  constexpr char kKey[] = "Software\\Movra\\XEV\\Communication API";
  constexpr char kValue[] = "StreamsDll";
  const MachineString folder = ReadMachineString(kKey, kValue);
  if (!folder.keyOpened) return ReportStreamError(log_, kTransportKeyMissing, {kKey});
  if (folder.error != ERROR_SUCCESS) return ReportStreamError(log_, kTransportValueMissing, {kValue});

  const std::string path = JoinPath(folder.text, "cmn_qrl.dll");
  ThrowIfFailed(LoadFrom(path));
  const auto version = ProductMajorVersion(path);
  if (!version) return ReportStreamError(log_, kTransportVersionUnreadable);
  majorVersion_ = *version;
  return majorVersion_ < kOldestVersion ? Reject(kTransportTooOld) : kStreamOk;
}

size_t CCmnQrlDll::RequiredExports() const {
  return majorVersion_ == kOldestVersion ? kVersion4Exports : kVersion5Exports;
}

HRESULT CZtlinkDll::Load() {
  std::string path;
  ThrowIfFailed(GetInstallFolder(path));
  return LoadFrom(path);
}

size_t CZtlinkDll::RequiredExports() const { return std::size(kExports); }

HRESULT CZtlinkDll::GetInstallFolder(std::string& libraryPath) {
  constexpr char kKey[] = "SOFTWARE\\Movra\\Pylo";
  const MachineString folder = ReadMachineString(kKey, "InstPath");
  if (folder.error != ERROR_SUCCESS)
    return ReportStreamError(log_, kInstallFolderMissing, {folder.error, kKey});
  libraryPath = JoinPath(folder.text, "ztlink.dll");
  return S_OK;
}

}  // namespace Xev::Communication
