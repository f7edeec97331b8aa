#pragma once

#include "portable/error_code.h"

namespace Xev::Communication {

// What the stream and the raw messages return for success. Callers rely on it not being S_OK.
constexpr int32_t kStreamOk = 0x04000000;

KW_ERROR_TITLE(0x84000000, "Communication stream");

KW_ERROR(kUnknownOption, 0x8400A001, "The stream has no such option.");
KW_ERROR(kNullPointer, 0x8400A002, "A required pointer is null.");
KW_ERROR(kNotAHeaderByte, 0x8400A003, "The index lies beyond the header of the message.");
KW_ERROR(kTransportNotLoaded, 0x8400A005, "The transport library cannot be loaded.");
KW_ERROR(kTransportExportMissing, 0x8400A006, "The transport library lacks the function %1.");
KW_ERROR(kTransportKeyMissing, 0x8400A007,
         "The communication API is not installed: the registry key %1 cannot be opened.");
KW_ERROR(kTransportValueMissing, 0x8400A008,
         "The registry value %1 of the communication API cannot be read.");
KW_ERROR(kTransportVersionUnreadable, 0x8400A009,
         "The transport library has no readable version information.");
KW_ERROR(kTransportTooOld, 0x8400A00A, "The transport library is too old. Version 4 or later is needed.");
KW_ERROR(kReplyMismatch, 0x8400A00C,
         "The message received does not answer the request: its resource or transaction id differs.");
KW_ERROR(kNoReceiveBuffer, 0x8400A00D, "The receive buffer cannot be allocated: %1 (error %2!u!).");
KW_ERROR(
    kInstallFolderMissing, 0x8400A00E,
    "The connectivity product is not installed: error %1!u! in reading InstPath from the registry key %2.");

}  // namespace Xev::Communication
