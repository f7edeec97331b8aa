#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "portable/bytes.h"

enum LogLevel : int32_t { kErrorLevel = 1, kDataLevel = 2, kTraceLevel = 3 };

// One record of the diagnostic log.
struct CLogEntry {
  enum class Kind : int32_t { kText = 1, kError, kTrace, kValues, kObjectLifetime, kData };
  enum Direction : int32_t { kReceived = 1, kSent = 2 };

  static CLogEntry Text(std::string_view text);
  static CLogEntry Error(HRESULT code, std::string_view description);
  static CLogEntry Trace(bool entering, std::string_view function);
  static CLogEntry ObjectLifetime(bool constructing, std::string_view typeName);
  // Points to the bytes; they must outlive the write.
  static CLogEntry DataDump(ByteView bytes, std::string_view title, Direction direction);

  CLogEntry& AppendInt(int32_t number);
  CLogEntry& AppendLong(long number) { return AppendInt(number); }
  CLogEntry& AppendChar(char character);
  CLogEntry& AppendText(std::string_view more);

  std::string text;
  int32_t radix = 10;
  Kind kind = Kind::kText;
  uintptr_t value1 = 0;
  uintptr_t value2 = 0;
  uintptr_t value3 = 0;
};

// Where records go. A write never fails.
class IDLogInterface {
 public:
  virtual void Write(LogLevel level, const char* category, const CLogEntry& entry) noexcept = 0;
  virtual void Write(LogLevel level, const CLogEntry& entry) noexcept = 0;
  virtual void Write(LogLevel level, const char* source, long instance, const CLogEntry& entry) noexcept = 0;
  // False while records would go nowhere.
  virtual bool IsAttached() const noexcept = 0;

 protected:
  ~IDLogInterface() = default;
};

// Builds the record with `makeEntry` only if somebody will read it. `log` may be null.
void WriteLog(IDLogInterface* log, LogLevel level, const auto& makeEntry) noexcept try {
  if (log && log->IsAttached()) log->Write(level, makeEntry());
} catch (...) {
  // A record that cannot be built is dropped, like one that cannot be written.
}

// Writes a function's entry record now and its exit record at the end of the scope; without a name, neither.
// A step whose body can fail runs in Traced instead, so that its failure is recorded between the two.
class CTraceScope {
 public:
  // Inline, so that a scope without a reader costs no call.
  CTraceScope(IDLogInterface* log, const char* function) noexcept
      : log_(function ? log : nullptr), function_(function) {
    if (log_ && log_->IsAttached()) Write(true);
  }
  CTraceScope(const CTraceScope&) = delete;
  CTraceScope& operator=(const CTraceScope&) = delete;
  ~CTraceScope() {
    if (log_ && log_->IsAttached()) Write(false);
  }

 private:
  void Write(bool entering) const noexcept;

  IDLogInterface* const log_;
  const char* const function_;
};
