/*
 * Declares the two COM interfaces through which records reach the host. IKwDiagnosticLogWrite adds
 * no methods and serves as the type in which the writer is handed over; the log queries it for
 * IDiagnosticLogWriter, which does the writing.
 */
#pragma once

// The host's diagnostic log.

#include <cstdint>

#include "com/host_interface.h"

struct IKwDiagnosticLogWrite : IUnknown {};
KW_INTERFACE_ID(IKwDiagnosticLogWrite, 0x532A2FC5, 0xE225, 0x489F, 0x97, 0xB3, 0x74, 0x84, 0x9E, 0x15, 0x73,
                0x3B)

struct IDiagnosticLogWriter : IDispatch {
  // Calls go through the vtable, so the order and signatures of these methods are a binary
  // contract with the host.
  STDMETHOD(WriteText)(long level, long identifier, const char* source, const char* text) = 0;
  STDMETHOD(WriteError)(long level, long identifier, const char* source, HRESULT code, const char* text) = 0;
  STDMETHOD(WriteTrace)
  (long level, long identifier, const char* source, long leaving, const char* function) = 0;
  STDMETHOD(WriteValues)
  (long level, long identifier, const char* source, long value1, long value2, const char* text) = 0;
  // `bytes` is borrowed for the call and holds `count` bytes; `direction` is a
  // CLogEntry::Direction.
  STDMETHOD(WriteData)
  (long level, long identifier, const char* source, long direction, const uint8_t* bytes, long count,
   const char* text) = 0;
};
KW_INTERFACE_ID(IDiagnosticLogWriter, 0xF209C33E, 0xEDC0, 0x4C9B, 0xA1, 0xA2, 0x5F, 0xE6, 0xE0, 0xD2, 0x3E,
                0xC5)
