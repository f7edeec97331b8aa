#pragma once

#include <initializer_list>
#include <memory>
#include <variant>

#include "kw_common/host_interfaces.h"
#include "sim/frame.h"
#include "sim/log_record.h"
#include "sim/stand_in.h"

namespace sim {

// What the configuration gives for a key that it lacks, or that has another type.
inline constexpr HRESULT kNoSuchSetting = HRESULT_FROM_WIN32(ERROR_NOT_FOUND);

// A kQuery... is a QueryInterface; fail it with E_NOINTERFACE.
enum class HostCall {
  kGetConfigurationService,
  kGetConnectionProvider,
  kGetProductInformation,

  kGetDiagnosticLog,
  kQueryLogWrite,
  kQueryLogWriter,
  kWriteLog,

  kGetConnection,
  kAdviseConnection,
  kUnadviseConnection,
  kQueryStreamAccess,
  kGetStreamConnection,
  kGetRegistrationObject,

  kCreateSubscription,
  kAdviseSubscription,
  kUnadviseSubscription,
  kStartSubscription,
  kStopSubscription,

  kGetProductDetection,
  kQueryProductDetection,
  kAdviseDetection,
  kUnadviseDetection,

  kQueryConfigurationAccess,
  kGetProduct,
  kGetConfiguration,
  kGetRootNode,
  kReadSetting,

  kGetPhoneMode,
  kGetRadioMode,
  kGetSwitchArgument,
  kSwitchRadioMode,
};

// What the stream connection answers: nothing, IStreamConnectionProvider or IReservedStreamConnection.
enum class ConnectionKind { kPlain, kProvided, kReserved };

struct DetectionEvent {
  bool flag1 = false, flag2 = false, flag3 = false;
  long value1 = 0, value2 = 0;
};

struct ModeSwitch {
  bool operator==(const ModeSwitch&) const = default;
  long mode;
  long argument;
};

// The host application's framework. It must outlive every object bound to it.
// Each event is raised on another thread; the method returns when all sinks have.
class Host final : public StandIn<HostCall> {
 public:
  using Setting = std::variant<std::string, long, double, bool>;
  static constexpr long kSwitchArgument = 0x5A17;

  Host();
  ~Host();

  ISubsystemAccess* Access();
  HRESULT Bind(IUnknown* object);

  void SetConnectionKind(ConnectionKind kind);
  IUnknown* StreamConnection();
  // What a stream should register with the transport for the present kind.
  IUnknown* RegistrationObject();
  void RaiseConnectionEvent(DISPID event);
  void InitializeConnection() { RaiseConnectionEvent(_IConnectionEvents::kConnectionInitialized); }
  size_t ConnectionSinks() const;

  // To every started subscription, oldest first.
  void Indicate(const Frame& frame, long kind = 1);
  void IndicateVariant(const VARIANT& message, long kind = 1);
  size_t StartedSubscriptions() const;

  void RaiseDetectionEvent1(const DetectionEvent& event = {});
  void RaiseDetectionEvent2(const DetectionEvent& event = {});
  size_t DetectionSinks() const;

  void Configure(const std::string& key, Setting value);
  void Unconfigure(const std::string& key);

  void SetRadioMode(long mode) { radioMode_ = mode; }
  long RadioMode() const { return radioMode_; }
  // Failed ones too.
  std::vector<ModeSwitch> ModeSwitches() const { return Locked(modeSwitches_); }

  std::vector<LogRecord> Log() const { return Locked(log_); }
  std::vector<std::string> LogTexts(LogRecord::Kind kind) const;
  std::vector<HRESULT> LoggedErrors() const;
  // The records of the kinds as the log reads top to bottom: "> F" and "< F" for the entry to and exit
  // from F, a text as it stands, "error 0x..." for an error, "sent" or "received" for a frame, and "values"
  // for a record of values.
  std::vector<std::string> LogTrail(std::initializer_list<LogRecord::Kind> kinds = {
                                        LogRecord::kText, LogRecord::kError, LogRecord::kEntry,
                                        LogRecord::kExit, LogRecord::kValues, LogRecord::kData}) const;
  void ClearLog();

  // Misuse so far, and the references and sinks that the host has not had back.
  std::vector<std::string> Problems() const;

 private:
  friend class HostObject;
  friend class LogWriter;
  friend class Configuration;
  friend class PhoneMode;
  struct Services;

  std::map<std::string, Setting> settings_;
  std::atomic<long> radioMode_ = IPhoneMode::kGsm;
  std::vector<ModeSwitch> modeSwitches_;
  std::vector<LogRecord> log_;
  std::vector<std::string> misuse_;
  std::vector<const class HostObject*> objects_;
  std::unique_ptr<Services> services_;
};

}  // namespace sim
