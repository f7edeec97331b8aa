/*
 * Two logs that hold no records themselves but pass them on. One hands the whole entry to another
 * log and shares its ownership; the other reduces the entry to its text for a COM sink. Both
 * accept writes without a destination and drop them, and both report through IsAttached whether
 * building a record is worthwhile.
 */
#pragma once

#include <memory>
#include <utility>

#include "kw_radiokit_impl/core/barrier.h"
#include "kw_radiokit_impl/core/log.h"

using SharedLog = std::shared_ptr<IDLogInterface>;

// The log of a parameter or result object: forwards to its creator's log, and keeps that log alive.
class CIDLogInterfaceWrapper final : public IDLogInterface {
 public:
  // The pointer is replaced without a lock, so this must not overlap a write on another thread. A
  // null target detaches the log.
  void SetTarget(SharedLog target) noexcept { target_ = std::move(target); }

  void Write(LogLevel level, const char* category, const CLogEntry& entry) noexcept override {
    if (target_) target_->Write(level, category, entry);
  }
  void Write(LogLevel level, const CLogEntry& entry) noexcept override {
    if (target_) target_->Write(level, entry);
  }
  void Write(LogLevel level, const char* source, long instance, const CLogEntry& entry) noexcept override {
    if (target_) target_->Write(level, source, instance, entry);
  }
  // Asks the target as well: a creator's log that has no reader makes this one unattached too.
  bool IsAttached() const noexcept override { return target_ && target_->IsAttached(); }

 private:
  SharedLog target_;
};

struct ILogTextSink : IUnknown {
  STDMETHOD(Write)(long level, long identifier, const char* category, const char* text) = 0;
};

// Forwards the text of each record to a plain text sink, which it borrows.
class CLogger final : public IDLogInterface {
 public:
  // Takes no reference on the sink, so the sink must outlive this object.
  constexpr explicit CLogger(long identifier, ILogTextSink* sink = nullptr)
      : sink_(sink), identifier_(identifier) {}

  void Write(LogLevel level, const char* category, const CLogEntry& entry) noexcept override {
    // An exception from the sink would end the process at this noexcept boundary, so it is dropped
    // here. Only the text goes out; the kind and the values of the entry are lost.
    if (sink_) IgnoreFailure([&] { sink_->Write(level, identifier_, category, entry.text.c_str()); });
  }
  void Write(LogLevel level, const CLogEntry& entry) noexcept override { Write(level, "default", entry); }
  // The source takes the place of the category, and the instance number is dropped.
  void Write(LogLevel level, const char* source, long, const CLogEntry& entry) noexcept override {
    Write(level, source, entry);
  }
  bool IsAttached() const noexcept override { return sink_ != nullptr; }

 private:
  ILogTextSink* sink_;
  long identifier_;
};
