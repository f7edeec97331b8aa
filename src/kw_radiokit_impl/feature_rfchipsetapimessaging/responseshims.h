#pragma once

// The per-type interfaces of a response, one shim for each shape. Only get_Type looks at the response's
// type: hosts may read any response through any interface.

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/sequenceresponses_idl.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/stepresult.h"

// A getter of a shim, for a member of StepFields.
#define KW_RESPONSE_FIELD(Name, field) \
  STDMETHODIMP get_##Name(long* value) override { return this->GetField(&StepFields::field, value); }

// The same with a put.
#define KW_RESPONSE_KEPT_FIELD(Name, field)                                                    \
  STDMETHODIMP put_##Name(long value) override { return PutField(&StepFields::field, value); } \
  KW_RESPONSE_FIELD(Name, field)

namespace rfchipsetapimessaging {

// Hosts expect no array for an empty list, except from the RFIC read.
constexpr PropertyRules kListRules{.emptyArrayIsNull = true};

// What a shim needs of its response.
class ControlSeqRespRawData {
 public:
  virtual ByteView RawData() const = 0;
  virtual SequenceStepType GetType() const = 0;

 protected:
  ~ControlSeqRespRawData() = default;
};

// The bodies of the getters. Each decodes anew, so that a response is little more than its bytes.
class ResponseReader : public ControlSeqRespRawData {
 protected:
  ~ResponseReader() = default;

  virtual StepResult Decode() = 0;

  HRESULT GetField(long StepFields::*field, long* value) noexcept {
    return Guarded([&] { return property::Get(kPropertyRules, value, Decode().fields.*field); });
  }

  HRESULT GetStatus(long* value) noexcept {
    return Guarded([&] {
      ClearOut(value);
      const auto status = Decode().fields.status;
      ThrowIfFalse(status, Bare(E_FAIL));
      *value = *status;
    });
  }

  HRESULT GetList(const PropertyRules& rules, SAFEARRAY** array) noexcept {
    return Guarded([&] { return property::GetArray(rules, array, Decode().list); });
  }

  // Without an index: the samples of the only capture, if it has any of this kind.
  HRESULT GetSamples(SampleLists StepResult::*kind, std::optional<long> index, SAFEARRAY** array) noexcept {
    return Guarded([&] {
      ClearOut(array);
      const SampleLists lists = Decode().*kind;
      if (!index && lists.empty()) return;
      ThrowIfFailed(property::CheckIndex(kListRules, index.value_or(0), lists.size()));
      ThrowIfFailed(property::GetArray(kListRules, array, lists[index.value_or(0)]));
    });
  }
};

template <class I, const StepKind& kind>
class StepResponse : public com::Dual<I>, public ResponseReader {
 public:
  static constexpr const StepKind& kKind = kind;

  STDMETHODIMP get_Type(long* type) override { return GetCheckedType(kind, GetType(), type); }
  STDMETHODIMP get_Status(long* status) override { return GetStatus(status); }
  KW_RESPONSE_FIELD(OperationId, operationId);

 protected:
  StepResult Decode() override { return DecodeStepResult(kind, RawData()); }
};

template <class I, const StepKind& kind>
class ResultsResponse : public StepResponse<I, kind> {
 public:
  STDMETHODIMP get_ResultData(SAFEARRAY** array) override { return this->GetList(kListRules, array); }
};

template <class I, const StepKind& kind>
class RficResponse : public StepResponse<I, kind> {
 public:
  STDMETHODIMP get_RficData(SAFEARRAY** array) override { return this->GetList(kPropertyRules, array); }
};

template <class I, const StepKind& kind>
class SnrResponse : public StepResponse<I, kind> {
 public:
  KW_RESPONSE_FIELD(ResultValue1, value1);
  KW_RESPONSE_FIELD(ResultValue2, value2);
  STDMETHODIMP get_SnrData(SAFEARRAY** array) override { return this->GetList(kListRules, array); }
};

template <class I, const StepKind& kind>
class ChannelResponse : public StepResponse<I, kind> {
 public:
  KW_RESPONSE_FIELD(BandNumber, band);
  KW_RESPONSE_FIELD(ChannelNumber, channel);
};

template <class I, const StepKind& kind>
class SignalResponse : public ChannelResponse<I, kind> {
 public:
  KW_RESPONSE_FIELD(DetectedSignal, value1);
};

template <class I, const StepKind& kind>
class RssiResponse : public ChannelResponse<I, kind> {
 public:
  KW_RESPONSE_FIELD(RssiValue, value1);
};

template <class I, const StepKind& kind>
class RssiListResponse : public ChannelResponse<I, kind> {
 public:
  STDMETHODIMP get_RssiData(SAFEARRAY** array) override { return this->GetList(kListRules, array); }
};

template <class I, const StepKind& kind>
class CaptureResponse : public ChannelResponse<I, kind> {
 public:
  KW_RESPONSE_FIELD(IQSelect, iqSelect);
  STDMETHODIMP get_IData(SAFEARRAY** array) override {
    return this->GetSamples(&StepResult::iSamples, {}, array);
  }
  STDMETHODIMP get_QData(SAFEARRAY** array) override {
    return this->GetSamples(&StepResult::qSamples, {}, array);
  }
};

// Its fields can be put, but hosts rely on the first get giving the reply's: an earlier put is lost.
template <class I, const StepKind& kind>
class CapturesResponse : public StepResponse<I, kind> {
 public:
  KW_RESPONSE_KEPT_FIELD(BandNumber, band);
  KW_RESPONSE_KEPT_FIELD(ChannelNumber, channel);
  KW_RESPONSE_KEPT_FIELD(CaptureMask, captureMask);
  KW_RESPONSE_KEPT_FIELD(IQSelect, iqSelect);
  STDMETHODIMP get_IData(long index, SAFEARRAY** array) override {
    return this->GetSamples(&StepResult::iSamples, index, array);
  }
  STDMETHODIMP get_QData(long index, SAFEARRAY** array) override {
    return this->GetSamples(&StepResult::qSamples, index, array);
  }

 private:
  StepResult Decode() override {
    StepResult result = StepResponse<I, kind>::Decode();
    if (!kept_) kept_ = result.fields;
    result.fields = *kept_;
    return result;
  }

  HRESULT PutField(long StepFields::*field, long value) {
    if (kept_) (*kept_).*field = value;
    return S_OK;
  }

  std::optional<StepFields> kept_;
};

}  // namespace rfchipsetapimessaging
