#pragma once

// Every run is one tuning request with a sub-block for each item of its input.

#include "kw_radiokit_impl/feature_powersequence/sequenceobjects.h"

namespace powersequence {

// Each fails for a null or empty collection, and for a null item.
FrameWriter BurstRequest(IPowerSequenceBurstParams* bursts);
FrameWriter CalibrationRequest(IPowerSequenceMeasurements* measurements);
FrameWriter PaCompressionRequest(IPowerSequencePaCompressionParams* steps);
// Sorts the measurements into `bands`, which is empty, and sends a sub-block a band.
FrameWriter BandResponseRequest(IPowerSequenceMeasurements* measurements,
                                CPowerSequenceBandResponseCalResults& bands);

// Id and status are left to ReadResults: some runs hand out their collection before these are judged.
constexpr ReplyRules kReplyRules{.checkAuthentication = true,
                                 .shortIsSuccess = true,
                                 .tooShort = kRunFailed,
                                 .inserts = ReplyInserts::kReplyTwice};

// Each appends to `results`. What was read before a failure stays there.
void ReadResults(const Reply& reply, CPowerSequenceMeasurements& results);
void ReadResults(const Reply& reply, CPowerSequenceCalibrationResults& results);
void ReadResults(const Reply& reply, CPowerSequenceBandResponseCalResults& results);
void ReadResults(const Reply& reply, CPowerSequenceKetro2BandResponseCalResults& results);
void ReadResults(const Reply& reply, CPowerSequencePaCompressionResults& results);

}  // namespace powersequence
