#pragma once

// The power-reduction request and reply, and their GSM sub-blocks.

#include "kw_radiokit_impl/txtuning/encoding.h"
#include "kw_radiokit_impl/txtuning/run.h"

namespace txtuning {

constexpr uint8_t kPowerReductionReq = 0x19;
constexpr uint16_t kGsmValuesBlock = 0x004D;
constexpr uint16_t kGsmResultBlock = 0x004E;

inline FrameWriter PowerReductionRequest(size_t subBlockCount) {
  auto request = RfTestRequest(kPowerReductionReq);
  request.Count16(subBlockCount);
  return request;
}

constexpr MessagePair kPowerReductionMessages{.startRequest = PowerReductionRequest, .statusOffset = 13};

// A GSM and a WCDMA sub-block end alike, in both directions.
void WriteLastNineValues(FrameWriter& request, const auto& v) {
  WriteScaled(request, 64,
              {v.Value4, v.Value5, v.Value6, v.Value7, v.Value8, v.Value9, v.Value10, v.Value11, v.Value12});
}

void ReadNineValues(FrameReader& fields, auto& r) {
  for (double* value :
       {&r.Value1, &r.Value2, &r.Value3, &r.Value4, &r.Value5, &r.Value6, &r.Value7, &r.Value8, &r.Value9}) {
    *value = fields.Fixed16(6);
  }
  fields.Skip(2);
}

template <class CValue>
void WriteGsmValues(FrameWriter& request, const CValue& v) {
  request.SubBlock(kGsmValuesBlock, [&] {
    AppendIsiBandMask(v.Band, request).U16(IsSet(v.Flag));
    WriteScaled(request, 64, {v.Value1, v.Value2, v.Value3});
    WriteLastNineValues(request, v);
  });
}

// The phone sends Value3 before Value2.
void ReadResultData(FrameReader& fields, auto& data) {
  data.SetValue1(fields.Fixed16(6));
  data.SetProperty1(fields.S16());
  data.SetValue3(fields.S16() * 0.1);
  data.SetValue2(fields.S16() * kValueStep);
}

template <class CResult>
void ReadGsmResult(FrameReader& fields, CResult& result) {
  result.Property1 = fields.Skip(1).U8();
  result.Flag = fields.U16() == 1 ? VARIANT_TRUE : VARIANT_FALSE;
  result.Band = BandFromIsiMask(kGsmSystem, fields.U32());
  for (const auto& data : result.resultData) ReadResultData(fields, *data);
  ReadNineValues(fields, result);
}

template <class CResult>
constexpr ResultBlock<CResult> kGsmResult{kGsmResultBlock, 56, 56, ReadGsmResult<CResult>};

}  // namespace txtuning
