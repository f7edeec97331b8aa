#pragma once

#include "portable/error_code.h"

namespace packetdata {

// A refused attach, with a cause from the network
KW_ERROR(kSubscriberUnknown, 0x84050900,
         "Attach: the %1 reports cause 2, subscriber unknown. Request: %2 Reply: %3");
KW_ERROR(kIllegalSubscriber, 0x84050901,
         "Attach: the %1 reports cause 3, illegal subscriber. Request: %2 Reply: %3");
KW_ERROR(kIllegalEquipment, 0x84050902,
         "Attach: the %1 reports cause 6, illegal equipment. Request: %2 Reply: %3");
KW_ERROR(kPacketServiceBarred, 0x84050903,
         "Attach: the %1 reports cause 7, packet service not allowed. Request: %2 Reply: %3");
KW_ERROR(kAllServicesBarred, 0x84050904,
         "Attach: the %1 reports cause 8, no service allowed. Request: %2 Reply: %3");
KW_ERROR(kIdentityUnknown, 0x84050905,
         "Attach: the %1 reports cause 9, identity not known to the network. Request: %2 Reply: %3");
KW_ERROR(kImplicitlyDetached, 0x84050906,
         "Attach: the %1 reports cause 10, implicitly detached. Request: %2 Reply: %3");
KW_ERROR(kNetworkBarred, 0x84050907,
         "Attach: the %1 reports cause 11, network not allowed. Request: %2 Reply: %3");
KW_ERROR(kAreaBarred, 0x84050908,
         "Attach: the %1 reports cause 12, location area not allowed. Request: %2 Reply: %3");
KW_ERROR(kRoamingBarred, 0x84050909,
         "Attach: the %1 reports cause 13, roaming not allowed here. Request: %2 Reply: %3");
KW_ERROR(kPacketServiceBarredHere, 0x8405090A,
         "Attach: the %1 reports cause 14, no packet service in this network. Request: %2 Reply: %3");
KW_ERROR(kSwitchUnreachable, 0x8405090B,
         "Attach: the %1 reports cause 16, switching centre not reachable. Request: %2 Reply: %3");
KW_ERROR(kNetworkFailure, 0x8405090C,
         "Attach: the %1 reports cause 17, network failure. Request: %2 Reply: %3");
KW_ERROR(kCongestion, 0x8405090D, "Attach: the %1 reports cause 22, congestion. Request: %2 Reply: %3");
KW_ERROR(kProtocolError, 0x8405090E,
         "Attach: the %1 reports cause 111, protocol error. Request: %2 Reply: %3");

// A refused attach, with a cause of the phone's own
KW_ERROR(kCause162, 0x84050919, "Attach: the %1 refused with cause 162. Request: %2 Reply: %3");
KW_ERROR(kCause249, 0x8405090F, "Attach: the %1 refused with cause 249. Request: %2 Reply: %3");
KW_ERROR(kCause250, 0x84050910, "Attach: the %1 refused with cause 250. Request: %2 Reply: %3");
KW_ERROR(kCause251, 0x84050911, "Attach: the %1 refused with cause 251. Request: %2 Reply: %3");
KW_ERROR(kCause252, 0x84050912, "Attach: the %1 refused with cause 252. Request: %2 Reply: %3");
KW_ERROR(kCause253, 0x84050913, "Attach: the %1 refused with cause 253. Request: %2 Reply: %3");
KW_ERROR(kCause254, 0x84050914, "Attach: the %1 refused with cause 254. Request: %2 Reply: %3");
KW_ERROR(kCause255, 0x84050915, "Attach: the %1 refused with cause 255. Request: %2 Reply: %3");
KW_ERROR(kOtherCause, 0x84050916,
         "Attach: the %1 refused; byte 11 of the reply is the cause. Request: %2 Reply: %3");

KW_ERROR(kDetachRefused, 0x84050917, "Detach: the %1 refused. Request: %2 Reply: %3");
KW_ERROR(kUnexpectedDetachResult, 0x84050918,
         "Detach: the %1 accepted, but its result in byte 11 is not 1. Request: %2 Reply: %3");

}  // namespace packetdata
