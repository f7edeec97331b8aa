#include "support/event_recorder.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace support {

class EventRecorder::Sink final : public IDispatch {
 public:
  explicit Sink(REFIID iid) : iid_(iid) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
    const bool known = iid == iid_ || iid == __uuidof(IDispatch) || iid == __uuidof(IUnknown);
    *result = known ? com::Ptr<IDispatch>(this).Detach() : nullptr;
    return known ? S_OK : E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                      UINT*) override {
    Event event{id, {}, GetCurrentThreadId()};
    for (UINT at = parameters->cArgs; at-- > 0;) {
      VariantCopyInd(&event.arguments.emplace_back(), &parameters->rgvarg[at]);
    }
    if (const auto run = Locked(action)) run(event);
    std::lock_guard lock(mutex);
    events.push_back(std::move(event));
    arrived.notify_all();
    return S_OK;
  }

  template <class T>
  T Locked(const T& member) {
    std::lock_guard lock(mutex);
    return member;
  }

  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<Event> events;
  std::function<void(const Event&)> action;

 private:
  const IID iid_;
  std::atomic<ULONG> references_ = 0;
};

EventRecorder::EventRecorder(Subject<IConnectionPointContainer> source, REFIID events)
    : sink_(new Sink(events)) {
  Require(source.object->FindConnectionPoint(events, point_.Put()), source.place + ": FindConnectionPoint");
  Require(point_->Advise(sink_.Get(), &cookie_), source.place + ": Advise");
}

EventRecorder::~EventRecorder() {
  Unadvise();
  // The arguments may be what keeps the source, and so the sink, alive.
  std::vector<Event> dropped;
  std::lock_guard lock(sink_->mutex);
  dropped.swap(sink_->events);
}

void EventRecorder::OnEvent(std::function<void(const Event&)> action) {
  std::lock_guard lock(sink_->mutex);
  sink_->action = std::move(action);
}

std::vector<Event> EventRecorder::Events() const { return sink_->Locked(sink_->events); }

std::vector<Event> EventRecorder::WaitFor(size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(sink_->mutex);
  if (!sink_->arrived.wait_for(lock, limit, [&] { return sink_->events.size() >= count; })) {
    throw std::runtime_error(std::to_string(sink_->events.size()) + " of " + std::to_string(count) +
                             " events arrived");
  }
  return sink_->events;
}

void EventRecorder::Unadvise() {
  if (const auto point = std::move(point_)) {
    EXPECT_OK(point->Unadvise(cookie_));
  }
}

}  // namespace support
