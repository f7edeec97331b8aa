#pragma once

#include "portable/error_code.h"

namespace channelscan {

KW_ERROR(
    kBadArgument, 0x84050800,
    "Channel scan: a list or a channel is missing or unusable, an index lies outside the list, or the host "
    "has no product information service.");
KW_ERROR(kScanFailed, 0x84050801, "Channel scan: stopped at system %1!d!, band %2!d!, channel %3!d!. %4");
KW_ERROR(kGsmStopFailed, 0x84050802, "Channel scan: the GSM RF could not be stopped: %1");
KW_ERROR(kGsmRssiFailed, 0x84050803, "Channel scan: the GSM signal strength could not be read: %1");
KW_ERROR(kGsmStartFailed, 0x84050804, "Channel scan: GSM reception could not be started: %1");
KW_ERROR(kWcdmaStopFailed, 0x84050805, "Channel scan: the WCDMA RF could not be stopped: %1");
KW_ERROR(kWcdmaStartFailed, 0x84050806, "Channel scan: WCDMA reception could not be started: %1");
KW_ERROR(kWcdmaPowerFailed, 0x84050807, "Channel scan: the WCDMA power could not be measured: %1");
KW_ERROR(kModeSwitchFailed, 0x84050808, "Channel scan: the phone could not be switched to %1.");

}  // namespace channelscan
