#pragma once

// The fields that items are made of. A layout names an item's fields once, in wire order, to an ItemFields,
// which either writes their values to a request or reads them from a reply.

#include <concepts>
#include <vector>

#include "kw_radiokit_impl/feature_dspconfigurationaccess/dspconfiguration.h"

namespace dspconfiguration {

class ItemFields {
 public:
  virtual ItemFields& Fill(size_t count) = 0;
  // Ends an item. It is always sent, but a reply has it only if the item's length field counts it.
  virtual ItemFields& OptionalFill(size_t count) = 0;
  // The state byte, which ends a field of `width` bytes.
  virtual ItemFields& State(size_t width) = 0;
  virtual ItemFields& System(uint16_t system) = 0;

  virtual ItemFields& Integer(long& value) = 0;
  virtual ItemFields& Real(int fractionBits, double& value) = 0;
  // A byte, true only when it is 1.
  virtual ItemFields& BoolByte(VARIANT_BOOL& value) = 0;
  // A word, and a value that is read as 1 or 0.
  virtual ItemFields& FlagWord(VARIANT_BOOL& value) = 0;

  virtual ItemFields& GsmBand(long& band) = 0;
  virtual ItemFields& WcdmaBand(long& band) = 0;
  // The basic format's 16-bit code, which knows three bands.
  virtual ItemFields& WcdmaBandCode(long& band) = 0;
  virtual ItemFields& WcdmaBandList(std::vector<long>& bands) = 0;

  ItemFields& Reals(int fractionBits, std::same_as<double> auto&... values) {
    (Real(fractionBits, values), ...);
    return *this;
  }

 protected:
  ~ItemFields() = default;
};

using ItemLayout = void (*)(ItemFields&, CDspConfiguration&);

// Appends an item with its header. It changes nothing in `item`.
void WriteItem(uint16_t wireId, ItemLayout layout, CDspConfiguration& item, FrameWriter& request);
// Reads the item at which `reply` stands, and steps to the next.
void ReadItem(ItemLayout layout, CDspConfiguration& item, Reply& reply);

// Fails the read, showing both frames, unless `count` more bytes follow.
Reply& RequireBytes(Reply& reply, size_t count);

}  // namespace dspconfiguration
