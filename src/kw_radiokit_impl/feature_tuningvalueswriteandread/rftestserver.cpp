// Tuning values as one sequence of the RF test server. The server answers twice; the second reply holds
// the results.

#include "kw_common/frames/rf_test_server_messages.h"
#include "kw_radiokit_impl/feature_tuningvalueswriteandread/tuningvalueswriteandread.h"

namespace tuningvalues {
namespace {

// The list whose values are the ids of all lists.
constexpr long kTuningIdList = 4;

constexpr size_t kSequenceParameterOffset = 12;

// The first reply only has to arrive.
constexpr ReplyRules kStartRules{.timeoutMs = kReplyTimeoutMs, .shortestReply = 0};
constexpr ReplyRules kResultRules{.timeoutMs = kReplyTimeoutMs,
                                  .tooShort = kRftsShortReply,
                                  .replyId = kSequenceResp,
                                  .wrongId = kRftsUnexpectedReply,
                                  .inserts = ReplyInserts::kReplyTwice};

long SequenceParameterOf(const Reply& reply) { return reply.At(kSequenceParameterOffset).S16(); }

// A status other than 0 is no failure: hosts read it from the results.
template <class Results>
com::Ptr<Results> ResultsOf(const Reply& reply) {
  auto results = com::Make<Results>();
  results->Status = reply.Status();
  results->SequenceParameter = SequenceParameterOf(reply);
  return results;
}

void ReadResultWords(FrameReader& fields, auto& result) {
  result.Property1 = fields.S16();
  result.Property2 = fields.S16();
}

bool IsLibraryCode(HRESULT code) {
  constexpr DWORD kFamiliesMask = 0xFFF00000, kLibraryFamilies = 0x84000000;
  return (code & kFamiliesMask) == kLibraryFamilies;
}

}  // namespace

STDMETHODIMP CTuningValuesWriteAndRead::RestoreTuningValuesRfTestServer(IRftsTuningValuesCollection* lists,
                                                                        ITuningValuesWriteResults** results) {
  return GuardedSequence("CTuningValuesWriteAndRead::RestoreTuningValuesRfTestServer", [&] {
    ClearOut(results, kRftsBadArgument);
    const long count = RequireItems(lists, kRftsBadArgument, kRftsBadArgument);
    auto request = AppendRftsSequenceHeader(KW_GET(*lists, SequenceParameter), count);
    for (long i = 0; i < count; ++i) AppendWriteSubBlock(kRficWriteStep, *ItemAt(*lists, i + 1), request);
    const auto turn = TakeTurn();
    StartSequence(request);
    HandOut(WaitForWriteResults(), results);
  });
}

STDMETHODIMP CTuningValuesWriteAndRead::BackupTuningValuesRfTestServer(IRftsTuningValuesReadCollection* reads,
                                                                       ITuningValuesReadResults** results) {
  return GuardedSequence("CTuningValuesWriteAndRead::BackupTuningValuesRfTestServer", [&] {
    ClearOut(results, kRftsBadArgument);
    const long count = RequireItems(reads, kRftsBadArgument, kRftsBadArgument);
    auto request = AppendRftsSequenceHeader(KW_GET(*reads, SequenceParameter), count);
    for (long i = 0; i < count; ++i) AppendReadSubBlock(kRficReadStep, *ItemAt(*reads, i + 1), request);
    const auto turn = TakeTurn();
    StartSequence(request);
    HandOut(WaitForReadResults(), results);
  });
}

STDMETHODIMP CTuningValuesWriteAndRead::ReadTuningIdsFromRfTestServer(
    long sequenceParameter, IRftsTuningValuesReadCollection** reads) {
  return GuardedSequence("CTuningValuesWriteAndRead::ReadTuningIdsFromRfTestServer", [&] {
    ClearOut(reads, kRftsBadArgument);
    auto request = AppendRftsSequenceHeader(sequenceParameter, 1);
    AppendRficReadStep(kTuningIdList, 0, 0, request);
    const auto turn = TakeTurn();
    StartSequence(request);
    HandOut(WaitForReadAllResults(), reads);
  });
}

// These methods also describe the failures of the transport and of the host's objects. The library's own
// have their description already, and a second report would lose it.
HRESULT CTuningValuesWriteAndRead::GuardedSequence(const char* traceName, GuardedBody body) {
  const HRESULT result = Guarded(traceName, body);
  return FAILED(result) && !IsLibraryCode(result) ? ReportError(result) : result;
}

FrameWriter CTuningValuesWriteAndRead::AppendRftsSequenceHeader(long sequenceParameter, long stepCount) {
  return Traced("CTuningValuesWriteAndRead::AppendRftsSequenceHeader", [&] {
    ThrowIfFalse(stepCount <= UINT16_MAX, kRftsBadArgument);
    auto request = SequenceRequest(sequenceParameter, stepCount);
    request.OnOverflow(kRftsBadArgument);
    return request;
  });
}

void CTuningValuesWriteAndRead::StartSequence(FrameWriter& request) {
  Traced("CTuningValuesWriteAndRead::StartSequence", [&] {
    ThrowIfFailed(GetDefaultStream().ClearBuffer());
    Exchange(request, kStartRules);
  });
}

com::Ptr<CTuningValuesWriteResults> CTuningValuesWriteAndRead::WaitForWriteResults() {
  return Traced("CTuningValuesWriteAndRead::WaitForWriteResults", [&] {
    const Reply reply = Receive(kResultRules);
    const auto results = ResultsOf<CTuningValuesWriteResults>(reply);
    ForEachResult(reply, StepReplyId(kRficWriteStep), [&](FrameReader& fields) {
      const auto result = MakeLogged<CTuningValuesWriteResult>();
      ReadResultWords(fields, *result);
      ThrowIfFailed(results->Add(result.Get()));
    });
    return results;
  });
}

com::Ptr<CTuningValuesReadResults> CTuningValuesWriteAndRead::WaitForReadResults() {
  return Traced("CTuningValuesWriteAndRead::WaitForReadResults", [&] {
    const Reply reply = Receive(kResultRules);
    const auto results = ResultsOf<CTuningValuesReadResults>(reply);
    ForEachResult(reply, StepReplyId(kRficReadStep), [&](FrameReader& fields) {
      const auto result = MakeLogged<CTuningValuesReadResult>();
      ReadResultWords(fields, *result);
      result->Values = ReadValueList(fields);
      ThrowIfFailed(results->Add(result.Get()));
    });
    return results;
  });
}

com::Ptr<CRftsTuningValuesReadCollection> CTuningValuesWriteAndRead::WaitForReadAllResults() {
  return Traced("CTuningValuesWriteAndRead::WaitForReadAllResults", [&] {
    const Reply reply = Receive(kResultRules);
    ThrowIfFalse(reply.Status() == 0, kTuningIdsRefused);
    const auto reads = com::Make<CRftsTuningValuesReadCollection>();
    reads->SequenceParameter = SequenceParameterOf(reply);
    ForEachResult(reply, StepReplyId(kRficReadStep), [&](FrameReader& fields) {
      ThrowIfFalse(fields.U16() == 0, kTuningIdsRefused);
      for (const long id : ReadValueList(fields.Skip(2))) {
        const auto read = MakeLogged<CTuningValuesRead>();
        read->TuningId = id;
        ThrowIfFailed(reads->AddTuningReadValues(read.Get()));
      }
    });
    return reads;
  });
}

}  // namespace tuningvalues
