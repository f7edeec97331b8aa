#pragma once

// The host application's framework, as far as this library calls it.

#include "com/host_interface.h"
#include "kw_common/communicationstream/connection_interfaces.h"
#include "kw_radiokit_impl/core/log_interfaces.h"

struct ISubsystemAccess : IUnknown {
  // Gives the interface that was asked for, not just the service's IUnknown.
  STDMETHOD(GetService)(REFIID service, IUnknown** result) = 0;
};

// Implemented by every object that the host binds.
struct ISetSubsystemAccess : IUnknown {
  STDMETHOD(SetSubsystemAccess)(ISubsystemAccess* subsystem) = 0;
};
KW_INTERFACE_ID(ISetSubsystemAccess, 0x6D2BF3D8, 0x69FE, 0x4964, 0xA7, 0x2F, 0x00, 0xD4, 0xA4, 0x04, 0x43,
                0xE8)

struct IProductConfigurationService : IDispatch {
  KW_UNUSED_SLOT(7)
  STDMETHOD(GetDiagnosticLog)(IUnknown** log) = 0;
};
KW_INTERFACE_ID(IProductConfigurationService, 0xAD29F186, 0x89AF, 0x4DDE, 0xAB, 0x6E, 0x9D, 0x89, 0xF9, 0xBD,
                0x95, 0x6F)

// Settings by key. Each is read with the method of its type.
struct IConfigurationNode : IDispatch {
  STDMETHOD(GetText)(BSTR key, BSTR* value) = 0;
  STDMETHOD(GetInteger)(BSTR key, long* value) = 0;
  STDMETHOD(GetReal)(BSTR key, double* value) = 0;
  STDMETHOD(GetBoolean)(BSTR key, VARIANT_BOOL* value) = 0;
};

struct IProductConfiguration : IDispatch {
  KW_UNUSED_SLOT(7)
  KW_UNUSED_SLOT(8)
  KW_UNUSED_SLOT(9)
  STDMETHOD(GetRootNode)(IConfigurationNode** node) = 0;
};

struct IConfiguredProduct : IDispatch {
  STDMETHOD(GetConfiguration)(IProductConfiguration** configuration) = 0;
};

// Answered by the configuration service; the first step on the way to the settings.
struct IProductConfigurationAccess : IDispatch {
  KW_UNUSED_SLOT(7)
  KW_UNUSED_SLOT(8)
  STDMETHOD(GetProduct)(IConfiguredProduct** product) = 0;
};
KW_INTERFACE_ID(IProductConfigurationAccess, 0xC369C21B, 0x0A58, 0x43F4, 0x9E, 0x4F, 0xB2, 0x69, 0xF7, 0xAC,
                0xBB, 0x24)

struct IConnectionProvider : IDispatch {
  STDMETHOD(GetConnection)(IUnknown** connection) = 0;
};
KW_INTERFACE_ID(IConnectionProvider, 0x431D05C1, 0x3DA3, 0x4252, 0xAD, 0xC4, 0x2F, 0x1A, 0x33, 0x45, 0xAD,
                0x62)

struct IConnectionStreamAccess : IDispatch {
  STDMETHOD(GetStreamConnection)(IUnknown** streamConnection) = 0;
};
KW_INTERFACE_ID(IConnectionStreamAccess, 0xDB28F506, 0x36DB, 0x4998, 0x9C, 0xB8, 0x06, 0xE7, 0xC4, 0x5C, 0xBA,
                0x44)

// The events of the connection. None has arguments.
struct _IConnectionEvents : IDispatch {
  enum : DISPID { kEvent2 = 2, kConnectionInitialized = 3, kEvent4 = 4 };
};
KW_INTERFACE_ID(_IConnectionEvents, 0x5CC7C922, 0xF7E0, 0x4744, 0x89, 0x4B, 0xB0, 0x8F, 0x70, 0x2D, 0xF8,
                0x27)

struct IPhoneMode : IDispatch {
  enum : long { kGsm = 1, kWcdma = 3 };

  KW_UNUSED_SLOT(7)
  KW_UNUSED_SLOT(8)
  KW_UNUSED_SLOT(9)
  KW_UNUSED_SLOT(10)
  KW_UNUSED_SLOT(11)
  STDMETHOD(SwitchRadioMode)(long mode, long argument) = 0;
  STDMETHOD(GetRadioMode)(long* mode) = 0;
  KW_UNUSED_SLOT(14)
  KW_UNUSED_SLOT(15)
  KW_UNUSED_SLOT(16)
  KW_UNUSED_SLOT(17)
  // Its meaning is the host's; we only hand it back.
  STDMETHOD(GetSwitchArgument)(long* argument) = 0;
};

struct IProductInformation : IDispatch {
  STDMETHOD(GetPhoneMode)(IPhoneMode** phoneMode) = 0;
  KW_UNUSED_SLOT(8)
  KW_UNUSED_SLOT(9)
  // Gives an IIndicationSubscription.
  STDMETHOD(CreateIndicationSubscription)(IUnknown** subscription) = 0;
  KW_UNUSED_SLOT(11)
  STDMETHOD(GetProductDetection)(IUnknown** detection) = 0;
};
KW_INTERFACE_ID(IProductInformation, 0x903D478B, 0x71E6, 0x4474, 0x97, 0xAF, 0xBB, 0xA1, 0xB7, 0x51, 0xF0,
                0xD8)

struct IIndicationSubscription : IDispatch {
  STDMETHOD(Stop)() = 0;
  STDMETHOD(Start)(long selection) = 0;
};

// The events of a subscription.
struct _IIndicationEvents : IDispatch {
  enum : DISPID { kIndication = 1 };  // (VARIANT message, long kind)
};
KW_INTERFACE_ID(_IIndicationEvents, 0x946B380B, 0x256C, 0x40EC, 0xA5, 0x92, 0x75, 0x57, 0xC7, 0xE5, 0x9C,
                0x95)

struct IProductDetectionEvents2 : IUnknown {
  STDMETHOD(OnDetectionEvent1)(VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL, long, long) = 0;
  STDMETHOD(OnDetectionEvent2)(VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL, long, long) = 0;
};
KW_INTERFACE_ID(IProductDetectionEvents2, 0x19AEA2A5, 0xD09F, 0x4391, 0x83, 0x05, 0xAA, 0x4E, 0x3F, 0xF9,
                0x1F, 0xCB)

struct IProductDetection : IUnknown {
  STDMETHOD(Advise)(IProductDetectionEvents2* sink, long flags, DWORD* cookie) = 0;
  STDMETHOD(Unadvise)(DWORD cookie) = 0;
};
KW_INTERFACE_ID(IProductDetection, 0x1C86C35D, 0x35BA, 0x428B, 0x81, 0xF6, 0x5F, 0x9F, 0x94, 0x9F, 0x65, 0x66)
