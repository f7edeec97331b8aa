// Tuning values by RF test messages. Hosts rely on getting the out collection even when a reply fails: it
// holds the status, and what was done before.

#include "kw_radiokit_impl/feature_tuningvalueswriteandread/tuningvalueswriteandread.h"

namespace tuningvalues {
namespace {

constexpr uint16_t kReadBlock = 0x0078;
constexpr uint16_t kReadResultBlock = 0x0079;
constexpr uint16_t kWriteBlock = 0x007A;
constexpr uint16_t kWriteResultBlock = 0x007B;

constexpr StatusMap kStatusErrors{
    {{0, S_OK}, {2, kStatus2}, {3, kStatus3}, {4, kStatus4}, {5, kStatus5}, {6, kStatus6}, {255, kStatus255}},
    kRefused};

// Every reply passes. JudgeReply follows when the out collection exists.
constexpr ReplyRules kReplyRules{.timeoutMs = kReplyTimeoutMs,
                                 .shortestReply = 0,
                                 .tooShort = kShortReply,
                                 .inserts = ReplyInserts::kReplyTwice};

// Unlike BandRequest, it names no system and no band, and counts in 16 bits.
FrameWriter AppendTuningHeader(uint8_t messageId, long subBlockCount) {
  auto request = RfTestRequest(messageId);
  request.OnOverflow(kBadArgument).Zeros(8).Count16(subBlockCount);
  return request;
}

void JudgeReply(const Reply& reply, uint8_t requestId, long& status) {
  if (reply.MessageId() != requestId + 1) reply.Fail(kUnexpectedReply);
  status = reply.Status();
  reply.CheckStatus(kStatusErrors, status);
}

}  // namespace

void AppendWriteSubBlock(uint16_t id, ITuningValues& list, FrameWriter& request) {
  request.SubBlock(id, [&] {
    request.U16(KW_GET(list, TuningId)).U16(KW_GET(list, Property2));
    const std::vector<long> values = SafeArrayLongToVector(KW_GET(list, Values).Get());
    request.Count16(values.size()).EachU16(values);
  });
}

void AppendReadSubBlock(uint16_t id, ITuningValuesRead& read, FrameWriter& request) {
  request.SubBlock(id, [&] {
    request.U16(KW_GET(read, TuningId)).U16(KW_GET(read, Property2)).U16(KW_GET(read, Property3));
  });
}

STDMETHODIMP CTuningValuesWriteAndRead::WriteTuningValues(ITuningValuesCollection* lists,
                                                          ITuningValuesResults** results) {
  return Guarded("CTuningValuesWriteAndRead::WriteTuningValues", [&] {
    ClearOut(results, kBadArgument);
    const long count = RequireItems(lists, kBadArgument, kBadArgument);
    auto request = AppendTuningHeader(kBandWriteReq, count);
    for (long i = 0; i < count; ++i) AppendWriteSubBlock(kWriteBlock, *ItemAt(*lists, i + 1), request);
    const Reply reply = Exchange(request, kReplyRules);
    const auto written = MakeLogged<CTuningValuesResults>();
    HandOut(written, results);
    get_RF_API_VALUES_WRITE_RESULTS(reply, *written);
  });
}

STDMETHODIMP CTuningValuesWriteAndRead::RestoreTuningValues(ITuningValuesCollection* lists,
                                                            ITuningValuesResults** results) {
  return Guarded("CTuningValuesWriteAndRead::RestoreTuningValues", [&] {
    ClearOut(results, kBadArgument);
    const long count = RequireItems(lists, kBadArgument, kNothingToRestore);
    const auto written = MakeLogged<CTuningValuesResults>();
    HandOut(written, results);
    for (long i = 0; i < count; ++i) {
      auto request = AppendTuningHeader(kBandWriteReq, 1);
      AppendWriteSubBlock(kWriteBlock, *ItemAt(*lists, i + 1), request);
      get_RF_API_VALUES_WRITE_RESULTS(Exchange(request, kReplyRules), *written);
    }
  });
}

STDMETHODIMP CTuningValuesWriteAndRead::BackupTuningValues(ITuningValuesReadCollection* reads,
                                                           ITuningValuesCollection** lists) {
  return Guarded("CTuningValuesWriteAndRead::BackupTuningValues", [&] {
    ClearOut(lists, kBadArgument);
    const long count = RequireItems(reads, kBadArgument, kBadArgument);
    const auto backup = MakeLogged<CTuningValuesCollection>();
    HandOut(backup, lists);
    for (long i = 0; i < count; ++i) {
      auto request = AppendTuningHeader(kBandReadReq, 1);
      AppendReadSubBlock(kReadBlock, *ItemAt(*reads, i + 1), request);
      get_RF_API_VALUES_READ_RESULTS(Exchange(request, kReplyRules), *backup);
    }
  });
}

void CTuningValuesWriteAndRead::get_RF_API_VALUES_WRITE_RESULTS(const Reply& reply,
                                                                CTuningValuesResults& results) {
  Traced("CTuningValuesWriteAndRead::get_RF_API_VALUES_WRITE_RESULTS", [&] {
    JudgeReply(reply, kBandWriteReq, results.Status);
    ForEachResult(reply, kWriteResultBlock, [&](FrameReader& fields) {
      const auto result = MakeLogged<CTuningValuesResult>();
      result->Property1 = fields.U8();
      ThrowIfFailed(results.Add(result.Get()));
    });
  });
}

void CTuningValuesWriteAndRead::get_RF_API_VALUES_READ_RESULTS(const Reply& reply,
                                                               CTuningValuesCollection& lists) {
  Traced("CTuningValuesWriteAndRead::get_RF_API_VALUES_READ_RESULTS", [&] {
    JudgeReply(reply, kBandReadReq, lists.Status);
    ForEachResult(reply, kReadResultBlock, [&](FrameReader& fields) {
      const auto list = MakeLogged<CTuningValues>();
      list->Property4 = fields.S16();
      list->TuningId = fields.S16();
      list->Property2 = fields.S16();
      list->Values = ReadValueList(fields);
      ThrowIfFailed(lists.AddTuningValues(list.Get()));
    });
  });
}

KW_CREATABLE(CTuningValuesWriteAndRead, TuningValuesWriteAndRead);

}  // namespace tuningvalues
