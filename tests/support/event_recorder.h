#pragma once

#include <ocidl.h>

#include <chrono>
#include <functional>
#include <vector>

#include "com/variant.h"
#include "support/getters.h"

namespace support {

struct Event {
  DISPID id;
  std::vector<com::Variant> arguments;  // in their declared order
  DWORD thread;
};

// A sink for any dispinterface, advised for as long as it lives. It holds a reference to the source.
class EventRecorder {
 public:
  EventRecorder(Subject<IConnectionPointContainer> source, REFIID events);
  EventRecorder(const EventRecorder&) = delete;
  ~EventRecorder();

  // Runs inside each event, on its thread, before the event is recorded.
  void OnEvent(std::function<void(const Event&)> action);
  std::vector<Event> Events() const;
  // Gives the events as soon as there are `count`, or ends the test.
  std::vector<Event> WaitFor(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

  void Unadvise();
  // Drops the reference to the source and stays advised.
  void ReleaseSource() { point_.Reset(); }

 private:
  class Sink;

  com::Ptr<Sink> sink_;
  com::Ptr<IConnectionPoint> point_;
  DWORD cookie_ = 0;
};

}  // namespace support
