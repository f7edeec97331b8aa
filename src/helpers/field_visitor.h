#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Xev::ServerApi {

class CElementBase;
class CSubBlockLists;

// A field without a default: it must be set before encoding, and decoded before its getter answers.
template <class T>
struct Required {
  Required() = default;
  Required(T initial) : value(std::move(initial)), present(true) {}

  T value{};
  bool present = false;
};

// A sub-block or structure that a message always carries.
struct Embedded {
  template <class T>
  Embedded(Required<T>& field) : element(field.value), present(field.present) {}

  CElementBase& element;
  bool& present;
};

// The words in which a class states its layout, once for both directions. Everything is big-endian
// and widths are in bits. Every field may be plain or Required.
class CFieldVisitor {
 public:
  void U8(auto&... fields) { (OnUnsigned(8, Value(fields)), ...); }
  void U16(auto&... fields) { (OnUnsigned(16, Value(fields)), ...); }
  void U32(auto&... fields) { (OnUnsigned(32, Value(fields)), ...); }
  void S16(auto& field) { OnSigned(16, Value(field)); }
  // Two fields in one byte; each keeps its low four bits.
  void Nibbles(auto& high, auto& low) { OnNibbles(Value(high), Value(low)); }

  // Zeros when written. When read, fill between two fields is ignored; fill after the last field of a
  // sub-block must be zero.
  void Fill(unsigned bytes) { OnFill(bytes); }
  void FillToAlignment() { OnAlign(); }

  // An 8-bit count of characters, then the characters.
  void Ucs2(auto& text) { OnUcs2(Value(text)); }
  // A 16-bit count of digits, then the digits in pairs, the first in the low nibble.
  void Bcd(auto& digits) { OnBcd(Value(digits)); }
  // 8-bit characters, then a zero.
  void TerminatedText(auto& text) { OnTerminatedText(Value(text)); }
  // A count, then the values.
  void Array(unsigned countWidth, unsigned valueWidth, std::vector<uint32_t>& values) {
    OnArray(countWidth, valueWidth, values);
  }

  void SubMessageId(uint8_t id) { OnSubMessageId(id); }
  void Structure(Embedded structure) {
    OnPresenceFlag(structure.present);
    OnEmbedded(structure);
  }
  // A count of all sub-blocks, then the embedded ones, then those in the lists.
  void SubBlocks(unsigned countWidth, std::initializer_list<Embedded> embedded, CSubBlockLists& lists) {
    for (Embedded subBlock : embedded) OnPresenceFlag(subBlock.present);
    OnSubBlocks(countWidth, embedded, lists);
  }
  void SubBlocks(unsigned countWidth, CSubBlockLists& lists) { SubBlocks(countWidth, {}, lists); }

 protected:
  ~CFieldVisitor() = default;

  virtual void OnPresenceFlag(bool&) {}
  virtual void OnUnsigned(unsigned /*width*/, uint32_t&) {}
  virtual void OnSigned(unsigned /*width*/, int32_t&) {}
  virtual void OnNibbles(uint32_t& /*high*/, uint32_t& /*low*/) {}
  virtual void OnFill(unsigned /*bytes*/) {}
  virtual void OnAlign() {}
  virtual void OnUcs2(std::u16string&) {}
  virtual void OnBcd(std::u16string&) {}
  virtual void OnTerminatedText(std::u16string&) {}
  virtual void OnArray(unsigned /*countWidth*/, unsigned /*valueWidth*/, std::vector<uint32_t>&) {}
  virtual void OnSubMessageId(uint8_t) {}
  virtual void OnEmbedded(Embedded) {}
  virtual void OnSubBlocks(unsigned /*countWidth*/, std::initializer_list<Embedded>, CSubBlockLists&) {}

 private:
  template <class T>
  T& Value(T& field) {
    return field;
  }
  template <class T>
  T& Value(Required<T>& field) {
    OnPresenceFlag(field.present);
    return field.value;
  }
};

}  // namespace Xev::ServerApi
