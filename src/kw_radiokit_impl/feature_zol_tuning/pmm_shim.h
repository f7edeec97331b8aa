#pragma once

// What the kinds share that carry values for an item of the phone's permanent memory.

#include <vector>

#include "kw_radiokit_impl/feature_zol_tuning/request_shim.h"

namespace zol_tuning {

// The 16-bit words of an item, in order. Values wrap to that width, as hosts expect.
class PmmWords {
 public:
  PmmWords& Integer(long value) {
    words_.push_back(static_cast<uint16_t>(value));
    return *this;
  }
  PmmWords& Byte(long value) { return Integer(static_cast<uint8_t>(value)); }
  PmmWords& Real(double value, int fractionBits) { return Integer(ToFixedPoint(value, fractionBits)); }

  PmmWords& Integers(const std::vector<long>& values) {
    for (const long value : values) Integer(value);
    return *this;
  }
  PmmWords& Reals(const std::vector<double>& values, int fractionBits) {
    for (const double value : values) Real(value, fractionBits);
    return *this;
  }

  const std::vector<uint16_t>& All() const { return words_; }

 private:
  std::vector<uint16_t> words_;
};

// The band numbers that a kind takes, and what they stand for.
struct PmmBands {
  struct Band {
    uint16_t system;
    uint32_t mask;
  };

  static constexpr Band Gsm(long band) { return {kGsmSystem, GsmBandNumberToMask(band)}; }
  static constexpr Band Wcdma(long band) { return {kWcdmaSystem, WcdmaBandNumberToMask(band)}; }
  static constexpr Band Eutran(long band) { return {kEutranSystem, EutranBandNumberToMask(band)}; }
  static constexpr Band GsmOrWcdma(long band) { return kGsmBands.Contains(band) ? Gsm(band) : Wcdma(band); }

  Band (*onWire)(long band);
  Accepted accepted = {};
};

inline constexpr PmmBands kGsm{PmmBands::Gsm};
inline constexpr PmmBands kCheckedGsm{PmmBands::Gsm, kGsmBandsOnly};
inline constexpr PmmBands kWcdma{PmmBands::Wcdma};
inline constexpr PmmBands kCheckedWcdma{PmmBands::Wcdma, kNoGsmBands};
inline constexpr PmmBands kGsmOrWcdma{PmmBands::GsmOrWcdma};
inline constexpr PmmBands kEutran{PmmBands::Eutran};

// All kinds send the same sub-block; the phone tells them apart by its system and item.
constexpr uint16_t kPmmValuesSubBlock = 0x700A;

template <class I, Req kind, uint16_t item, const PmmBands& bands>
class PmmShim : public RequestShim<I, kind, kPmmValuesSubBlock> {
 public:
  KW_PROPERTY(long, BandNumber, 0, bands.accepted);

 private:
  virtual void ListWords(PmmWords& words) const = 0;

  void WriteFields(FrameWriter& out) const final {
    constexpr uint16_t kSameForEveryItem = 1;
    const auto [system, mask] = bands.onWire(BandNumber);
    PmmWords words;
    ListWords(words);
    out.U16(system)
        .U16(item)
        .U32(mask)
        .U16(kSameForEveryItem)
        .Count16(words.All().size())
        .EachU16(words.All());
  }
};

}  // namespace zol_tuning
