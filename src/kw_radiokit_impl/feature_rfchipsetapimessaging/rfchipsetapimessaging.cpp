// Direct requests to the phone's RF chipset, and control sequences for its RF test server.

#include "kw_radiokit_impl/feature_rfchipsetapimessaging/controlresponses.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/controlsequence.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/directresults.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/rfchipsetapimessaging_idl.h"

namespace rfchipsetapimessaging {
namespace {

using Xev::Communication::kBodyOffset;

constexpr uint8_t kChipsetResource = 0x91;
constexpr uint8_t kChipsetDevice = 0x60;

struct DirectRequest {
  uint8_t id;
  const char* traceName;
};

constexpr DirectRequest kGsmRssiReq{0x22, "CRfChipsetApiMessaging::SendGsmRssiReq"};
constexpr DirectRequest kGsmRxWaitReq{0x24, "CRfChipsetApiMessaging::SendGsmRxWaitReq"};
constexpr DirectRequest kGsmTxPclReq{0x28, "CRfChipsetApiMessaging::SendGsmTxPclReq"};
constexpr DirectRequest kGsmTxDacReq{0x2A, "CRfChipsetApiMessaging::SendGsmTxDacReq"};
constexpr DirectRequest kTdscdmaRssiReq{0x36, "CRfChipsetApiMessaging::SendTdscdmaRssiReq"};
constexpr DirectRequest kTdscdmaRxWaitReq{0x38, "CRfChipsetApiMessaging::SendTdscdmRxWaitReq"};
constexpr DirectRequest kTdscdmaTxDbmReq{0x3C, "CRfChipsetApiMessaging::SendTdscdmaTxDbmReq"};
constexpr DirectRequest kTdscdmaTxDacReq{0x3E, "CRfChipsetApiMessaging::SendTdscdmaTxDacReq"};
constexpr DirectRequest kRfStopReq{0x50, "CRfChipsetApiMessaging::SendGsmRfStopReq"};
constexpr DirectRequest kCalibStoreReq{0x5A, "CRfChipsetApiMessaging::SendRfCalibValuesStoreReq"};
constexpr DirectRequest kRficReadReq{0x5C, "CRfChipsetApiMessaging::SendRficReadReq"};
constexpr DirectRequest kRficWriteReq{0x5E, "CRfChipsetApiMessaging::SendRficWriteReq"};

constexpr Failure kDirectFailure = Reported(E_FAIL);

// Anything but a refusal is the reply, and its status is the host's to judge.
constexpr ReplyRules kDirectRules{.timeoutMs = kReplyTimeoutMs,
                                  .checkAuthentication = true,
                                  .refused = kDirectFailure,
                                  .tooShort = kDirectFailure};

constexpr ReplyRules SequenceRules(DWORD timeoutMs) {
  return {.timeoutMs = timeoutMs, .shortIsSuccess = true, .replyId = kSequenceResp, .wrongId = E_FAIL};
}

// A body of version 1 starts with the length of its rest.
constexpr size_t kLengthWordSize = 2;

void FillLengthWord(FrameWriter& request) {
  auto& message = request.Message();
  const size_t length = request.Size() - kBodyOffset - kLengthWordSize;
  message.At(kBodyOffset) = LOBYTE(length);
  message.At(kBodyOffset + 1) = HIBYTE(length);
}

FrameReader Version1Fields(const Reply& reply) {
  return reply.In(ByteOrder::kLittleEndian).Skip(kLengthWordSize);
}

// Versions 2 and 3 send words for size 1, and longs for every other size.
void WriteSizedValues(FrameWriter& request, long size, const std::vector<long>& values) {
  request.U16(size);
  size == 1 ? request.EachU16(values) : request.EachU32(values);
}

// Only a reply that tells of a failure may end early: missing fields would pass for measurements.
template <class Result>
com::Ptr<Result> ReadResult(LenientReader reply, auto read) {
  auto result = com::Make<Result>();
  std::invoke(read, *result, reply);
  ThrowIfFalse(!reply.IsCutShort() || result->Status != 0, kDirectFailure);
  return result;
}

// A null pointer for a result object fails only at the hand-out: hosts rely on the request being sent.
template <class I>
void ClearIfGiven(I** result) {
  if (result) *result = nullptr;
}

// Sets error information for a callee's failure, which the transport's own codes come without.
void ReportFailure(GuardedBody body) {
  if (const auto failure = CatchFailure(body)) Throw(Reported(failure->GetHResult()));
}

}  // namespace

// Hosts know that version 3 claims no error information.
class CRfChipsetApiMessaging final
    : public com::Implements<
          IRfChipsetApiMessaging, IRfChipsetApiMessaging2, IRfChipsetApiMessaging3, IRfTestServerMessaging,
          CProductApiFeature<CRfChipsetApiMessaging>,
          com::ErrorInfoOnlyFor<IRfChipsetApiMessaging, IRfChipsetApiMessaging2, IRfTestServerMessaging>> {
 public:
  // Version 1. In every version, an RSSI request sends its last three arguments in reverse order.

  STDMETHODIMP SendGsmRxWaitReq(long a1, long a2, long a3, long a4, IGsmRxWaitResp** result) override {
    return Version1<CGsmRxWaitResp>(kGsmRxWaitReq, result,
                                    [&](FrameWriter& body) { body.U16(a1).U16(a2).U16(a3).U16(a4); });
  }

  STDMETHODIMP SendGsmRssiReq(long a1, long a2, long a3, long a4, long a5,
                              IGsmRssiResponse** result) override {
    return Version1<CGsmRxRssiResp>(kGsmRssiReq, result,
                                    [&](FrameWriter& body) { body.U16(a1).U16(a2).U8(a5).U8(a4).U16(a3); });
  }

  STDMETHODIMP SendGsmTxPclReq(long a1, long a2, long a3, long a4, long a5, long a6, SAFEARRAY** levels,
                               long* status) override {
    return Version1Status(kGsmTxPclReq, status, [&](FrameWriter& body) {
      body.U16(a1).U16(a2).U8(a3).U8(a4).U8(a5).U8(a6).EachU8(FirstValues(levels, kGsmSlots));
    });
  }

  STDMETHODIMP SendGsmTxDacReq(long a1, long a2, long a3, long a4, long a5, long width, SAFEARRAY** array,
                               long* status) override {
    return Version1Status(kGsmTxDacReq, status, [&](FrameWriter& body) {
      ThrowIfFalse(width == 1 || width == 2 || width == 4, Bare(E_FAIL));
      body.U16(a1).U16(a2).U8(a3).U8(a4).U8(a5).U8(width);
      const auto values = FirstValues(array, kGsmSlots);
      if (width == 1) body.EachU8(values);
      if (width == 2) body.EachU16(values);
      if (width == 4) body.EachU32(values);
    });
  }

  STDMETHODIMP SendGsmRfStopReq(long* status) override {
    return Version1Status(kRfStopReq, status, [](FrameWriter&) {});
  }

  STDMETHODIMP SendRfCalibValuesStoreReq(long a1, long a2, IRfCalibValuesStoreResp** result) override {
    return Version1<CRfCalibValuesStoreResp>(kCalibStoreReq, result,
                                             [&](FrameWriter& body) { body.U16(a1).U16(a2); });
  }

  STDMETHODIMP SendRficReadReq(long a1, long a2, long a3, IRficReadResp** result) override {
    return Version1<CRficReadResp>(kRficReadReq, result,
                                   [&](FrameWriter& body) { body.U16(a1).U16(a2).U16(a3).Zeros(2); });
  }

  STDMETHODIMP SendRficWriteReq(long a1, long a2, SAFEARRAY** array, long* status) override {
    return Version1Status(kRficWriteReq, status, [&](FrameWriter& body) {
      const auto values = AllValues(array);
      body.U16(a1).U16(a2).Count16(values.size()).Zeros(2).EachU16(values);
    });
  }

  // Versions 2 and 3.

  STDMETHODIMP SendGsmRxWaitReq(long a1, long a2, long a3, long a4, long a5,
                                IGsmRxWaitResp2** result) override {
    return Version2<CGsmRxWaitResp>(kGsmRxWaitReq, result, {a1, a2, a3, a4, a5});
  }

  STDMETHODIMP SendGsmRssiReq(long a1, long a2, long a3, long a4, long a5, long a6,
                              IGsmRssiResponse2** result) override {
    return Version2<CGsmRxRssiResp>(kGsmRssiReq, result, {a1, a2, a3, a6, a5, a4});
  }

  STDMETHODIMP SendGsmTxPclReq(long a1, long a2, long a3, long a4, long a5, long a6, SAFEARRAY** levels,
                               IGsmTxPclResp** result) override {
    return Version2<CGsmTxPclResp>(kGsmTxPclReq, result, {a1, a2, a3, a4, a5, a6},
                                   [&](FrameWriter& body) { body.EachU16(FirstValues(levels, kGsmSlots)); });
  }

  STDMETHODIMP SendGsmTxDacReq(long a1, long a2, long a3, long a4, long a5, long a6, long size,
                               SAFEARRAY** array, IGsmTxDacResp** result) override {
    return Version2<CGsmTxDacResp>(kGsmTxDacReq, result, {a1, a2, a3, a4, a5, a6}, [&](FrameWriter& body) {
      WriteSizedValues(body, size, FirstValues(array, kGsmSlots));
    });
  }

  STDMETHODIMP SendGsmRfStopReq(long a1, IStopResp** result) override {
    return Version2<CStopResp>(kRfStopReq, result, {a1});
  }

  STDMETHODIMP SendRfCalibValuesStoreReq(long a1, long a2, IRfCalibValuesStoreResp2** result) override {
    return Version2<CRfCalibValuesStoreResp>(kCalibStoreReq, result, {a1, a2});
  }

  STDMETHODIMP SendRficReadReq(long a1, long a2, long a3, long a4, IRficReadResp2** result) override {
    return Version2<CRficReadResp>(kRficReadReq, result, {a1, a2, a3, a4});
  }

  STDMETHODIMP SendRficWriteReq(long a1, long a2, long a3, SAFEARRAY** array,
                                IRficWriteResp** result) override {
    return Version2<CRficWriteResp>(kRficWriteReq, result, {a1, a2, a3}, [&](FrameWriter& body) {
      const auto values = AllValues(array);
      body.Count16(values.size()).EachU16(values);
    });
  }

  // Version 3 alone.

  STDMETHODIMP SendTdscdmaRssiReq(long a1, long a2, long a3, long a4, long a5, long a6,
                                  ITdscdmaRssiResponse** result) override {
    return Version2<CTdscdmaRxRssiResp>(kTdscdmaRssiReq, result, {a1, a2, a3, a6, a5, a4});
  }

  STDMETHODIMP SendTdscdmRxWaitReq(long a1, long a2, long a3, long a4, long a5,
                                   ITdscdmaRxWaitResp** result) override {
    return Version2<CTdscdmaRxWaitResp>(kTdscdmaRxWaitReq, result, {a1, a2, a3, a4, a5});
  }

  STDMETHODIMP SendTdscdmaTxDbmReq(long a1, long a2, long a3, long a4, long a5, long a6, long a7,
                                   SAFEARRAY** levels, ITdscdmaTxDbmResp** result) override {
    return Version2<CTdscdmaTxDbmResp>(
        kTdscdmaTxDbmReq, result, {a1, a2, a3, a4, a5, a6, a7},
        [&](FrameWriter& body) { body.EachU16(FirstValues(levels, kTdscdmaSlots)); });
  }

  STDMETHODIMP SendTdscdmaTxDacReq(long a1, long a2, long a3, long a4, long a5, long a6, long a7, long size,
                                   SAFEARRAY** array, ITdscdmaTxDacResp** result) override {
    return Version2<CTdscdmaTxDacResp>(
        kTdscdmaTxDacReq, result, {a1, a2, a3, a4, a5, a6, a7},
        [&](FrameWriter& body) { WriteSizedValues(body, size, FirstValues(array, kTdscdmaSlots)); });
  }

  // Control sequences.

  STDMETHODIMP CreateControlSequence(IControlSequence** sequence) override {
    return Guarded("CRfChipsetApiMessaging::CreateControlSequence",
                   [&] { return CreateObject<CControlSequence>(sequence); });
  }

  STDMETHODIMP CreateSequenceStep(long type, ISequenceStep** step) override {
    return Guarded("CRfChipsetApiMessaging::CreateSequenceStep", [&] {
      ClearIfGiven(step);
      HandOut(MakeSequenceStep(type), step);
    });
  }

  STDMETHODIMP SendTuneRequest(long /*unused*/, IControlSequence* sequence,
                               IControlResponses** responses) override {
    return Guarded("CRfChipsetApiMessaging::SendTuneRequest", [&] {
      ClearIfGiven(responses);
      ThrowIfFalse(sequence, E_POINTER);
      FrameWriter request = RequireOwn<CControlSequence>(sequence, E_INVALIDARG).Encode();
      ReportFailure([&] {
        const auto turn = TakeTurn();
        ClearAndSend(request);
        return WaitForResults(kReplyTimeoutMs, responses);
      });
    });
  }

  // Takes the next frame, whatever its resource and transaction: hosts fetch further replies with it.
  STDMETHODIMP WaitForResults(long timeoutMs, IControlResponses** responses) override {
    return Guarded("CRfChipsetApiMessaging::WaitForResults", [&] {
      ClearIfGiven(responses);
      com::Ptr<CControlResponses> received;
      ReportFailure([&] { received = com::Make<CControlResponses>(Receive(SequenceRules(timeoutMs))); });
      HandOut(received, responses);
    });
  }

 private:
  template <class Result, class I>
  HRESULT Version1(const DirectRequest& kind, I** result, const auto& writeBody) {
    return Guarded(kind.traceName, [&] {
      ClearIfGiven(result);
      const Reply reply = ExchangeVersion1(kind, writeBody);
      HandOut(ReadResult<Result>(LenientReader(Version1Fields(reply)), &Result::ReadVersion1), result);
    });
  }

  HRESULT Version1Status(const DirectRequest& kind, long* status, const auto& writeBody) {
    return Guarded(kind.traceName, [&] {
      ClearOut(status);
      const Reply reply = ExchangeVersion1(kind, writeBody);
      *status = Version1Fields(reply).S16();
    });
  }

  Reply ExchangeVersion1(const DirectRequest& kind, const auto& writeBody) {
    FrameWriter request(kChipsetResource, kind.id, ByteOrder::kLittleEndian);
    writeBody(request.ToDevice(kChipsetDevice).Zeros(kLengthWordSize));
    FillLengthWord(request);
    return Exchange(request, kDirectRules);
  }

  // The body is `words`, and then what `writeRest` writes.
  template <class Result, class I, class Rest = void (*)(FrameWriter&)>
  HRESULT Version2(
      const DirectRequest& kind, I** result, std::initializer_list<long> words,
      Rest writeRest = [](FrameWriter&) {}) {
    return Guarded(kind.traceName, [&] {
      ClearIfGiven(result);
      FrameWriter request(kChipsetResource, kind.id);
      writeRest(request.ToDevice(kChipsetDevice).EachU16(words));
      const Reply reply = Exchange(request, kDirectRules);
      HandOut(ReadResult<Result>(LenientReader(reply), &Result::ReadVersion2), result);
    });
  }

  HRESULT safeArrayLongToVector(SAFEARRAY** array, std::vector<long>& values) const {
    return Guarded("CRfChipsetApiMessaging::safeArrayLongToVector",
                   [&] { values = ArrayToVector<long>(array ? *array : nullptr, kDirectFailure); });
  }

  std::vector<long> AllValues(SAFEARRAY** array) const {
    std::vector<long> values;
    ThrowIfFailed(safeArrayLongToVector(array, values));
    return values;
  }

  std::vector<long> FirstValues(SAFEARRAY** array, size_t count) const {
    std::vector<long> values = AllValues(array);
    ThrowIfFalse(values.size() >= count, kDirectFailure);
    values.resize(count);
    return values;
  }
};

KW_CREATABLE(CRfChipsetApiMessaging, RfChipsetApiMessaging);

}  // namespace rfchipsetapimessaging
