#pragma once

// The types of sequence step, and what their requests and replies have in common.

#include "kw_common/frames/rf_test_server_messages.h"
#include "kw_common/objects/properties.h"
#include "kw_common/rf/bands.h"

namespace rfchipsetapimessaging {

using SequenceStepType = long;
constexpr SequenceStepType kLastStepType = 36;
constexpr SequenceStepType kUnknownStepType = -1;

// How a band number stands in a 16-bit field: as its distance from the system's first number.
// These codes are no masks, and the second numbers of WCDMA bands mean nothing to the server.
struct BandCoding {
  enum Form {
    kWord,
    kLowByte,  // differs from a word only for a band outside the system
    kGsmCode,  // an unknown band is sent as 0; an unknown code is handed on as it is
  };

  constexpr uint16_t Encode(long band) const {
    if (form == kGsmCode && !kGsmBands.Contains(band)) return 0;
    const auto code = static_cast<uint16_t>(int64_t{band} - firstBand);
    return form == kLowByte ? code & 0xFF : code;
  }

  constexpr long Decode(uint16_t code) const {
    const long band = code + firstBand;
    return form == kGsmCode && !kGsmBands.Contains(band) ? code : band;
  }

  long firstBand;
  Form form;
};

constexpr long kFirstTdscdmaBand = 78;

constexpr BandCoding kNoBand{};
constexpr BandCoding kGsm{kGsmBands.first, BandCoding::kGsmCode};
constexpr BandCoding kTdscdmaWord{kFirstTdscdmaBand, BandCoding::kWord};
constexpr BandCoding kTdscdmaByte{kFirstTdscdmaBand, BandCoding::kLowByte};
constexpr BandCoding kWcdmaWord{kWcdmaBands.first, BandCoding::kWord};
constexpr BandCoding kWcdmaByte{kWcdmaBands.first, BandCoding::kLowByte};

// What follows the operation id and the status of a reply sub-block.
enum ReplyLayout {
  kNothingMore,
  kChannel,
  kChannelAfterByteId,  // the operation id is the low byte of its field alone
  kChannelAndValue,
  kChannelAndGsmRssi,
  kChannelAndTdscdmaRssi,
  kChannelAndCapture,
  kChannelAndCaptures,
  kList,
  kTwoValuesAndList,
};

struct StepKind {
  SequenceStepType type;
  uint16_t id;  // of the request sub-block
  BandCoding band;
  ReplyLayout reply;
};

// Types 17 and 18 can be created, but have neither an interface nor a sub-block.
// clang-format off
inline constexpr StepKind kGsmRxWait            { 0, 0x1005,         kGsm,         kChannelAndValue};
inline constexpr StepKind kGsmRxRssi            { 1, 0x1003,         kGsm,         kChannelAndGsmRssi};
inline constexpr StepKind kGsmTxPcl             { 2, 0x1009,         kGsm,         kChannel};
inline constexpr StepKind kGsmTxDac             { 3, 0x100B,         kGsm,         kChannelAfterByteId};
inline constexpr StepKind kRfStop               { 4, 0x1021,         kNoBand,      kNothingMore};
inline constexpr StepKind kTdscdmaRxWait        { 5, 0x1019,         kTdscdmaWord, kChannelAndValue};
inline constexpr StepKind kTdscdmaRxRssi        { 6, 0x1017,         kTdscdmaWord, kChannelAndTdscdmaRssi};
inline constexpr StepKind kTdscdmaTxDbm         { 7, 0x101D,         kTdscdmaByte, kChannel};
inline constexpr StepKind kTdscdmaTxDac         { 8, 0x101F,         kTdscdmaWord, kChannel};
inline constexpr StepKind kGsmRxGainCalib       { 9, 0x1086,         kGsm,         kList};
inline constexpr StepKind kGsmRxFreqComp        {10, 0x1088,         kGsm,         kList};
inline constexpr StepKind kTdscdmaRxGainCalib   {11, 0x1098,         kTdscdmaWord, kList};
inline constexpr StepKind kTdscdmaRxFreqComp    {12, 0x109A,         kTdscdmaWord, kList};
inline constexpr StepKind kGsmRxSnrMeas         {13, 0x108A,         kGsm,         kTwoValuesAndList};
inline constexpr StepKind kTdscdmaRxSnrMeas     {14, 0x109C,         kTdscdmaWord, kTwoValuesAndList};
inline constexpr StepKind kGsmRxSync            {15, 0x1082,         kGsm,         kList};
inline constexpr StepKind kTdscdmaRxSync        {16, 0x1094,         kTdscdmaWord, kList};
inline constexpr StepKind kZolRficRead          {19, kRficReadStep,  kNoBand,      kList};
inline constexpr StepKind kZolRficWrite         {20, kRficWriteStep, kNoBand,      kNothingMore};
inline constexpr StepKind kZolRfCalStore        {21, 0x1027,         kNoBand,      kNothingMore};
inline constexpr StepKind kZolRfCalLoad         {22, 0x1025,         kNoBand,      kNothingMore};
inline constexpr StepKind kWcdmaRxRssi          {23, 0x100D,         kWcdmaWord,   kChannelAndValue};
inline constexpr StepKind kWcdmaRxIq            {24, 0x1011,         kWcdmaWord,   kChannelAndCapture};
inline constexpr StepKind kWcdmaTxDbm           {25, 0x1013,         kWcdmaByte,   kChannel};
inline constexpr StepKind kWcdmaTxDac           {26, 0x1015,         kWcdmaByte,   kChannel};
inline constexpr StepKind kWcdmaRxWait          {27, 0x100F,         kWcdmaByte,   kChannelAndValue};
inline constexpr StepKind kWcdmaRxSync          {28, 0x10A0,         kWcdmaByte,   kList};
inline constexpr StepKind kWcdmaRxAfcCalib      {29, 0x10A2,         kWcdmaByte,   kList};
inline constexpr StepKind kWcdmaRxGainCalib     {30, 0x10A4,         kWcdmaWord,   kList};
inline constexpr StepKind kWcdmaRxFreqCompCalib {31, 0x10A6,         kWcdmaWord,   kList};
inline constexpr StepKind kWcdmaRxSnrMeas       {32, 0x10A8,         kWcdmaWord,   kTwoValuesAndList};
inline constexpr StepKind kRfAlign              {33, 0x102F,         kNoBand,      kList};
inline constexpr StepKind kZolGsmRxIq           {34, 0x1007,         kGsm,         kChannelAndCaptures};
inline constexpr StepKind kZolTdscdmaRxIq       {35, 0x101B,         kTdscdmaWord, kChannelAndCaptures};
inline constexpr StepKind kRfInit               {36, 0x1001,         kNoBand,      kNothingMore};
// clang-format on

// For steps, responses and their collections.
constexpr PropertyRules kPropertyRules{};

// The get_Type of an interface that serves one type: the host gets the actual type either way.
inline HRESULT GetCheckedType(const StepKind& own, SequenceStepType actual, long* type) {
  if (!type) return E_POINTER;
  *type = actual;
  return actual == own.type ? S_OK : E_FAIL;
}

}  // namespace rfchipsetapimessaging
