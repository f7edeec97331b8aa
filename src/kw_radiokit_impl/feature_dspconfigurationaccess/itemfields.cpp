#include "kw_radiokit_impl/feature_dspconfigurationaccess/itemfields.h"

#include <algorithm>

namespace dspconfiguration {
namespace {

constexpr uint8_t kWrittenStateCode = 5;
constexpr ValueMap DspItemStateFromCode{{{0, 0}, {2, 2}, {4, 3}, {5, 4}}, 1};

// The first two codes are not in band order, and bands read back under their second numbers: phones and
// hosts rely on both.
constexpr long kNoBand = 0;
constexpr ValueMap kCodeOfBand{{{14, 2}, {15, 1}, {18, 3}}, 0};
constexpr ValueMap kBandOfCode{{{2, 5}, {1, 6}, {3, 7}}, kNoBand};

constexpr BandRange kListedBands{1, 32};

constexpr uint32_t WcdmaBandIndexToBit(long band) { return kListedBands.MaskOf(band); }
constexpr long DspGsmBandMaskToNumber(uint32_t mask) { return kGsmBands.BandOf(mask, kGsmBands.first); }

class ItemWriter final : public ItemFields {
 public:
  explicit ItemWriter(FrameWriter& request) : request_(request) {}

  ItemFields& Fill(size_t count) override { return Wrote(request_.Zeros(count)); }
  ItemFields& OptionalFill(size_t count) override { return Fill(count); }
  ItemFields& State(size_t width) override { return Wrote(request_.Zeros(width - 1).U8(kWrittenStateCode)); }
  ItemFields& System(uint16_t system) override { return Wrote(request_.U16(system)); }

  ItemFields& Integer(long& value) override { return Wrote(request_.U16(value)); }
  ItemFields& Real(int fractionBits, double& value) override {
    return Wrote(request_.Fixed16(value, fractionBits));
  }
  ItemFields& BoolByte(VARIANT_BOOL& value) override { return Wrote(request_.U8(value == VARIANT_TRUE)); }
  ItemFields& FlagWord(VARIANT_BOOL& value) override { return Wrote(request_.U16(value != 0)); }

  ItemFields& GsmBand(long& band) override { return Wrote(request_.U32(GsmBandNumberToMask(band))); }
  ItemFields& WcdmaBand(long& band) override { return Wrote(request_.U32(KetroWcdmaBandNumberToMask(band))); }
  ItemFields& WcdmaBandCode(long& band) override {
    return Wrote(request_.U16(kCodeOfBand[ResolveWcdmaAlias(band)]));
  }
  ItemFields& WcdmaBandList(std::vector<long>& bands) override {
    uint32_t mask = 0;
    for (const long band : bands) mask |= WcdmaBandIndexToBit(band);
    return Wrote(request_.U32(mask));
  }

 private:
  ItemFields& Wrote(FrameWriter&) { return *this; }

  FrameWriter& request_;
};

class ItemReader final : public ItemFields {
 public:
  ItemReader(CDspConfiguration& item, Reply& reply)
      : item_(item), reply_(reply), statedEnd_(reply.Position()) {
    statedEnd_ += Next(kSubBlockHeaderSize).Skip(2).U16();
  }

  ItemFields& Fill(size_t count) override {
    Next(count);
    return *this;
  }
  ItemFields& OptionalFill(size_t count) override {
    return Fill(reply_.Position() + count == statedEnd_ ? std::min(count, reply_.Remaining()) : 0);
  }
  ItemFields& State(size_t width) override {
    item_.SetState(DspItemStateFromCode[Next(width).Skip(width - 1).U8()]);
    return *this;
  }
  ItemFields& System(uint16_t system) override {
    ThrowIfFalse(Next(2).U16() == system, kBadValue);
    return *this;
  }

  ItemFields& Integer(long& value) override { return Set(value, Next(2).S16()); }
  ItemFields& Real(int fractionBits, double& value) override {
    return Set(value, Next(2).Fixed16(fractionBits));
  }
  ItemFields& BoolByte(VARIANT_BOOL& value) override {
    return Set(value, Next(1).U8() == 1 ? VARIANT_TRUE : VARIANT_FALSE);
  }
  ItemFields& FlagWord(VARIANT_BOOL& value) override { return Set(value, Next(2).U16() != 0); }

  ItemFields& GsmBand(long& band) override { return Set(band, DspGsmBandMaskToNumber(Next(4).U32())); }
  ItemFields& WcdmaBand(long& band) override { return Set(band, WcdmaBandMaskToNumber(Next(4).U32())); }
  ItemFields& WcdmaBandCode(long& band) override {
    band = kBandOfCode[Next(2).U16()];
    ThrowIfFalse(band != kNoBand, kBadValue);
    return *this;
  }
  ItemFields& WcdmaBandList(std::vector<long>& bands) override {
    const uint32_t mask = Next(4).U32();
    for (long band = kListedBands.first; band <= kListedBands.last; ++band) {
      if (mask & WcdmaBandIndexToBit(band)) bands.push_back(band);
    }
    return *this;
  }

 private:
  FrameReader Next(size_t width) { return RequireBytes(reply_, width).Take(width); }

  ItemFields& Set(auto& member, auto value) {
    member = value;
    return *this;
  }

  CDspConfiguration& item_;
  Reply& reply_;
  size_t statedEnd_;  // by the length field, which phones rely on being otherwise ignored
};

}  // namespace

void WriteItem(uint16_t wireId, ItemLayout layout, CDspConfiguration& item, FrameWriter& request) {
  ItemWriter fields(request);
  request.SubBlock(wireId, [&] { layout(fields, item); });
}

void ReadItem(ItemLayout layout, CDspConfiguration& item, Reply& reply) {
  ItemReader fields(item, reply);
  layout(fields, item);
}

Reply& RequireBytes(Reply& reply, size_t count) {
  if (reply.Remaining() < count) reply.Fail(kReadFailed);
  return reply;
}

}  // namespace dspconfiguration
