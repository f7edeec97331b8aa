#pragma once

// The results of the direct requests. Each reads its own reply: ReadVersion1 from behind the length word,
// ReadVersion2 from the start of the body. What a version does not carry stays 0.
// They have no log: a getter that fails sets error information and writes no record.

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/directresults_idl.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/errors.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/lenientreader.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/slots.h"

namespace rfchipsetapimessaging {

template <class... I>
class DirectResult : public com::Implements<I...> {
 public:
  static constexpr PropertyRules kPropertyRules{.nullPointer = Reported(kNullResultPointer)};

  KW_READ_ONLY(long, Status);
  KW_READ_ONLY(long, OperationId);

  void ReadVersion2(LenientReader& reply) {
    OperationId = reply.Word();
    Status = reply.Word();
  }
};

template <class... I>
class ChannelResult : public DirectResult<I...> {
 public:
  using DirectResult<I...>::kPropertyRules;

  KW_READ_ONLY(long, BandNumber);  // the phone's code: hosts do not expect it converted
  KW_READ_ONLY(long, ChannelNumber);

  void ReadVersion2(LenientReader& reply) {
    DirectResult<I...>::ReadVersion2(reply);
    BandNumber = reply.Word();
    ChannelNumber = reply.Word();
  }
};

class CStopResp final : public DirectResult<IStopResp> {};
class CRficWriteResp final : public DirectResult<IRficWriteResp> {};
class CGsmTxPclResp final : public ChannelResult<IGsmTxPclResp> {};
class CGsmTxDacResp final : public ChannelResult<IGsmTxDacResp> {};
class CTdscdmaTxDbmResp final : public ChannelResult<ITdscdmaTxDbmResp> {};
class CTdscdmaTxDacResp final : public ChannelResult<ITdscdmaTxDacResp> {};

class CGsmRxWaitResp final : public ChannelResult<IGsmRxWaitResp, IGsmRxWaitResp2> {
 public:
  KW_READ_ONLY(long, DetectedSignal);

  void ReadVersion1(LenientReader& reply) {
    Status = reply.Word();
    DetectedSignal = reply.Word();
  }

  void ReadVersion2(LenientReader& reply) {
    ChannelResult::ReadVersion2(reply);
    DetectedSignal = reply.Word();
  }
};

class CGsmRxRssiResp final : public ChannelResult<IGsmRssiResponse, IGsmRssiResponse2> {
 public:
  KW_READ_ONLY(long, ActivityMask);
  KW_READ_ONLY(long, IQSelect);
  KW_READ_ONLY_ARRAY(double, RssiData);  // unscaled: hosts scale it themselves

  void ReadVersion1(LenientReader& reply) {
    Status = reply.Word();
    ActivityMask = reply.Byte();
    IQSelect = reply.Byte();
    RssiData = reply.Words<double>(kGsmSlots);
  }

  void ReadVersion2(LenientReader& reply) {
    ChannelResult::ReadVersion2(reply);
    RssiData = reply.Words<double>(kGsmSlots);
  }
};

class CRfCalibValuesStoreResp final : public DirectResult<IRfCalibValuesStoreResp, IRfCalibValuesStoreResp2> {
 public:
  KW_READ_ONLY(long, AdditionalStatus);

  void ReadVersion1(LenientReader& reply) {
    Status = reply.Word();
    AdditionalStatus = reply.Word();
  }
};

class CRficReadResp final : public DirectResult<IRficReadResp, IRficReadResp2> {
 public:
  KW_READ_ONLY_ARRAY(long, RficData);

  void ReadVersion1(LenientReader& reply) {
    Status = reply.Word();
    RficData = reply.CountedWords();
  }

  void ReadVersion2(LenientReader& reply) {
    DirectResult::ReadVersion2(reply);
    RficData = reply.CountedWords();
  }
};

class CTdscdmaRxRssiResp final : public ChannelResult<ITdscdmaRssiResponse> {
 public:
  KW_READ_ONLY_ARRAY(double, RssiData);

  void ReadVersion2(LenientReader& reply) {
    ChannelResult::ReadVersion2(reply);
    RssiData = reply.Words<double>(kTdscdmaSlots);
  }
};

class CTdscdmaRxWaitResp final : public ChannelResult<ITdscdmaRxWaitResp> {
 public:
  KW_READ_ONLY(long, RssiValue);

  void ReadVersion2(LenientReader& reply) {
    ChannelResult::ReadVersion2(reply);
    RssiValue = reply.Word();
  }
};

}  // namespace rfchipsetapimessaging
