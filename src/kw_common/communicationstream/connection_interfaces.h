#pragma once

// What the host's stream connection may answer. Each selects the connectivity product's transport.

#include "com/host_interface.h"

struct IStreamConnectionProvider : IDispatch {
  KW_UNUSED_SLOT(7)
  KW_UNUSED_SLOT(8)
  STDMETHOD(GetRegistrationObject)(IUnknown** object) = 0;
};
KW_INTERFACE_ID(IStreamConnectionProvider, 0x7A451F58, 0x1992, 0x481A, 0x97, 0xD1, 0x30, 0x1D, 0x5C, 0xF5,
                0xF3, 0xCD)

struct IReservedStreamConnection : IUnknown {};
KW_INTERFACE_ID(IReservedStreamConnection, 0x9D043A81, 0x4467, 0x4DFB, 0xB3, 0xDF, 0x6F, 0x98, 0xC9, 0x85,
                0xE9, 0xF0)
