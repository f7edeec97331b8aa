/*
 * Delivers log records to the host's writer, choosing the writer method by the kind of the entry.
 * Writer, source name and instance live together in one immutable Target, which SetWriter replaces
 * as a whole, so a write sees either the old binding or the new one. Writers copy the shared
 * pointer under the lock and call the host after releasing it, so a slow or re-entrant host call
 * does not hold up a rebinding.
 */
#include "kw_radiokit_impl/core/host_log.h"

#include "kw_radiokit_impl/core/barrier.h"

namespace {

void WriteTo(IDiagnosticLogWriter& writer, LogLevel level, const char* source, long instance,
             const CLogEntry& entry) {
  // A lambda, so that only the kinds that show the instance pay for building the text.
  const auto instanceText = [&] { return "Instance: " + std::to_string(instance) + ", " + entry.text; };
  const auto value1 = static_cast<long>(entry.value1);
  const auto value2 = static_cast<long>(entry.value2);
  switch (entry.kind) {
    case CLogEntry::Kind::kError:
      writer.WriteError(level, kLogIdentifier, source, value1, instanceText().c_str());
      break;
    case CLogEntry::Kind::kTrace:
      // The host's parameter means leaving, the reverse of what the entry stores: an entry record
      // has value1 = 1 and passes 0, an exit record has 0 and passes 1.
      writer.WriteTrace(level, kLogIdentifier, source, LOBYTE(value1) == 0, entry.text.c_str());
      break;
    case CLogEntry::Kind::kValues:
      writer.WriteValues(level, kLogIdentifier, source, value1, value2, instanceText().c_str());
      break;
    case CLogEntry::Kind::kData:
      // value1 is the address of the caller's bytes, not a copy, so it can be read only during
      // this write.
      writer.WriteData(level, kLogIdentifier, source, static_cast<long>(entry.value3),
                       reinterpret_cast<const uint8_t*>(entry.value1), value2, instanceText().c_str());
      break;
    // Takes plain text and object lifetime records; neither gets the instance prefix.
    default: writer.WriteText(level, kLogIdentifier, source, entry.text.c_str());
  }
}

}  // namespace

void CDiagnosticLogWrapperT::SetWriter(IKwDiagnosticLogWrite* writer, const char* typeName, long instance) {
  std::shared_ptr<const Target> target;  // ends up with the old writer, released after the lock
  // Allocates before the lock is taken, so a failed allocation leaves the old binding as it was.
  if (writer) target = std::make_shared<Target>(Target{writer, typeName ? typeName : "", instance});
  std::lock_guard lock(lock_);
  target_.swap(target);
  attached_ = writer != nullptr;
}

void CDiagnosticLogWrapperT::Write(LogLevel level, const CLogEntry& entry) noexcept {
  // The local shared pointer keeps the source text alive through the call, even if SetWriter
  // replaces the target meanwhile.
  if (const auto target = CurrentTarget()) Write(level, target->source.c_str(), target->instance, entry);
}

void CDiagnosticLogWrapperT::Write(LogLevel level, const char* source, long instance,
                                   const CLogEntry& entry) noexcept {
  IgnoreFailure([&] {
    const auto target = CurrentTarget();
    com::Ptr<IDiagnosticLogWriter> writer;
    // A host object without IDiagnosticLogWriter loses the record silently, although IsAttached
    // gives true for it.
    if (target && target->writer->QueryInterface(__uuidof(IDiagnosticLogWriter), writer.PutVoid()) == S_OK &&
        writer) {
      WriteTo(*writer, level, source, instance, entry);
    }
  });
}

// Returns a copy, which keeps the target and its writer alive after the lock is released.
std::shared_ptr<const CDiagnosticLogWrapperT::Target> CDiagnosticLogWrapperT::CurrentTarget() {
  std::lock_guard lock(lock_);
  return target_;
}
