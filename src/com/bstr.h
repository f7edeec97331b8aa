#pragma once

#include <ole2.h>

#include <new>
#include <string_view>
#include <utility>

namespace com {

class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::wstring_view text) : text_(SysAllocStringLen(text.data(), text.size())) {
    if (!text_) throw std::bad_alloc();
  }
  Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
  ~Bstr() { SysFreeString(text_); }

  Bstr& operator=(Bstr other) noexcept {
    std::swap(text_, other.text_);
    return *this;
  }

  BSTR Get() const { return text_; }
  std::wstring_view View() const { return ViewOf(text_); }
  [[nodiscard]] BSTR Detach() { return std::exchange(text_, nullptr); }
  BSTR* Put() {
    SysFreeString(Detach());
    return &text_;
  }

  // A null BSTR is the empty string.
  static std::wstring_view ViewOf(BSTR text) { return {text ? text : L"", SysStringLen(text)}; }

 private:
  BSTR text_ = nullptr;
};

}  // namespace com
