#pragma once

// Reporting a code describes it from its family's message-text library, makes that the thread's error
// information and writes an error record to the log, if there is one. Every reporter returns the code.

#include <windows.h>

#include <string>

#include "kw_radiokit_impl/core/log.h"
#include "portable/insert.h"

// Without a `library` path, only the system's texts can answer.
HRESULT FormatAndSetErrorInfo(HRESULT code, LANGID language, const char* library, const Inserts& inserts,
                              IDLogInterface* log) noexcept;

HRESULT ReportFrameworkError(IDLogInterface* log, HRESULT code, const Inserts& inserts = {}) noexcept;
HRESULT ReportFrameworkErrorNoLog(HRESULT code, const Inserts& inserts = {}) noexcept;
HRESULT ReportComponentError(IDLogInterface* log, HRESULT code, const Inserts& inserts = {}) noexcept;
HRESULT ReportError(HRESULT code, const Inserts& inserts = {}) noexcept;
HRESULT ReportUtilityError(IDLogInterface* log, HRESULT code, const Inserts& inserts = {}) noexcept;

namespace Xev::Communication {
HRESULT ReportStreamError(IDLogInterface* log, HRESULT code, const Inserts& inserts = {}) noexcept;
}

// Each is searched for once.
const std::string& GetFrameworkMessageDllPath();
const std::string& GetComponentMessageDllPath();
const std::string& GetUtilityDllPath();
