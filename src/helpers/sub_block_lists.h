#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "helpers/class_info.h"
#include "helpers/field_coding.h"

namespace Xev::ServerApi {

// The sub-blocks that a message may carry any number of, in one list for each class.
class CSubBlockLists {
 public:
  // All elements, list by list.
  virtual std::vector<CElementBase*> Elements() = 0;
  // Decodes the sub-block at the decoder's position into the list that takes `id`.
  void ReadSubBlock(uint32_t id, CDecoder& decoder);

 protected:
  ~CSubBlockLists() = default;

  static bool Takes(const ClassInfo& info, uint32_t id, const CDecoder& decoder);

 private:
  // Returns false when no list takes the id.
  virtual bool ReadIntoAnyList(uint32_t id, CDecoder& decoder) = 0;
};

// The classes stand in the order in which their lists are written.
template <class... SubBlock>
class Lists final : public CSubBlockLists {
 public:
  template <class T>
  const std::vector<T>& Of() const {
    return std::get<std::vector<T>>(lists_);
  }

  template <class T>
  void Add(T subBlock) {
    std::get<std::vector<T>>(lists_).push_back(std::move(subBlock));
  }

  std::vector<CElementBase*> Elements() override {
    std::vector<CElementBase*> elements;
    (Collect<SubBlock>(elements), ...);
    return elements;
  }

 private:
  template <class T>
  void Collect(std::vector<CElementBase*>& elements) {
    for (T& element : std::get<std::vector<T>>(lists_)) elements.push_back(&element);
  }

  bool ReadIntoAnyList([[maybe_unused]] uint32_t id, CDecoder& decoder) override {
    return (ReadIntoList<SubBlock>(id, decoder) || ...);
  }

  template <class T>
  bool ReadIntoList(uint32_t id, CDecoder& decoder) {
    if (!Takes(T::kInfo, id, decoder)) return false;
    // Added only once it is whole: TrySetData swallows the error, and half a sub-block would pass for one.
    T element;
    ReadElement(element, decoder);
    Add(std::move(element));
    return true;
  }

  std::tuple<std::vector<SubBlock>...> lists_;
};

}  // namespace Xev::ServerApi
