#include "sim/exchange.h"

#include <stdexcept>

namespace sim {

Exchange& Exchange::To(uint8_t device, uint8_t object) {
  device_ = device;
  object_ = object;
  return *this;
}

Exchange& Exchange::Times(size_t count) {
  if (count == 0) throw std::invalid_argument("an exchange happens at least once");
  times_ = count;
  return *this;
}

Exchange& Exchange::FailSend(HRESULT result) {
  sendResult_ = result;
  return *this;
}

Exchange& Exchange::Reply(Frame frame) {
  replies_.push_back({std::move(frame)});
  return *this;
}

Exchange& Exchange::FailReceive(HRESULT result) {
  replies_.push_back({.frame = Bytes(), .result = result});
  return *this;
}

Exchange& Exchange::CutTo(size_t size) {
  LastReply().cutTo = size;
  return *this;
}

Exchange& Exchange::ClaimLength(DWORD length) {
  LastReply().claimedLength = length;
  return *this;
}

Exchange& Exchange::Then(std::function<void()> action) {
  action_ = std::move(action);
  return *this;
}

ScriptedReply& Exchange::LastReply() {
  if (replies_.empty()) throw std::logic_error("there is no reply to change");
  return replies_.back();
}

std::string Exchange::Origin() const { return origin_.file_name() + (":" + std::to_string(origin_.line())); }

}  // namespace sim
