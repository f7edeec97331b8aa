#include "kw_common/kw_connectionclient.h"

#include <utility>

#include "kw_radiokit_impl/core/errors.h"
#include "kw_radiokit_impl/core/reporter.h"
#include "kw_radiokit_impl/core/text.h"

using Xev::Communication::CStream;
using Xev::Communication::kReceiveBufferSize;

CConnectionClientImpl::CConnectionClientImpl(const ISetSubsystemAccessImpl& host, const std::string& typeName,
                                             IDLogInterface* log)
    : host_(host), typeName_(typeName), log_(log) {}

void CConnectionClientImpl::OpenDefaultStream() {
  const Turn turn(*this);
  GetDefaultStream();
}

com::Ptr<IUnknown> CConnectionClientImpl::GetConnection() {
  if (auto connection = HeldConnection()) return connection;
  std::lock_guard building(buildLock_);
  if (auto connection = HeldConnection()) return connection;
  return Connect();
}

com::Ptr<IUnknown> CConnectionClientImpl::GetStreamConnection() {
  const auto access = GetConnection().As<IConnectionStreamAccess>();
  if (!access) {
    throw Xev::CQueryInterfaceException(OriginText(Origin::current()), __uuidof(IConnectionStreamAccess),
                                        ReportFrameworkError(log_, kNoStreamAccess));
  }
  com::Ptr<IUnknown> streamConnection;
  ThrowIfFailed(access->GetStreamConnection(streamConnection.Put()));
  return streamConnection;
}

// Runs in the final release, when no method can be running.
void CConnectionClientImpl::ReleaseAllStreams() noexcept {
  if (std::exchange(released_, true)) return;
  if (events_) events_->Close();
  const std::string name = TraceName("ReleaseAllStreams");
  const CTraceScope trace(log_, name.c_str());
  IgnoreFailure([&] { DropDefaultStream(); });
  events_.reset();
  connection_.Reset();
}

com::Ptr<IUnknown> CConnectionClientImpl::HeldConnection() {
  std::lock_guard lock(stateLock_);
  return connection_;
}

com::Ptr<IUnknown> CConnectionClientImpl::Connect() {
  const auto provider = GetService<IConnectionProvider>(host_.GetSubsystemAccess());
  const auto connection = FromHost([&](IUnknown** out) { return provider->GetConnection(out); });
  events_ = std::make_unique<com::DispatchEvents>(connection.Get(), __uuidof(_IConnectionEvents),
                                                  [this](DISPID event, auto) { OnConnectionEvent(event); });
  {
    std::lock_guard lock(stateLock_);
    connection_ = connection;
  }
  events_->Advise();
  return connection;
}

CStream& CConnectionClientImpl::InitDefaultStream() {
  std::lock_guard building(buildLock_);
  return Traced(log_, TraceName("InitDefaultStream").c_str(), [&]() -> CStream& {
    // A drop asked for from now on may concern a stream on the old connection: the turn's end carries it out.
    dropPending_ = false;
    defaultStream_ = std::make_unique<CStream>(GetStreamConnection().Get(), Widen(typeName_).c_str(),
                                               kReceiveBufferSize, log_);
    return *defaultStream_;
  });
}

void CConnectionClientImpl::DropDefaultStream() {
  dropPending_ = true;
  DropDefaultStreamOutsideTurns();
  ReleaseStreams();
}

// Whoever asks for a drop tries the turn after that, and a turn looks for one after it ends: one of the two
// sees the other.
void CConnectionClientImpl::DropDefaultStreamOutsideTurns() noexcept {
  if (!turnLock_.try_lock()) return;
  std::unique_ptr<CStream> dropped;
  if (turnDepth_ == 0 && dropPending_.exchange(false)) dropped = std::move(defaultStream_);
  turnLock_.unlock();
}

void CConnectionClientImpl::OnConnectionEvent(DISPID event) {
  switch (event) {
    case _IConnectionEvents::kEvent2: return OnConnectionEvent2();
    case _IConnectionEvents::kConnectionInitialized: return OnConnectionInitialized();
    case _IConnectionEvents::kEvent4: return OnConnectionEvent4();
  }
}

void CConnectionClientImpl::OnConnectionInitialized() {
  Guarded(log_, TraceName("OnConnectionInitialized").c_str(), [&] {
    DropDefaultStream();
    InitStreams(GetStreamConnection().Get());
  });
}

std::string CConnectionClientImpl::TraceName(const char* method) const noexcept {
  std::string name;
  if (log_->IsAttached())
    IgnoreFailure([&] { name = "CConnectionClientImpl<" + typeName_ + ">::" + method; });
  return name;
}
