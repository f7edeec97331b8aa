#include "kw_radiokit_impl/feature_antennacontrol/antennasystems.h"

#include "kw_radiokit_impl/feature_antennacontrol/antennamessages.h"

namespace antennacontrol {

constexpr PropertyRules kPropertyRules;

class CAntennaParams final : public com::Implements<IAntennaParams> {
 public:
  KW_PROPERTY(long, Parameter1, 0);
  KW_PROPERTY(long, Parameter2, 0);
};

class CAntennaSystem final : public com::Implements<com::Collection<IAntennaSystem, IAntennaParams>> {
 public:
  KW_READ_ONLY(long, System, 1);
};

class CAntennaSystems final : public com::Implements<com::Collection<IAntennaSystems, IAntennaSystem>> {};

namespace {

constexpr uint16_t kSystem1Block = 0x0018;
constexpr uint16_t kSystem2Block = 0x0019;
constexpr ValueMap kSystemOfBlock{{{kSystem1Block, 1}, {kSystem2Block, 2}}, 0};
constexpr ValueMap kBlockOfSystem{{{1, kSystem1Block}, {2, kSystem2Block}}, 0};

constexpr Failure kMalformedTable = Bare(E_FAIL);

// The count of pairs says where the sub-block ends; its length field is only checked.
com::Ptr<CAntennaSystem> ReadSystem(FrameReader& blocks) {
  constexpr uint16_t kShortest = 8, kLongest = 72;
  const auto system = com::Make<CAntennaSystem>();
  system->System = kSystemOfBlock[blocks.U16()];
  const uint16_t length = blocks.U16();
  ThrowIfFalse(length >= kShortest && length <= kLongest, kMalformedTable);
  for (int pairs = blocks.Skip(2).S16(); pairs > 0; --pairs) {
    const auto pair = com::Make<CAntennaParams>();
    pair->Parameter1 = blocks.S16();
    pair->Parameter2 = blocks.S16();
    system->Append(pair);
  }
  return system;
}

void WriteSystem(FrameWriter& request, IAntennaSystem& system) {
  request.SubBlock(kBlockOfSystem[KW_GET(system, System)], [&] {
    const auto pairs = ItemsOf(system);
    request.Zeros(2).Count16(pairs.size());
    for (const auto& pair : pairs) request.U16(KW_GET(*pair, Parameter1)).U16(KW_GET(*pair, Parameter2));
  });
}

}  // namespace

com::Ptr<IAntennaSystems> TableOf(const Reply& reply) {
  const auto table = com::Make<CAntennaSystems>();
  FrameReader blocks = reply.Else(kMalformedTable).At(kSubBlockCountOffset);
  // Hosts rely on an unknown sub-block ending the table without a failure.
  for (int left = blocks.S16(); left > 0 && kSystemOfBlock[blocks.PeekSubBlockId()]; --left) {
    table->Append(ReadSystem(blocks));
  }
  return table;
}

FrameWriter TableWriteRequest(IAntennaSystems& table) {
  const auto systems = ItemsOf(table);
  auto request = AntennaRequest(kTableWrite);
  request.Count16(systems.size());
  for (const auto& system : systems) WriteSystem(request, *system);
  return request;
}

}  // namespace antennacontrol
