#pragma once

// What the shim of a response kind is made of. Every response has the shims of all kinds, and each reads the
// response's bytes by its own layout when its first getter is called, whatever the response's kind.
//
//   ZOL_FIELD(long, Status);                           // get only
//   ZOL_WRITABLE_FIELD(long, Gain, InRange(0, 1023));  // and a put; the range is optional
//   ZOL_LIST(long, Samples);

#include <initializer_list>
#include <mutex>
#include <vector>

#include "com/lock.h"
#include "kw_radiokit_impl/feature_zol_tuning/kinds.h"

namespace zol_tuning {

// A decoded value. Decoding assigns it; a host's put changes `value` alone, and makes nothing available.
template <class T>
struct Field {
  void operator=(T decoded) {
    value = std::move(decoded);
    available = true;
  }

  T value{};
  bool available = false;
};

// What a shim asks of the response that it is part of.
class CZolTuningRespRawData {
 protected:
  // The whole sub-block.
  virtual ByteView GetRawBytes() const = 0;
  virtual Resp GetResponseKind() const = 0;
  virtual com::SlimLock& DecodingLock() = 0;
};

// Decodes at the first getter, and again at each after a decode that stopped; gives the getters their bodies.
class ResponseDecoder : public CZolTuningRespRawData {
 protected:
  // Decodes unless that is done. A decode that stopped is done again by the next getter, on any thread, so a
  // getter reads the values while it holds the returned lock.
  [[nodiscard]] std::unique_lock<com::SlimLock> Decoded() noexcept;

  // Ends a decode early: the values that it assigned stay, and the next getter decodes again.
  void StopDecoding() noexcept { decoded_ = false; }

  // Whether a getter that has decoded can go on to write `result`.
  static HRESULT CheckAnswer(bool available, const void* result) noexcept;

  template <class T>
  HRESULT Answer(const Field<T>& field, T* result) noexcept {
    const auto decoded = Decoded();
    return AnswerDecoded(field, result);
  }

  template <class T>
  HRESULT Answer(const Field<std::vector<T>>& list, SAFEARRAY** result) noexcept {
    if (result) *result = nullptr;
    const auto decoded = Decoded();
    const HRESULT checked = CheckAnswer(list.available, result);
    return FAILED(checked) ? checked : property::GetArray(kPropertyRules, result, list.value);
  }

  template <class T, size_t size>
  HRESULT AnswerAt(const Field<T> (&fields)[size], long position, T* result) noexcept {
    const auto decoded = Decoded();
    if (!result) return property::Refuse(kPropertyRules.nullPointer);
    const HRESULT found = property::CheckIndex(kPropertyRules, position, size);
    return FAILED(found) ? found : AnswerDecoded(fields[position], result);
  }

  // A put takes the decoding lock without decoding: a getter on another thread may be decoding again.
  template <class T, class... Limit>
  HRESULT Store(Field<T>& field, T value, const Limit&... accepted) noexcept {
    const std::scoped_lock lock(DecodingLock());
    return property::Put(kPropertyRules, field.value, value, accepted...);
  }

  template <class T, size_t size>
  HRESULT StoreAt(Field<T> (&fields)[size], long position, T value) noexcept {
    const std::scoped_lock lock(DecodingLock());
    const HRESULT found = property::CheckIndex(kPropertyRules, position, size);
    if (found == S_OK) fields[position].value = value;
    return found;
  }

 private:
  template <class T>
  static HRESULT AnswerDecoded(const Field<T>& field, T* result) noexcept {
    const HRESULT checked = CheckAnswer(field.available, result);
    if (checked == S_OK) *result = field.value;
    return checked;
  }

  // Assigns the fields in wire order; `in` stands at the first. Where the bytes run out, the read throws and
  // the remaining fields stay unavailable.
  virtual void Decode(FrameReader& in) = 0;

  bool decoded_ = false;
};

// The shim of a kind whose values are those of the interface I.
template <class I, Resp kind, uint16_t subBlockId>
class ResponseShim : public com::Dual<I>, public ResponseDecoder {
 public:
  static constexpr Resp kKind = kind;
  static constexpr uint16_t kSubBlockId = subBlockId;

  STDMETHODIMP get_ResponseKind(long* actual) final {
    return GetCheckedKind(GetResponseKind(), kind, actual);
  }
};

// A signed 16-bit word into each of the fields.
void ReadEach(FrameReader& in, std::initializer_list<Field<long>*> fields);
void ReadEach(FrameReader& in, std::initializer_list<Field<double>*> fields, int fractionBits);

// `count` signed 16-bit words; none for a negative count.
std::vector<long> ReadWords(FrameReader& in, int count);

}  // namespace zol_tuning

#define ZOL_FIELD(Type, Name)                                                         \
  STDMETHODIMP get_##Name(Type* value) override { return this->Answer(Name, value); } \
  Field<Type> Name

// A put does not decode, so the first get overwrites what was put before it. Hosts know that.
#define ZOL_WRITABLE_FIELD(Type, Name, ...)                     \
  STDMETHODIMP put_##Name(Type given) override {                \
    return this->Store(Name, given __VA_OPT__(, ) __VA_ARGS__); \
  }                                                             \
  ZOL_FIELD(Type, Name)

#define ZOL_LIST(Type, Name)                                                                \
  STDMETHODIMP get_##Name(SAFEARRAY** array) override { return this->Answer(Name, array); } \
  Field<std::vector<Type>> Name
