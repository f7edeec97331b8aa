/*
 * Pairs each code of the error model and of the feature framework with its text. The codes share
 * the upper half 0x840E, under which the title is declared too: masking 0x840E0503 with 0xFFFF0000
 * gives 0x840E0000, the key by which the reporter looks up the heading. Since the top bit is set,
 * FAILED holds for every code here.
 */
#pragma once

// The codes of the error model and of the feature framework.

#include "portable/error_code.h"

KW_ERROR_TITLE(0x840E0000, "Feature framework");

KW_ERROR(kStandardException, 0x840E0001, "The operation failed with an unexpected exception.");
KW_ERROR(kInternalException, 0x840E0002, "The operation failed with an internal exception.");
KW_ERROR(kUnknownException, 0x840E0003,
         "The operation failed for an unknown reason, or a required list was never set.");
KW_ERROR(kNoSubsystemAccess, 0x840E0005,
         "The object is not bound to the host. Call SetSubsystemAccess before using it.");
KW_ERROR(kNoStreamAccess, 0x840E0006, "The phone connection does not offer communication streams.");
KW_ERROR(kChildNotBindable, 0x840E0007,
         "A new object cannot be bound to the host: it lacks ISetSubsystemAccess.");
// The next four separate the ways in which a value can fail to be a byte array.
KW_ERROR(kVariantEmpty, 0x840E03EB, "A byte array was expected, but the value is empty.");
KW_ERROR(kVariantNotArray, 0x840E03EC, "A byte array was expected, but the value is not an array.");
KW_ERROR(kVariantNotBytes, 0x840E03ED,
         "A byte array was expected, but the array has other elements or several dimensions.");
KW_ERROR(kVariantElementSize, 0x840E03EE, "The elements of the byte array are not one byte wide.");
// %1 is filled from the first insert; without one it becomes empty and the text ends after the
// colon.
KW_ERROR(kOutOfRangeException, 0x840E0503, "An index or a size is out of range: %1");
KW_ERROR(kLogicException, 0x840E0504, "The operation failed an internal check: %1");
