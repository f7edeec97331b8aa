#pragma once

// The Windows side of the library's errors: their texts, and their way to the host.

#include "com/handles.h"
#include "helpers/exception.h"
#include "kw_radiokit_impl/core/log.h"

namespace Xev::ServerApi {

// The library's message-text file, mapped as data; null when it cannot be found.
com::UniqueModule LoadMessageDll();

}  // namespace Xev::ServerApi

// The origin text becomes the source of the thread's error information.
void SetErrorInfoFromServerApiException(const Xev::ServerApi::CException& exception);

// Writes the error record, sets the error information and gives the exception's code.
HRESULT ReportServerApiException(IDLogInterface* log, const Xev::ServerApi::CException& exception);
