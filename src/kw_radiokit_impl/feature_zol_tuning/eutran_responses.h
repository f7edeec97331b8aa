#pragma once

// The E-UTRAN response kinds, and the results of an RX sequence.

#include "kw_radiokit_impl/feature_zol_tuning/eutran_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/response_shim.h"

namespace zol_tuning {

class CZolTuningEutranTxControlRespForwardingShim
    : public ResponseShim<IZolTuningEutranTxControlResp, Resp::kEutranTxControl, 0xB002> {
 public:
  ZOL_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);
  ZOL_FIELD(long, Property3);
  ZOL_FIELD(long, Property4);
  ZOL_FIELD(double, Property5);
  ZOL_FIELD(double, Property6);

 private:
  void Decode(FrameReader& in) override {
    BandNumber = EutranBandMaskToNumber(in.U32());
    Property2 = in.S16();
    Property3 = in.U8();
    Property4 = in.Skip(1).S16();
    ReadEach(in, {&Property5, &Property6}, 8);
  }
};

class CZolEutranTxPowerRespForwardingShim
    : public ResponseShim<IZolKetroEutranTxPowerTuningResp, Resp::kEutranTxPower, 0xB001> {
 public:
  ZOL_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);
  ZOL_FIELD(long, Property3);
  ZOL_FIELD(long, Property4);
  ZOL_LIST(long, Property5);

 private:
  void Decode(FrameReader& in) override {
    BandNumber = EutranBandMaskToNumber(in.U32());
    Property2 = in.U8();
    Property3 = in.U8();
    Property4 = in.Skip(2).S16();
    Property5 = ReadWords(in, in.U16());
  }
};

class RxChainGain : public com::Dual<IRxChainGainResult> {
 public:
  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY(long, Property2);
  KW_READ_ONLY(double, Property3);
};

class RxSequenceFailure : public com::Dual<IRxSequenceFailureResult> {
 public:
  KW_READ_ONLY(long, Property1);
  KW_READ_ONLY(long, Property2);
  KW_READ_ONLY(long, Property3);
  KW_READ_ONLY(double, Property4);
};

// Answers the interfaces of both types. That of the other type shows Property2, and zeros.
class CRxSequenceResult final : public com::Implements<IRxSequenceResult, RxChainGain, RxSequenceFailure> {
 public:
  KW_READ_ONLY(long, Type);

  // Whether the walk can pass the item at `in`. One that is no result is passed by its own length field,
  // which must fit.
  static bool CanPass(const FrameReader& in) {
    const uint16_t id = in.PeekSubBlockId();
    if (id == kChainGainItem || id == kFailureItem) return true;
    if (in.Remaining() < kSubBlockHeaderSize) return false;  // its length field is cut off
    const uint16_t length = in.At(in.Position() + 2).U16();
    return length >= kSubBlockHeaderSize && length <= in.Remaining();
  }

  // Passes the item at `in`; null if it is no result. Only then does its length field count.
  static com::Ptr<CRxSequenceResult> Read(FrameReader& in) {
    auto result = com::Make<CRxSequenceResult>();
    switch (in.PeekSubBlockId()) {
      case kChainGainItem: result->ReadChainGain(in.NextSubBlock(kChainGainSize)); return result;
      case kFailureItem: result->ReadFailure(in.NextSubBlock(kFailureSize)); return result;
      default: in.NextSubBlock(); return nullptr;
    }
  }

 private:
  static constexpr uint16_t kChainGainItem = 0x00BF, kFailureItem = 0x00C0;
  static constexpr size_t kChainGainSize = 8, kFailureSize = 12;
  static constexpr long kChainGainType = 1, kFailureType = 2;

  void ReadChainGain(SubBlock in) {
    Type = kChainGainType;
    RxChainGain::Property1 = in.U8();
    RxChainGain::Property2 = RxSequenceFailure::Property2 = in.U8();
    RxChainGain::Property3 = in.Fixed16(6);
  }

  void ReadFailure(SubBlock in) {
    Type = kFailureType;
    RxSequenceFailure::Property1 = in.U8();
    RxSequenceFailure::Property2 = RxChainGain::Property2 = in.U8();
    RxSequenceFailure::Property3 = in.S16();
    RxSequenceFailure::Property4 = in.Fixed16(6);
  }
};

class CRxSequenceResults final
    : public com::Implements<com::Collection<IRxSequenceResults, IRxSequenceResult>> {};

class CZolEutranRxSequenceRespForwardingShim
    : public ResponseShim<IZolTuningEutranRxSequenceResp, Resp::kEutranRxSequence, 0xB003> {
 public:
  ZOL_FIELD(long, BandNumber);
  ZOL_FIELD(long, Property2);

  STDMETHODIMP get_Results(IRxSequenceResults** results) override {
    if (results) *results = nullptr;
    const auto decoded = Decoded();
    const HRESULT checked = CheckAnswer(results_.available, results);
    return FAILED(checked) ? checked : property::GetChild(kPropertyRules, results, results_.value);
  }

 private:
  void Decode(FrameReader& in) override {
    BandNumber = EutranBandMaskToNumber(in.U32());
    Property2 = in.U8();
    // The walk ends early at an item that it cannot pass, and keeps the results before it.
    auto results = com::Make<CRxSequenceResults>();
    for (int left = in.Skip(1).U16(); left > 0 && CRxSequenceResult::CanPass(in); --left) {
      if (const auto result = CRxSequenceResult::Read(in)) results->Append(result);
    }
    results_ = results;
  }

  Field<com::Ptr<CRxSequenceResults>> results_;
};

}  // namespace zol_tuning
