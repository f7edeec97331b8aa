#pragma once

// Configuration items to and from the wire.

#include "kw_radiokit_impl/feature_dspconfigurationaccess/dspconfiguration.h"

namespace dspconfiguration {

// Which one a phone speaks follows from its ISI version.
enum class ItemFormat { kBasic, kExtended };

// Whether a method transfers one item or a set of them.
enum class Transfer { kSingle, kSet };

// Each of these fails for a kind that it does not know or cannot transfer.
Kind KindOf(long configurationId);
uint16_t WireIdOf(Kind kind, ItemFormat format);
void EncodeItem(CDspConfiguration& item, ItemFormat format, Transfer transfer, FrameWriter& request);
// The reply says which kind the item is, whatever was asked for.
com::Ptr<CDspConfiguration> DecodeItem(Reply& reply, ItemFormat format, Transfer transfer);

}  // namespace dspconfiguration
