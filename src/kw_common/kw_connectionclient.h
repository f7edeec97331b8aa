#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "com/event_sink.h"
#include "com/lock.h"
#include "kw_common/communicationstream/xevcommunicationstream.h"
#include "kw_common/isetsubsystemaccessimpl.h"

// A feature's hold on the host's phone connection, and its default stream. Everything is built on first
// use; the streams are dropped when the host initialises the connection anew.
class CConnectionClientImpl {
 public:
  // Keeps other threads' exchanges out until the end of the scope. A method that is made of several
  // exchanges takes it around them, lest another thread clear or receive its reply. A thread may take it
  // again inside its own. In line, for every exchange takes one.
  class [[nodiscard]] Turn {
   public:
    explicit Turn(CConnectionClientImpl& client) : client_(client) {
      client_.turnLock_.lock();
      ++client_.turnDepth_;
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() {
      const bool last = --client_.turnDepth_ == 0;
      client_.turnLock_.unlock();
      if (last && client_.dropPending_) client_.DropDefaultStreamOutsideTurns();
    }

   private:
    CConnectionClientImpl& client_;
  };
  Turn TakeTurn() { return Turn(*this); }

  // For the holder of a turn, and usable until the turn ends, whatever happens to the connection meanwhile.
  Xev::Communication::CStream& GetDefaultStream() {
    return defaultStream_ ? *defaultStream_ : InitDefaultStream();
  }
  // Builds the default stream now if there is none, so that a method whose stream cannot be built fails
  // with the transport's code before it has done anything else.
  void OpenDefaultStream();
  com::Ptr<IUnknown> GetConnection();
  // The object that streams are built on.
  com::Ptr<IUnknown> GetStreamConnection();

 protected:
  CConnectionClientImpl(const ISetSubsystemAccessImpl& host, const std::string& typeName,
                        IDLogInterface* log);
  ~CConnectionClientImpl() = default;

  // For the final release. A feature whose own final release calls it leaves nothing for the framework's.
  void ReleaseAllStreams() noexcept;

  // For streams of the feature's own. The host's event thread calls them, beside the feature's methods.
  virtual void InitStreams(IUnknown* /*streamConnection*/) {}
  virtual void ReleaseStreams() {}

  virtual void OnConnectionEvent2() {}
  virtual void OnConnectionEvent4() {}

 private:
  com::Ptr<IUnknown> HeldConnection();
  com::Ptr<IUnknown> Connect();
  Xev::Communication::CStream& InitDefaultStream();
  // Drops the default stream now if no turn is running; otherwise the turn drops it as it ends.
  void DropDefaultStream();
  void DropDefaultStreamOutsideTurns() noexcept;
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

  com::CriticalSection stateLock_;  // guards the connection; never held across a call to host or transport
  com::Ptr<IUnknown> connection_;

  // Event handlers never wait for the turn. Only its holder touches the depth and the default stream, so
  // that an exchange reaches its stream without an interlocked operation.
  com::CriticalSection turnLock_;
  int turnDepth_ = 0;
  std::unique_ptr<Xev::Communication::CStream> defaultStream_;
  std::atomic<bool> dropPending_ = false;
  bool released_ = false;
};
