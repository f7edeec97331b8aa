#pragma once

#include "kw_radiokit_impl/feature_gsmtxopenloopcalibration/openloopobjects.h"

namespace gsmtxopenloopcalibration {

FrameWriter SweepRequest(const CGsmTxOpenLoopCalibrationParameters& parameters);
com::Ptr<CGsmTxOpenLoopCalibrationResponse> ReadSweep(const Reply& reply);

FrameWriter TableWriteRequest(const CGsmTxOpenLoopCalibrationResults& table);
FrameWriter TableReadRequest(long band);
com::Ptr<CGsmTxOpenLoopCalibrationResultsCollection> ReadTables(const Reply& reply);

FrameWriter ReductionsWriteRequest(long band, const PerCase<Reduction>& reductions);
FrameWriter ReductionsReadRequest(long band);
// The reply does not name the band.
com::Ptr<CGsmTxOpenLoopMultiSlotReductionValues> ReadReductions(const Reply& reply, long band);

}  // namespace gsmtxopenloopcalibration
