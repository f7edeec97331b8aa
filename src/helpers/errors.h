#pragma once

#include "helpers/not_authenticated_error.h"
#include "portable/error_code.h"

namespace Xev::ServerApi {

KW_ERROR_TITLE(0x84030000, "ISI message error");

// Accessors
KW_ERROR(kListEmpty, 0x84030001, "%1: element %2!u! was asked for, but the list is empty.");
KW_ERROR(kIndexOutOfRange, 0x84030002, "%1: element %2!u! was asked for, but the last one is %3!u!.");
KW_ERROR(kFieldAbsent, 0x84030003, "%1: a required field has no value.");

// Decoding
KW_ERROR(kNotDecodable, 0x84030005, "This class cannot be decoded.");
KW_ERROR(kCountTooLarge, 0x84030008, "The count %1!u! exceeds the maximum of %2!u!.");
KW_ERROR(kFrameTooShort, 0x8403000B, "%1: the frame is shorter than its header of %2!u! bytes.");
KW_ERROR(kWrongResource, 0x8403000C, "%1: expected resource 0x%2!02x!, received 0x%3!02x!.");
KW_ERROR(kWrongFrameLength, 0x8403000D, "%1: the length field should be %2!u!, but is %3!u!.");
KW_ERROR(kUnexpectedSubBlock, 0x8403000F, "%1: unexpected sub-block id 0x%2!02x!.");
KW_ERROR(kNothingToPeek, 0x84030010, "%1: the data ends where another sub-block should begin.");
KW_ERROR(kBadSubBlockEnd, 0x84030012, "%1: the sub-block's contents do not match its length.");
KW_ERROR(kWrongMessageId, 0x84030013, "%1: expected message id 0x%2!02x!, received 0x%3!02x!.");
KW_ERROR(kWrongSubMessageId, 0x84030014, "%1: expected sub-message id 0x%2!02x!, received 0x%3!02x!.");
KW_ERROR(kLengthBeyondData, 0x84030015, "%1: the sub-block claims %2!u! bytes, but only %3!u! are there.");
KW_ERROR(kEndOfData, 0x84030016, "%1: the data ends before the last field.");

// Encoding
KW_ERROR(kNotBcd, 0x8403001A, "The character '%1' (code %2!u!) is not a BCD digit.");
KW_ERROR(kCharacterTooWide, 0x8403001B, "The character '%1' (code %2!u!) does not fit the encoding.");
KW_ERROR(kUnsupported, 0x8403001C, "%1: %2 are not supported.");
KW_ERROR(kPatchOutsideData, 0x8403001D, "%1: a field to be filled in lies outside the data.");
KW_ERROR(kPatchDoesNotFit, 0x8403001E, "%1: a count or length does not fit its field.");
KW_ERROR(kMessageTooLong, 0x8403001F, "%1: the message is too long for a frame.");
KW_ERROR(kSubBlockUnaligned, 0x84030020, "%1: the sub-block's size is not a multiple of four.");
KW_ERROR(kSubBlockTooLong, 0x84030021, "%1: the sub-block is too long for its length field.");
KW_ERROR(kSignedOutOfRange, 0x84030023, "%1: %2!d! does not fit a signed field of %3!u! bits.");
KW_ERROR(kUnsignedOutOfRange, 0x84030024, "%1: %2!u! does not fit an unsigned field of %3!u! bits.");

// Versions
KW_ERROR(kVersionOutOfRange, 0x8403002A, "%1: the class is not valid in ISI version %2!u!.%3!u!.");

// A server's refusals
KW_ERROR(kServiceNotIdentified, 0x8403002C,
         "Server 0x%1!02x! does not know message 0x%2!02x! (sub-message 0x%3!02x!).");
KW_ERROR(kEntityNotReachable, 0x8403002D,
         "Server 0x%1!02x! cannot be reached; message 0x%2!02x! was not delivered.");

}  // namespace Xev::ServerApi
