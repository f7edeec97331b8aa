#include "kw_common/host_interfaces.h"
#include "kw_radiokit_impl/core/forwarding_logs.h"
#include "kw_radiokit_impl/core/host_log.h"
#include "support/support.h"

namespace {

using namespace support;
using sim::LogRecord;

class HostLogTest : public HostTest {
 protected:
  void Attach() {
    com::Ptr<IProductConfigurationService> service;
    ASSERT_OK(host.Access()->GetService(__uuidof(IProductConfigurationService), service.PutUnknown()));
    const auto writer =
        As<IKwDiagnosticLogWrite>(Get(service, &IProductConfigurationService::GetDiagnosticLog));
    log.SetWriter(writer.Get(), "class CFoo", 3);
  }

  CDiagnosticLogWrapperT log;
};

TEST_F(HostLogTest, EachKindOfRecordReachesItsSlot) {
  Attach();
  const Bytes bytes = sim::Hex("01 02");
  log.Write(kTraceLevel, CLogEntry::Text("at ").AppendLong(-12).AppendChar('\0').AppendChar('!'));
  log.Write(kErrorLevel, CLogEntry::Error(E_FAIL, "bad"));
  log.Write(kTraceLevel, CLogEntry::Trace(false, "F"));
  log.Write(kDataLevel, "other", 9, CLogEntry::DataDump(bytes, "Message sent", CLogEntry::kSent));
  log.Write(kTraceLevel, {.text = "two", .kind = CLogEntry::Kind::kValues, .value1 = 1, .value2 = 2});
  log.Write(kTraceLevel, "category", CLogEntry::Text("dropped"));

  using testing::FieldsAre;
  const Bytes none;
  EXPECT_THAT(
      host.Log(),
      testing::ElementsAre(
          FieldsAre(LogRecord::kText, 3, 32, "class CFoo", "at -12!", S_OK, 0, none, 0, 0),
          FieldsAre(LogRecord::kError, 1, 32, "class CFoo", "Instance: 3, bad", E_FAIL, 0, none, 0, 0),
          FieldsAre(LogRecord::kExit, 3, 32, "class CFoo", "F", S_OK, 0, none, 0, 0),
          FieldsAre(LogRecord::kData, 2, 32, "other", "Instance: 9, Message sent", S_OK, 2, bytes, 0, 0),
          FieldsAre(LogRecord::kValues, 3, 32, "class CFoo", "Instance: 3, two", S_OK, 0, none, 1, 2)));
}

TEST_F(HostLogTest, NothingIsBuiltOrWrittenWithoutAWriter) {
  WriteLog(&log, kTraceLevel, []() -> CLogEntry {
    ADD_FAILURE();
    return {};
  });
  Attach();
  host.Fail(sim::HostCall::kQueryLogWriter, E_NOINTERFACE);
  log.Write(kTraceLevel, CLogEntry::Text("lost"));
  EXPECT_TRUE(host.Log().empty());
}

TEST(LoggerTest, ForwardsTextsWithTheirCategory) {
  struct Sink final : ILogTextSink {
    STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP Write(long level, long identifier, const char* category, const char* text) override {
      lines.push_back(std::to_string(level) + " " + std::to_string(identifier) + " " + category + " " + text);
      return S_OK;
    }
    std::vector<std::string> lines;
  } sink;
  CLogger logger(kLogIdentifier, &sink);
  logger.Write(kDataLevel, CLogEntry::Text("a"));
  logger.Write(kErrorLevel, "source", 5, CLogEntry::Text("b"));
  EXPECT_THAT(sink.lines, testing::ElementsAre("2 32 default a", "1 32 source b"));
}

}  // namespace
