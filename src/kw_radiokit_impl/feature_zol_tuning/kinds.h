#pragma once

// What requests and responses have in common: the numbers by which hosts know their kinds, and the way
// their accessors fail.

#include "kw_common/feature.h"
#include "kw_radiokit_impl/feature_zol_tuning/errors.h"

namespace zol_tuning {

enum class ZolRequestKind : long {
  kRawBytes = 0,
  kGsmRxCalibration = 1,
  kGsmTxSequence = 2,
  kGsmRxSync = 3,
  kUnused = 4,  // can be made, but not sent
  kWcdmaRxCalibration = 5,
  kWcdmaTxTuning = 6,
  kPmmStore = 7,
  kWcdmaTxControl = 8,
  kWcdmaRxCalibration2 = 9,
  kPmmGsmTxPower = 10,
  kPmmEdgeTxPower = 11,
  kPmmWcdmaPowerDetector = 12,
  kPmmWcdmaTxBandResponse = 13,
  kAfcMeasureAndAdjust = 14,
  kAfcTuning = 15,
  kWcdmaRxDiversityDelay = 16,
  kWcdmaTxPower = 17,
  kPmmGsmPowerTarget = 18,
  kPmmEdgePowerTarget = 19,
  kPmmTxPa = 20,
  kPmmTxIq = 21,
  kPmmWcdmaTxDetResponse = 22,
  kPmmWcdmaTxPower = 23,
  kPmmWcdmaBandResponse = 24,
  kPmmWcdmaBias = 25,
  kPmmWcdmaTxDcOffset = 26,
  kPmmGsmMultislotReduction = 27,
  kPmmEdgeMultislotReduction = 28,
  kPmmWcdmaTxAgcTuning = 29,
  kPmmGsmTxPaCompression = 30,
  kWcdmaIqImbalance = 31,
  kPmmWcdmaTxBandResponse2 = 32,
  kEutranTxPower = 33,
  kPmmEutranTxPower = 34,
  kPmmEutranPowerDetector = 35,
  kEutranTxControl = 36,
  kPmmEutranTxBandResponse = 37,
  kEutranRxSequence = 38,
  kWcdmaTxBandfilter = 39,
  kWcdmaRxExtendedSequence = 40,
  kRficSelfCalibration = 41,
  kSystemInit = 42,
  kLast = kSystemInit,
};

enum class ZolResponseKind : long {
  kUnknown = -1,
  kGsmRxCalibration = 1,
  kGsmTxSequence = 2,
  kGsmRxSync = 3,
  kWcdmaRxCalibration = 5,
  kWcdmaTxTuning = 6,
  kWcdmaTxControl = 7,
  kWcdmaRxCalibration2 = 8,
  kPmmValues = 9,
  kAfcMeasureAndAdjust = 10,
  kAfcTuning = 11,
  kWcdmaRxDiversityDelay = 12,
  kWcdmaTxPower = 13,
  kWcdmaIqImbalance = 14,
  kEutranTxPower = 15,
  kEutranTxControl = 16,
  kEutranRxSequence = 17,
  kGsmTxSequenceParameters = 18,
  kWcdmaTxBandfilter = 19,
  kWcdmaRxExtendedSequence = 20,
  kRficSelfCalibration = 21,
  kSystemInit = 22,
};

using Req = ZolRequestKind;
using Resp = ZolResponseKind;

constexpr PropertyRules kPropertyRules{
    .nullPointer = Reported(kNullArgument), .outOfRange = Reported(kOutOfRange), .emptyArrayIsNull = true};

// The kind, as the interface that is common to all kinds gives it.
template <class Kind>
HRESULT GetKind(Kind actual, long* kind) noexcept {
  return property::Get(PropertyRules{.nullPointer = Bare(kNullArgument)}, kind, static_cast<long>(actual));
}

template <class Kind>
HRESULT CheckKind(Kind actual, Kind expected) noexcept {
  return actual == expected ? S_OK : property::Refuse(Reported(kWrongKind));
}

// The kind, as the interface of one kind gives it: also when the check fails.
template <class Kind>
HRESULT GetCheckedKind(Kind actual, Kind expected, long* kind) noexcept {
  const HRESULT result = property::Get(kPropertyRules, kind, static_cast<long>(actual));
  return FAILED(result) ? result : CheckKind(actual, expected);
}

// The position of an index that counts from 1; negative when there is none.
constexpr long PositionOf(long indexFromOne) { return indexFromOne < 1 ? -1 : indexFromOne - 1; }

}  // namespace zol_tuning
