#pragma once

// What the per-type interfaces of a step are made of. Each interface is a shim with storage of its own and
// a getMsgData that appends its sub-block to a request.

#include "kw_common/feature.h"
#include "kw_radiokit_impl/core/errors.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/sequencesteps_idl.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/stepkinds.h"

// Lets the put of a shim's property succeed on a step of any type. Hosts rely on it where it is used.
#define KW_UNCHECKED_PUT(Name) \
  STDMETHODIMP put_##Name(long value) override { return property::Put(kPropertyRules, Name, value); }

// A property with such a put.
#define KW_UNCHECKED_PROPERTY(Name) \
  KW_UNCHECKED_PUT(Name)            \
  KW_READ_ONLY(long, Name)

namespace rfchipsetapimessaging {

// The Internal... operations reach the step's shared members. Their slots follow those of the interface.
template <class I, const StepKind& kind>
class StepShim : public com::Dual<I> {
 public:
  static constexpr const StepKind& kKind = kind;

  STDMETHODIMP get_Type(long* type) override { return GetCheckedType(kind, ActualType(), type); }
  HRESULT CheckAccess() { return ActualType() == kind.type ? S_OK : E_FAIL; }

  STDMETHOD(InternalGetType)(long* type) = 0;

 private:
  SequenceStepType ActualType() { return CallGetter(*this, &StepShim::InternalGetType); }
};

// For a type with a band and a channel.
template <class I, const StepKind& kind>
class ChannelShim : public StepShim<I, kind> {
 public:
  STDMETHODIMP get_BandNumber(long* band) override { return IsOwn() ? InternalGetBand(band) : E_FAIL; }
  STDMETHODIMP put_BandNumber(long band) override { return IsOwn() ? InternalPutBand(band) : E_FAIL; }
  STDMETHODIMP get_ChannelNumber(long* channel) override {
    return IsOwn() ? InternalGetChannel(channel) : E_FAIL;
  }
  STDMETHODIMP put_ChannelNumber(long channel) override {
    return IsOwn() ? InternalPutChannel(channel) : E_FAIL;
  }

  STDMETHOD(InternalGetBand)(long* band) = 0;
  STDMETHOD(InternalPutBand)(long band) = 0;
  STDMETHOD(InternalGetChannel)(long* channel) = 0;
  STDMETHOD(InternalPutChannel)(long channel) = 0;

 protected:
  void WriteChannel(FrameWriter& request, const BandCoding& coding) {
    request.U16(coding.Encode(KW_GET(*this, BandNumber))).U16(KW_GET(*this, ChannelNumber));
  }

  // The sub-block of most such types: the band and the channel, then what `writeFields` writes.
  void WriteSubBlock(FrameWriter& request, const auto& writeFields) {
    request.SubBlock(kind.id, [&] {
      WriteChannel(request, kind.band);
      writeFields();
    });
  }

 private:
  bool IsOwn() { return SUCCEEDED(this->CheckAccess()); }
};

template <class Shim>
class TwoParameters : public Shim {
 public:
  KW_PROPERTY(long, Parameter1, 0);
  KW_PROPERTY(long, Parameter2, 0);
};

template <class Shim>
class ThreeParameters : public TwoParameters<Shim> {
 public:
  KW_PROPERTY(long, Parameter3, 0);
};

// The values of an array property, which must have been set and must start at index 0.
// Hosts know the failure by the code of an unknown exception.
inline const std::vector<long>& ValuesToSend(const KeptArray<long>& array) {
  ThrowIfFalse(array.values && array.lowerBound == 0, kUnknownException);
  return *array.values;
}

}  // namespace rfchipsetapimessaging
