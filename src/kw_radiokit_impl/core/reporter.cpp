/*
 * Turns an error code into a description, writes it to a log if there is one, and sets it as the
 * COM error information. The Report functions differ only in the library whose message table they
 * consult; they all pass through Report to FormatAndSetErrorInfo. Nothing thrown on the way
 * escapes, and each gives back the code it was given, so a caller can return the call directly.
 */
#include "kw_radiokit_impl/core/reporter.h"

#include "com/error_info.h"
#include "com/module.h"
#include "kw_radiokit_impl/core/barrier.h"
#include "kw_radiokit_impl/core/message_text.h"
#include "kw_radiokit_impl/core/paths.h"
#include "kw_radiokit_impl/core/text.h"

namespace {

constexpr DWORD kFamilyMask = 0xFFFF0000;  // a family's title is stored under these bits of its codes

std::string Describe(HRESULT code, LANGID language, const char* library, const Inserts& inserts) {
  // A null or empty path, or a library that will not load, leaves this null, and the lookups below
  // use this module's own table. It must stay loaded until both texts are formatted.
  const com::UniqueModule loaded = library ? LoadAsData(library) : nullptr;
  const auto format = [&](MessageSource source, DWORD id) {
    return FormatMessageText(source, loaded ? loaded.get() : com::Module::Handle(), id, inserts,
                             language ? language : LANG_USER_DEFAULT);
  };
  // Only our own families have titles: the system would head E_OUTOFMEMORY with its text for success.
  const auto title = format(MessageSource::kModule, code & kFamilyMask);
  const auto text = format(MessageSource::kModuleThenSystem, code);
  // The last error is the one left by the failed text lookup, so this describes why no text was
  // found, not `code`. No call that changes the last error may come between the two.
  if (!text) return HostOrSystemErrorText(GetLastError()).value_or("Unable to get error message");
  // For 0x840E0503 with the insert "index", a table holding both texts gives "Feature framework:
  // An index or a size is out of range: index".
  return title ? *title + ": " + *text : *text;
}

HRESULT Report(auto findLibrary, IDLogInterface* log, HRESULT code, const Inserts& inserts) noexcept {
  std::string library;
  // The search allocates and can throw. `library` then stays empty and the report goes ahead with
  // this module's own texts.
  IgnoreFailure([&] { library = findLibrary(); });
  return FormatAndSetErrorInfo(code, 0, library.c_str(), inserts, log);
}

}  // namespace

HRESULT FormatAndSetErrorInfo(HRESULT code, LANGID language, const char* library, const Inserts& inserts,
                              IDLogInterface* log) noexcept {
  IgnoreFailure([&] {
    const std::string description = Describe(code, language, library, inserts);
    // Written before the error information is set, so a failure while widening the text does not
    // cost the record.
    WriteLog(log, kErrorLevel, [&] { return CLogEntry::Error(code, description); });
    com::SetErrorDescription(Widen(description));
  });
  return code;
}

const std::string& GetFrameworkMessageDllPath() {
  // The search runs at the first call and its result is kept for the life of the module, so a
  // library installed later is not noticed. Initialisation is thread-safe, and if it throws, the
  // next call tries again.
  static const std::string path = FindSiblingDll("kw_framework_libps.dll");
  return path;
}

const std::string& GetComponentMessageDllPath() {
  static const std::string path = FindSiblingDll("kw_radiokit_lib.dll");
  return path;
}

const std::string& GetUtilityDllPath() {
  static const std::string path = FindSiblingDll("kw_utility_lib.dll");
  return path;
}

HRESULT ReportFrameworkError(IDLogInterface* log, HRESULT code, const Inserts& inserts) noexcept {
  return Report(GetFrameworkMessageDllPath, log, code, inserts);
}

HRESULT ReportFrameworkErrorNoLog(HRESULT code, const Inserts& inserts) noexcept {
  return ReportFrameworkError(nullptr, code, inserts);
}

HRESULT ReportComponentError(IDLogInterface* log, HRESULT code, const Inserts& inserts) noexcept {
  return Report(GetComponentMessageDllPath, log, code, inserts);
}

// For callers without a log: sets the error information alone, with the texts of the component
// library.
HRESULT ReportError(HRESULT code, const Inserts& inserts) noexcept {
  return ReportComponentError(nullptr, code, inserts);
}

HRESULT ReportUtilityError(IDLogInterface* log, HRESULT code, const Inserts& inserts) noexcept {
  return Report(GetUtilityDllPath, log, code, inserts);
}

HRESULT Xev::Communication::ReportStreamError(IDLogInterface* log, HRESULT code,
                                              const Inserts& inserts) noexcept {
  // Unlike the cached paths above, this one is searched for at every report.
  return Report([] { return FindSiblingDll("xevcommunicationstreamapi_msg.dll"); }, log, code, inserts);
}
