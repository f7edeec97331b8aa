#pragma once

#include "sim/services/object.h"

namespace sim {

class LogWriter : public Implementing<IKwDiagnosticLogWrite, IDiagnosticLogWriter> {
 public:
  explicit LogWriter(Host& host) : Implementing(host, "log") {}

  STDMETHODIMP WriteText(long level, long identifier, const char* source, const char* text) override {
    return Write({LogRecord::kText, level, identifier, source, text});
  }
  STDMETHODIMP WriteError(long level, long identifier, const char* source, HRESULT code,
                          const char* text) override {
    return Write({LogRecord::kError, level, identifier, source, text, code});
  }
  STDMETHODIMP WriteTrace(long level, long identifier, const char* source, long leaving,
                          const char* function) override {
    return Write({leaving ? LogRecord::kExit : LogRecord::kEntry, level, identifier, source, function});
  }
  STDMETHODIMP WriteValues(long level, long identifier, const char* source, long value1, long value2,
                           const char* text) override {
    return Write({LogRecord::kValues, level, identifier, source, text, S_OK, 0, {}, value1, value2});
  }
  STDMETHODIMP WriteData(long level, long identifier, const char* source, long direction,
                         const uint8_t* bytes, long count, const char* text) override {
    return Write(
        {LogRecord::kData, level, identifier, source, text, S_OK, direction, {bytes, bytes + count}});
  }

 private:
  IUnknown* Find(REFIID iid) override {
    IUnknown* writer = Offer<IDiagnosticLogWriter>(iid, HostCall::kQueryLogWriter);
    return writer ? writer : Offer<IKwDiagnosticLogWrite>(iid, HostCall::kQueryLogWrite);
  }

  HRESULT Write(LogRecord record) {
    if (const auto failure = Enter(HostCall::kWriteLog)) return *failure;
    host_.Record(host_.log_, std::move(record));
    return S_OK;
  }
};

}  // namespace sim
