#pragma once

#include <deque>
#include <list>
#include <map>
#include <optional>

#include "sim/damage.h"
#include "sim/exchange.h"
#include "sim/stand_in.h"
#include "sim/transport/backend.h"

namespace sim {

// How the problems of misuse begin.
inline constexpr char kMisuse[] = "the transport was misused: ";

// What a receive call gives, at once, when nothing is queued.
inline constexpr HRESULT kTimedOut = HRESULT_FROM_WIN32(ERROR_TIMEOUT);

enum class TransportCall {
  kRegister,
  kUnregister,
  kSend,
  kReceive,
  kClearBuffer,
  kDefineFilter,
  kGetObjectId,
  kEnableObjectIdFilter,
  kReleaseObjectId,
  kGetTransactionId,
  kSetCallback,
};

struct Registration {
  std::string library;   // "cmn_qrl.dll" or "ztlink.dll"
  IUnknown* connection;  // only to compare
  std::wstring clientName;
  DWORD mode;
  uint8_t objectId;
  bool objectIdFilter = false;
  std::vector<DWORD> filter = {};
  bool hasCallback = false;
  bool open = true;
};

struct SentFrame {
  uint8_t Resource() const { return bytes.at(kResourceAt); }
  uint8_t MessageId() const { return bytes.at(kMessageIdAt); }
  Bytes Body() const { return {bytes.begin() + std::min<size_t>(kBodyAt, bytes.size()), bytes.end()}; }

  Bytes bytes;
  DWORD messageType;
  DWORD timeoutMs;
};

// The phone behind the simulated transport libraries; one exists at a time. A request is answered by the
// next expectation if it matches, else by the newest matching standing rule, else by the responder.
class Phone final : public StandIn<TransportCall>, private TransportBackend {
 public:
  // Gives the replies to a request. It runs under the phone's lock, so it may keep state.
  using Responder = std::function<std::vector<Frame>(const SentFrame&)>;

  Phone();
  ~Phone();

  // Expectations must all be met, in order. Finish scripting an exchange before its request can arrive.
  Exchange& Expect(Frame request, std::source_location origin = std::source_location::current());
  // A standing rule, for any number of requests.
  Exchange& Always(Frame request, std::source_location origin = std::source_location::current());
  void Respond(Responder responder);
  // Every frame from the phone passes through `tamper` on its way out.
  void Tamper(std::function<void(Bytes&)> tamper);
  // From now on every frame from the phone arrives damaged, by this variant of sim/damage.h. A request
  // that does not match the next expectation skips those before the first that it matches: the call
  // that a damaged reply ended sends none of the requests that it had still to send.
  void Damage(size_t variant);

  // Queues an unsolicited frame for each registration without a callback, or else for the next one made.
  void Enqueue(const Frame& frame);
  // Hands a frame to every receive callback on another thread, waits, and gives how many there were.
  size_t Push(const Frame& frame);

  std::vector<SentFrame> Sent() const { return Locked(sent_); }
  std::vector<DWORD> ReceiveTimeouts() const { return Locked(receiveTimeouts_); }
  // Closed ones too, oldest first.
  std::vector<Registration> Registrations() const;
  size_t OpenRegistrations() const;

  // Unexpected frames and misuse so far, and the expectations still unmet. All are then forgotten.
  std::vector<std::string> TakeProblems();

 private:
  struct Delivery : Delivered {
    HRESULT result;
  };
  struct Client : Registration {
    std::deque<Delivery> queue = {};
    ReceiveFunction* callback = nullptr;
    void* user = nullptr;
  };

  HRESULT Register(const char* library, IUnknown* connection, Handle* handle, const wchar_t* clientName,
                   DWORD mode) override;
  HRESULT Unregister(Handle handle) override;
  HRESULT Send(Handle handle, const uint8_t* frame, DWORD length, DWORD messageType,
               DWORD timeoutMs) override;
  HRESULT Receive(Handle handle, uint8_t** buffer, DWORD* bufferSize, DWORD* length,
                  DWORD timeoutMs) override;
  HRESULT ClearBuffer(Handle handle) override;
  HRESULT DefineFilter(Handle handle, const DWORD* words, DWORD count) override;
  HRESULT GetObjectId(Handle handle, uint8_t* objectId) override;
  HRESULT EnableObjectIdFilter(Handle handle, BOOL on) override;
  HRESULT ReleaseObjectId(Handle handle) override;
  HRESULT GetTransactionId(uint8_t* transactionId) override;
  HRESULT SetCallback(Handle handle, ReceiveFunction* function, void* user) override;
  HRESULT Misused(const char* how) override;

  template <class Body>
  HRESULT ForClient(Handle handle, Body body);
  template <class Body>
  HRESULT Serve(TransportCall call, Handle handle, Body body);

  HRESULT Answer(Client& client, const SentFrame& request, std::function<void()>& action);
  HRESULT Play(const Exchange& exchange, Client& client, ByteView request, std::function<void()>& action);
  void ReportUnexpected(const Client& client, ByteView request);
  Route RouteOf(const Exchange& exchange, const Client& client);
  Delivery Prepare(const ScriptedReply& reply, const Route& route);
  bool CallBack(Handle handle, const Frame& frame);

  std::list<Exchange> expectations_;
  std::list<Exchange> standingRules_;
  Responder responder_;
  std::function<void(Bytes&)> tamper_;
  std::optional<size_t> damage_;

  std::map<Handle, Client> clients_;
  Handle lastHandle_ = 0;
  std::deque<Delivery> unclaimed_;
  uint8_t lastTransaction_ = 0;
  std::map<DWORD, uint8_t> transactionOfThread_;
  std::map<DWORD, Handle> callbackOfThread_;
  CONDITION_VARIABLE callbackEnded_ = CONDITION_VARIABLE_INIT;

  std::vector<SentFrame> sent_;
  std::vector<DWORD> receiveTimeouts_;
  std::vector<std::string> problems_;
};

}  // namespace sim
