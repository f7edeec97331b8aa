#pragma once

// A frame in words, for the inserts of an error text.

#include <string>

#include "portable/bytes.h"
#include "portable/message_interface.h"

// "00,00,10,ec": at most 100 bytes, then "|Truncated|".
std::string FormatHexDump(ByteView bytes);

// The name of the server that the frame's resource byte stands for; empty when it has none.
std::string GetIsiServerName(ByteView frame);
std::string GetIsiServerName(Xev::Communication::CMessageInterface& message);
