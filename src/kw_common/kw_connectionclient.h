#pragma once

#include <memory>
#include <string>

#include "com/event_sink.h"
#include "com/lock.h"
#include "kw_common/communicationstream/xevcommunicationstream.h"
#include "kw_common/isetsubsystemaccessimpl.h"

using SharedStream = std::shared_ptr<Xev::Communication::CStream>;

// A feature's hold on the host's phone connection, and its default stream. Everything is built on first
// use; the streams are dropped when the host initialises the connection anew.
class CConnectionClientImpl {
 public:
  // The stream stays usable for as long as the caller holds it, whatever happens to the connection.
  SharedStream GetDefaultStream();
  com::Ptr<IUnknown> GetConnection();
  // The object that streams are built on.
  com::Ptr<IUnknown> GetStreamConnection();

 protected:
  CConnectionClientImpl(const ISetSubsystemAccessImpl& host, const std::string& typeName,
                        IDLogInterface* log);
  ~CConnectionClientImpl() = default;

  void ReleaseAllStreams() noexcept;

  // For streams of the feature's own. The host's event thread calls them, beside the feature's methods.
  virtual void InitStreams(IUnknown* /*streamConnection*/) {}
  virtual void ReleaseStreams() {}

  virtual void OnConnectionEvent2() {}
  virtual void OnConnectionEvent4() {}

 private:
  com::Ptr<IUnknown> HeldConnection();
  com::Ptr<IUnknown> Connect();
  SharedStream HeldStream();
  SharedStream InitDefaultStream();
  void DropDefaultStream();
  void OnConnectionEvent(DISPID event);
  void OnConnectionInitialized();
  std::string TraceName(const char* method) const noexcept;

  const ISetSubsystemAccessImpl& host_;
  const std::string& typeName_;
  IDLogInterface* const log_;

  // Held while the host is asked for something, so that it is asked once. Event handlers never wait for
  // it: the host may hold a lock of its own while it raises an event.
  com::CriticalSection buildLock_;
  std::unique_ptr<com::DispatchEvents> events_;

  com::CriticalSection stateLock_;  // guards what follows; never held across a call to host or transport
  com::Ptr<IUnknown> connection_;
  SharedStream defaultStream_;
  unsigned drops_ = 0;
};
