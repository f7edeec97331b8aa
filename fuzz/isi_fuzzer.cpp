// Any bytes must give a decoded object or the library's exception.
//
// An input is the index of a class, a byte of options, the object's version, and then the data.

#include <cstdlib>

#include "helpers/byte_functions.h"
#include "helpers/wire_format.h"
#include "kw_radiokit_impl/feature_calltest/statusindfixed.h"
#include "kw_server/all_classes.h"

namespace Xev::ServerApi {
namespace {

using namespace Communication;

enum Position { kClass, kOptions, kZzz, kYyy, kData };
enum Option { kRepairHeader = 1, kRepairId = 2, kSetVersion = 4 };

void Require(bool condition) {
  if (!condition) std::abort();
}

// The call test's own decoder of status indications, which reads what phones send too. Unlike the
// library's responses it keeps no copy of the bytes.
constexpr size_t kClassCount = std::size(kAllClasses) + 1;
constexpr IsiClass kStatusIndFixed = ISI_CLASS(calltest::CStatusIndFixed_000_000);

const IsiClass& ClassAt(uint8_t index) {
  const size_t chosen = index % kClassCount;
  return chosen < std::size(kAllClasses) ? kAllClasses[chosen] : kStatusIndFixed;
}

// Few inputs would get past the header by chance.
void RepairFrame(Bytes& frame, const ClassInfo& info, uint8_t options) {
  if (frame.size() <= kMessageIdOffset) return;
  if (options & kRepairHeader) {
    frame[kResourceOffset] = info.server.resource;
    frame[kLengthOffset] = GetByte1(frame.size() - kUncountedFrameBytes);
    frame[kLengthOffset + 1] = GetByte0(frame.size() - kUncountedFrameBytes);
  }
  if (options & kRepairId) frame[kMessageIdOffset] = info.id;
}

void RepairSubBlock(Bytes& data, const ClassInfo& info, uint8_t options) {
  const unsigned width = info.server.idWidth;
  if (!(options & kRepairId) || info.id == kNoId || data.size() < FieldSize(width)) return;
  for (size_t i = 0; i < FieldSize(width); ++i)
    data[i] = info.id >> ByteShift(ByteOrder::kBigEndian, width, i);
}

void Feed(CIsiObject& object, Bytes data, uint8_t options, bool keepsBytes) {
  if (auto* element = dynamic_cast<CElementBase*>(&object)) {
    RepairSubBlock(data, object.GetInfo(), options);
    Require(element->Decode(data) <= data.size());
    element->Encode();
  } else {
    RepairFrame(data, object.GetInfo(), options);
    object.SetData(data);
    Require(!keepsBytes || *object.GetData() == data);
  }
}

void Run(ByteView input) {
  if (input.size() < kData) return;
  static_assert(kClassCount <= UINT8_MAX + 1);
  const IsiClass& isiClass = ClassAt(input[kClass]);
  const auto object = isiClass.create();
  if (input[kOptions] & kSetVersion) object->SetVersion({input[kZzz], input[kYyy]});

  // A finding must not depend on the inputs before it.
  object->GetInfo().server.currentVersion = object->GetVersion();
  try {
    Feed(*object, Bytes(input.begin() + kData, input.end()), input[kOptions], &isiClass != &kStatusIndFixed);
  } catch (const CException&) {
  }
}

}  // namespace
}  // namespace Xev::ServerApi

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Xev::ServerApi::Run({data, size});
  return 0;
}
