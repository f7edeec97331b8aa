/*
 * Builds the request frames of the open-loop calibration and decodes the replies; sending them is
 * left to the caller. The sweep has its own request and result blocks, while the table and the
 * multislot reductions are stored blocks of a band, written whole or asked for by id. Writer and
 * reader of a stored block go through the same fields in the same order, so a change to one needs
 * the same change in the other.
 */
#include "kw_radiokit_impl/feature_gsmtxopenloopcalibration/openloopmessages.h"

#include "kw_radiokit_impl/feature_gsmtxopenloopcalibration/multislotaccess.h"

namespace gsmtxopenloopcalibration {
namespace {

// A sub-block of a band's stored values.
struct StoredBlock {
  uint16_t id;
  size_t size;
};

constexpr uint16_t kSweepBlock = 0x0056;
constexpr uint16_t kSweepResultBlock = 0x0057;
// 84 is 4 for the band mask, 2 for the low limit, 2 x 18 x 2 for the lists, 2 for the last field
// and 4 for the sub-block's id and length. 28 is 6 x 4 plus the same 4.
constexpr StoredBlock kTableBlock{0x0058, 84};
constexpr StoredBlock kReductionsBlock{0x005D, 28};

constexpr int kLevelsInPhone = 18;

long BitIndexToGsmBand(uint32_t mask) { return kGsmBands.BandOf(mask, kGsmBands.first); }

std::vector<long> ReadList(FrameReader& fields, int count) {
  std::vector<long> list;
  for (int i = 0; i < count; ++i) list.push_back(fields.S16());
  return list;
}

// Cut, or filled with zeros.
std::vector<long> ForAllLevels(std::vector<long> list) {
  list.resize(kLevelsInPhone);
  return list;
}

// Phones expect no fill after the id.
FrameWriter ReadRequest(long band, StoredBlock wanted) {
  auto request = GsmBandRequest(kBandReadReq, band, 1);
  request.U16(wanted.id);
  return request;
}

// Peeking leaves the block in place, so both branches have to consume it or the walk would not
// move on. decode runs once for each match, and not at all if none comes.
void ForEachBlock(const Reply& reply, StoredBlock wanted, const auto& decode) {
  for (ResultWalk walk(reply); walk.More();) {
    if (walk.PeekSubBlockId() == wanted.id) {
      decode(walk.NextSubBlock(wanted.size));
    } else {
      walk.NextSubBlock();
    }
  }
}

}  // namespace

FrameWriter SweepRequest(const CGsmTxOpenLoopCalibrationParameters& p) {
  // An empty list is sent as one control value of 0, so the count is never 0.
  const auto steps = p.ControlValues.empty() ? std::vector<long>{0} : p.ControlValues;
  auto request = TuningRequest(1);
  request.SubBlock(kSweepBlock, [&] {
    request.U32(GsmBandNumberToMask(p.Band)).U16(p.RequestField1).U16(p.RequestField2).U16(p.RequestField3);
    request.Count16(steps.size()).EachU16(steps);
  });
  return request;
}

// A sub-block ends with its last value: neither its length field nor any fill counts.
com::Ptr<CGsmTxOpenLoopCalibrationResponse> ReadSweep(const Reply& reply) {
  auto response = com::Make<CGsmTxOpenLoopCalibrationResponse>();
  for (ResultWalk walk(reply); walk.More();) {
    // Unlike in ForEachBlock, a foreign id is a failure here and is not skipped. If several result
    // blocks come, the values of the last one stay.
    ThrowIfFalse(walk.U16() == kSweepResultBlock, E_FAIL);
    response->Band = BitIndexToGsmBand(walk.Skip(2).U32());
    response->ReplyField1 = walk.S16();
    response->ReplyField2 = walk.S16();
    response->ReplyField3 = walk.S16();
    response->ReplyField4 = walk.S16();
    response->ReplyField5 = walk.S16();
    response->ReplyField6 = walk.S16();
    response->ControlValues = ReadList(walk, walk.S16());
  }
  return response;
}

FrameWriter TableWriteRequest(const CGsmTxOpenLoopCalibrationResults& table) {
  auto request = GsmBandRequest(kBandWriteReq, table.Band, 1);
  request.SubBlock(kTableBlock.id, [&] {
    request.U32(GsmBandNumberToMask(table.Band)).U16(table.LowLimitControlValue);
    // Fixes the block's length: a table of 15 levels goes out with three zeros after each list.
    request.EachU16(ForAllLevels(table.ControlValues)).EachU16(ForAllLevels(table.OffsetControlValues));
    request.U16(table.ReplyField2);
  });
  return request;
}

FrameWriter TableReadRequest(long band) { return ReadRequest(band, kTableBlock); }

com::Ptr<CGsmTxOpenLoopCalibrationResultsCollection> ReadTables(const Reply& reply) {
  auto tables = com::Make<CGsmTxOpenLoopCalibrationResultsCollection>();
  ForEachBlock(reply, kTableBlock, [&](SubBlock block) {
    const auto table = com::Make<CGsmTxOpenLoopCalibrationResults>();
    table->Band = BitIndexToGsmBand(block.U32());
    table->LowLimitControlValue = block.S16();
    table->ControlValues = ReadList(block, kLevelsInPhone);
    table->OffsetControlValues = ReadList(block, kLevelsInPhone);
    table->ReplyField2 = block.S16();
    ThrowIfFailed(tables->AddResult(table.Get()));
  });
  return tables;
}

FrameWriter ReductionsWriteRequest(long band, const PerCase<Reduction>& reductions) {
  auto request = GsmBandRequest(kBandWriteReq, band, 1);
  request.SubBlock(kReductionsBlock.id, [&] {
    for (const auto& [level, controlValue] : reductions) request.U16(level).U16(controlValue);
  });
  return request;
}

FrameWriter ReductionsReadRequest(long band) { return ReadRequest(band, kReductionsBlock); }

// Without a reductions block in the reply, the caller gets a new object with just the band set.
com::Ptr<CGsmTxOpenLoopMultiSlotReductionValues> ReadReductions(const Reply& reply, long band) {
  auto values = com::Make<CGsmTxOpenLoopMultiSlotReductionValues>();
  values->Band = band;
  ForEachBlock(reply, kReductionsBlock, [&](SubBlock block) {
    PerCase<Reduction> reductions;
    for (auto& [level, controlValue] : reductions) {
      level = block.S16();
      controlValue = block.S16();
    }
    // The interface is named because deduction would give the class, for which kHasControlValues
    // is false, and the control values would land in the powers.
    Store<IGsmTxOpenLoopMultiSlotReductionValues2>(reductions, *values);
  });
  return values;
}

}  // namespace gsmtxopenloopcalibration
