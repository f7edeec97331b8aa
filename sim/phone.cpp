// The phone's script: what it awaits and how it answers.

#include "sim/phone.h"

#include <stdexcept>

#include "sim/another_thread.h"

namespace sim {
namespace {

TransportBackend* currentPhone = nullptr;

// A callback is given the frame alone, and its length field says how long it is; a transport hands over
// whole frames only, however wrong that field is.
Bytes AsItsLengthSays(Bytes frame) {
  frame.resize(std::max<size_t>(frame.size(), kReceiverObjectAt));
  frame.resize(
      std::max<size_t>(frame.size(), kReceiverObjectAt + (frame[kLengthHighAt] << 8 | frame[kLengthLowAt])));
  return frame;
}

}  // namespace

Phone::Phone() {
  if (currentPhone) throw std::logic_error("there is a simulated phone already");
  currentPhone = this;
  PublishBackend(&currentPhone);
}

Phone::~Phone() { currentPhone = nullptr; }

Exchange& Phone::Expect(Frame request, std::source_location origin) {
  std::lock_guard lock(lock_);
  return expectations_.emplace_back(std::move(request), origin);
}

Exchange& Phone::Always(Frame request, std::source_location origin) {
  std::lock_guard lock(lock_);
  return standingRules_.emplace_front(std::move(request), origin);
}

void Phone::Respond(Responder responder) {
  std::lock_guard lock(lock_);
  responder_ = std::move(responder);
}

void Phone::Tamper(std::function<void(Bytes&)> tamper) {
  std::lock_guard lock(lock_);
  tamper_ = std::move(tamper);
}

void Phone::Damage(size_t variant) {
  std::lock_guard lock(lock_);
  damage_ = variant;
}

void Phone::Enqueue(const Frame& frame) {
  std::lock_guard lock(lock_);
  const Delivery delivery = Prepare({frame}, {});
  bool claimed = false;
  for (auto& [handle, client] : clients_) {
    if (!client.open || client.callback) continue;
    client.queue.push_back(delivery);
    claimed = true;
  }
  if (!claimed) unclaimed_.push_back(delivery);
}

size_t Phone::Push(const Frame& frame) {
  size_t count = 0;
  OnAnotherThread([&] {
    for (const auto& [handle, client] : Locked(clients_)) count += CallBack(handle, frame);
  });
  return count;
}

bool Phone::CallBack(Handle handle, const Frame& frame) {
  std::unique_lock lock(lock_);
  const auto found = clients_.find(handle);
  if (found == clients_.end() || !found->second.open || !found->second.callback) return false;
  const Client client = found->second;
  const Bytes bytes = AsItsLengthSays(Prepare({frame}, {}).bytes);
  callbackOfThread_[GetCurrentThreadId()] = handle;
  lock.unlock();
  client.callback(reinterpret_cast<uintptr_t>(bytes.data()), 0, 0, 0, client.user);
  lock.lock();
  callbackOfThread_.erase(GetCurrentThreadId());
  WakeAllConditionVariable(&callbackEnded_);
  return true;
}

std::vector<Registration> Phone::Registrations() const {
  std::lock_guard lock(lock_);
  std::vector<Registration> registrations;
  for (const auto& [handle, client] : clients_) registrations.push_back(client);
  return registrations;
}

size_t Phone::OpenRegistrations() const {
  return std::ranges::count(Registrations(), true, &Registration::open);
}

std::vector<std::string> Phone::TakeProblems() {
  std::lock_guard lock(lock_);
  for (const Exchange& unmet : std::exchange(expectations_, {})) {
    problems_.push_back(unmet.Origin() + ": this frame was never sent: " + unmet.request_.Text());
  }
  return std::exchange(problems_, {});
}

HRESULT Phone::Answer(Client& client, const SentFrame& request, std::function<void()>& action) {
  const auto matches = [&](const Exchange& exchange) {
    return exchange.request_.Matches(request.bytes, RouteOf(exchange, client));
  };
  if (damage_) {
    if (const auto next = std::ranges::find_if(expectations_, matches); next != expectations_.end()) {
      expectations_.erase(expectations_.begin(), next);
    }
  }
  if (!expectations_.empty() && matches(expectations_.front())) {
    const HRESULT result = Play(expectations_.front(), client, request.bytes, action);
    if (--expectations_.front().times_ == 0) expectations_.pop_front();
    return result;
  }
  if (const auto rule = std::ranges::find_if(standingRules_, matches); rule != standingRules_.end()) {
    return Play(*rule, client, request.bytes, action);
  }
  if (!responder_) {
    ReportUnexpected(client, request.bytes);
    return S_OK;
  }
  for (Frame& reply : responder_(request)) {
    client.queue.push_back(Prepare({std::move(reply)}, Route::BackTo(request.bytes)));
  }
  return S_OK;
}

HRESULT Phone::Play(const Exchange& exchange, Client& client, ByteView request,
                    std::function<void()>& action) {
  for (const ScriptedReply& reply : exchange.replies_) {
    client.queue.push_back(Prepare(reply, Route::BackTo(request)));
  }
  action = exchange.action_;
  return exchange.sendResult_;
}

void Phone::ReportUnexpected(const Client& client, ByteView request) {
  if (expectations_.empty()) {
    problems_.push_back("no frame was expected, but this was sent: " + ToHex(request));
    return;
  }
  const Exchange& expected = expectations_.front();
  problems_.push_back(expected.Origin() + ": another frame was sent (the body starts at byte 10)" +
                      expected.request_.Difference(request, RouteOf(expected, client)));
  expectations_.pop_front();
}

Route Phone::RouteOf(const Exchange& exchange, const Client& client) {
  return {exchange.device_, Route::kHostDevice, exchange.object_,
          client.objectIdFilter ? client.objectId : uint8_t{0}, transactionOfThread_[GetCurrentThreadId()]};
}

Phone::Delivery Phone::Prepare(const ScriptedReply& reply, const Route& route) {
  Bytes bytes = reply.frame.Build(route);
  if (reply.cutTo && *reply.cutTo < bytes.size()) bytes.resize(*reply.cutTo);
  if (tamper_ && SUCCEEDED(reply.result)) tamper_(bytes);
  if (damage_ && SUCCEEDED(reply.result)) return {sim::Damage(bytes, *damage_), reply.result};
  const DWORD length = reply.claimedLength.value_or(bytes.size());
  return {{std::move(bytes), length}, reply.result};
}

}  // namespace sim
