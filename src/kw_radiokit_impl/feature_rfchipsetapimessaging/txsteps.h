#pragma once

// The steps that transmit at a list of power levels or DAC values.

#include "kw_radiokit_impl/feature_rfchipsetapimessaging/slots.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/stepshims.h"

namespace rfchipsetapimessaging {

// The values of DacValueSize.
constexpr long kNoDacValues = 0;
constexpr long kDacWords = 1;
constexpr long kDacLongs = 2;

inline void CheckDacValueSize(long size) {
  ThrowIfFalse(size >= kNoDacValues && size <= kDacLongs, E_INVALIDARG);
}

inline void WriteDacValues(FrameWriter& request, long size, std::span<const long> values) {
  if (size == kDacWords) request.EachU16(values);
  if (size == kDacLongs) request.EachU32(values);
}

// For a sub-block without a count, from which the server takes one value a slot.
inline const std::vector<long>& OneValueASlot(const KeptArray<long>& array, size_t slots) {
  const auto& values = ValuesToSend(array);
  ThrowIfFalse(values.size() == slots, E_INVALIDARG);
  return values;
}

class ISeqStepGsmTxPclForwardingShim : public ThreeParameters<ChannelShim<ISeqStepGsmTxPcl, kGsmTxPcl>> {
 public:
  KW_KEPT_ARRAY_PROPERTY(long, PclValues);

  void getMsgData(FrameWriter& request) {
    WriteSubBlock(request, [&] {
      request.U16(Parameter1).U16(Parameter2).U16(Parameter3).EachU16(OneValueASlot(PclValues, kGsmSlots));
    });
  }
};

class ISeqStepGsmTxDacForwardingShim : public ThreeParameters<ChannelShim<ISeqStepGsmTxDac, kGsmTxDac>> {
 public:
  KW_PROPERTY(long, DacValueSize, 0);
  KW_KEPT_ARRAY_PROPERTY(long, DacValues);

  void getMsgData(FrameWriter& request) {
    const auto& values =
        DacValueSize == kNoDacValues ? ValuesToSend(DacValues) : OneValueASlot(DacValues, kGsmSlots);
    CheckDacValueSize(DacValueSize);
    WriteSubBlock(request, [&] {
      request.U16(Parameter1).U16(Parameter2).U16(Parameter3).U16(DacValueSize);
      WriteDacValues(request, DacValueSize, values);
    });
  }
};

template <class I, const StepKind& kind>
class TdscdmaTxShim : public TwoParameters<ChannelShim<I, kind>> {
 public:
  KW_UNCHECKED_PROPERTY(Parameter3);
  KW_UNCHECKED_PROPERTY(Parameter4);

 protected:
  FrameWriter& WriteParameters(FrameWriter& request) {
    return request.U16(this->Parameter1).U16(this->Parameter2).U16(Parameter3).U16(Parameter4);
  }
};

class ISeqStepTdscdmaTxDbmForwardingShim : public TdscdmaTxShim<ISeqStepTdscdmaTxDbm, kTdscdmaTxDbm> {
 public:
  KW_KEPT_ARRAY_PROPERTY(long, DbmValues);

  void getMsgData(FrameWriter& request) {
    WriteSubBlock(request,
                  [&] { WriteParameters(request).EachU16(OneValueASlot(DbmValues, kTdscdmaSlots)); });
  }
};

class ISeqStepTdscdmaTxDacForwardingShim : public TdscdmaTxShim<ISeqStepTdscdmaTxDac, kTdscdmaTxDac> {
 public:
  KW_UNCHECKED_PROPERTY(DacValueSize);
  KW_KEPT_ARRAY_PROPERTY(long, DacValues);

  void getMsgData(FrameWriter& request) {
    // Hosts may pass more values than are sent; fewer count as a list that was not set.
    const std::span values = ValuesToSend(DacValues);
    ThrowIfFalse(values.size() >= kTdscdmaSlots, kUnknownException);
    CheckDacValueSize(DacValueSize);
    WriteSubBlock(request, [&] {
      WriteParameters(request).U16(DacValueSize);
      WriteDacValues(request, DacValueSize, values.first(kTdscdmaSlots));
    });
  }
};

template <class I, const StepKind& kind>
class WcdmaTxShim : public ChannelShim<I, kind> {
 public:
  KW_PROPERTY(long, Parameter1, 0);
  KW_UNCHECKED_PROPERTY(Parameter2);
};

class ISeqStepWcdmaTxDbmForwardingShim : public WcdmaTxShim<ISeqStepWcdmaTxDbm, kWcdmaTxDbm> {
 public:
  KW_KEPT_ARRAY_PROPERTY(long, DbmValues);

  void getMsgData(FrameWriter& request) {
    const auto& values = ValuesToSend(DbmValues);
    WriteSubBlock(request,
                  [&] { request.U16(Parameter1).U16(Parameter2).Count16(values.size()).EachU16(values); });
  }
};

// Any DacValueSize gives a well-formed sub-block here, so none is refused.
class ISeqStepWcdmaTxDacForwardingShim : public WcdmaTxShim<ISeqStepWcdmaTxDac, kWcdmaTxDac> {
 public:
  KW_UNCHECKED_PROPERTY(DacValueSize);
  KW_KEPT_ARRAY_PROPERTY(long, DacValues);

  void getMsgData(FrameWriter& request) {
    const auto& values = ValuesToSend(DacValues);
    WriteSubBlock(request, [&] {
      request.U16(Parameter1).U16(Parameter2).U16(DacValueSize).Count16(values.size());
      WriteDacValues(request, DacValueSize, values);
    });
  }
};

}  // namespace rfchipsetapimessaging
