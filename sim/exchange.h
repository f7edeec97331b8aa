#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <source_location>
#include <utility>
#include <vector>

#include "sim/frame.h"

namespace sim {

// What one receive call will get.
struct ScriptedReply {
  Frame frame;
  std::optional<size_t> cutTo = {};
  std::optional<DWORD> claimedLength = {};
  HRESULT result = S_OK;
};

// A request that the phone awaits, and what it does about it. Without a reply the phone stays silent.
class Exchange {
 public:
  Exchange(Frame request, std::source_location origin) : request_(std::move(request)), origin_(origin) {}

  // The request goes to this device and object, and the replies come from there.
  Exchange& To(uint8_t device, uint8_t object = 0);
  Exchange& Times(size_t count);
  // The send call fails.
  Exchange& FailSend(HRESULT result);

  // Each adds to what the following receive calls get. A frame too large for the buffer replaces it.
  Exchange& Reply(Frame frame);
  Exchange& FailReceive(HRESULT result);

  // Only the first `size` bytes of the last reply arrive; its length field is left as it was.
  Exchange& CutTo(size_t size);
  // The transport reports this length for the last reply, whatever it stored.
  Exchange& ClaimLength(DWORD length);

  // Runs before the send call returns, with the replies queued and no lock held.
  Exchange& Then(std::function<void()> action);

 private:
  friend class Phone;

  ScriptedReply& LastReply();
  std::string Origin() const;

  Frame request_;
  std::source_location origin_;
  uint8_t device_ = Route::kPhoneDevice;
  uint8_t object_ = 0;
  size_t times_ = 1;
  HRESULT sendResult_ = S_OK;
  std::vector<ScriptedReply> replies_;
  std::function<void()> action_;
};

}  // namespace sim
