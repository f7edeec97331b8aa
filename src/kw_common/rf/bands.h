#pragma once

// Hosts name a band by its number; the phone by one bit of a mask. A number that a converter does not know
// gives an empty mask, and a mask that it does not know gives a fallback number: hosts rely on both.

#include <bit>
#include <cstdint>

// A radio system's band numbers. The first is bit 0 of its mask.
struct BandRange {
  int32_t first;
  int32_t last;

  constexpr bool Contains(int32_t band) const { return band >= first && band <= last; }
  constexpr uint32_t MaskOf(int32_t band) const { return Contains(band) ? 1u << (band - first) : 0; }
  constexpr int32_t BandOf(uint32_t mask, int32_t fallback) const {
    const int32_t band = first + std::countr_zero(mask);
    return std::has_single_bit(mask) && Contains(band) ? band : fallback;
  }
};

constexpr BandRange kGsmBands{1, 4};
constexpr BandRange kWcdmaBands{14, 45};
constexpr BandRange kEutranBands{46, 77};

// The system codes that go with a mask on the wire.
constexpr uint16_t kGsmSystem = 1;
constexpr uint16_t kWcdmaSystem = 2;
constexpr uint16_t kEutranSystem = 4;

// 5, 6 and 7 are second numbers of three WCDMA bands.
constexpr int32_t ResolveWcdmaAlias(int32_t band) {
  switch (band) {
    case 5: return 14;
    case 6: return 15;
    case 7: return 18;
    default: return band;
  }
}

constexpr uint8_t GsmBandNumberToMask(int32_t band) { return static_cast<uint8_t>(kGsmBands.MaskOf(band)); }
constexpr uint32_t WcdmaBandNumberToMask(int32_t band) { return kWcdmaBands.MaskOf(ResolveWcdmaAlias(band)); }
constexpr uint32_t EutranBandNumberToMask(int32_t band) { return kEutranBands.MaskOf(band); }
// For a field that takes a GSM or a WCDMA band.
constexpr uint32_t BandNumberToMask(int32_t band) {
  return GsmBandNumberToMask(band) | WcdmaBandNumberToMask(band);
}

constexpr uint8_t GsmBandCodeFromNumber(int32_t band) { return GsmBandNumberToMask(band); }
constexpr uint32_t KetroWcdmaBandNumberToMask(int32_t band) { return WcdmaBandNumberToMask(band); }

constexpr int32_t GsmBandMaskToNumber(uint32_t mask) { return kGsmBands.BandOf(mask, -1); }
constexpr int32_t WcdmaBandMaskToNumber(uint32_t mask) { return kWcdmaBands.BandOf(mask, kWcdmaBands.first); }
constexpr int32_t EutranBandMaskToNumber(uint32_t mask) {
  return kEutranBands.BandOf(mask, kEutranBands.first);
}

constexpr int32_t BandFromIsiMask(uint16_t system, uint32_t mask) {
  constexpr int32_t kFallback = 2;
  if (system == kWcdmaSystem) return WcdmaBandMaskToNumber(mask);
  return system == kGsmSystem ? kGsmBands.BandOf(mask, kFallback) : kFallback;
}
