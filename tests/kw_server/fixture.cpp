#include "kw_server/fixture.h"

#include "kw_server/all_classes.h"

namespace Xev::ServerApi {
namespace {

class CDescriber final : public CFieldVisitor {
 public:
  std::string text;

 private:
  void Add(const std::string& word) { text += (text.empty() || text.ends_with('?') ? "" : " ") + word; }
  void AddText(const std::u16string& value) { Add("'" + std::string(value.begin(), value.end()) + "'"); }
  void AddElement(CElementBase& element) { Add(element.GetInfo().name + ("{" + Describe(element) + "}")); }

  void OnPresenceFlag(bool& present) override {
    if (!present) Add("?");
  }
  void OnUnsigned(unsigned, uint32_t& value) override { Add(std::to_string(value)); }
  void OnSigned(unsigned, int32_t& value) override { Add(std::to_string(value)); }
  void OnNibbles(uint32_t& high, uint32_t& low) override {
    Add(std::to_string(high) + "|" + std::to_string(low));
  }
  void OnUcs2(std::u16string& value) override { AddText(value); }
  void OnBcd(std::u16string& value) override { AddText(value); }
  void OnTerminatedText(std::u16string& value) override { AddText(value); }
  void OnEmbedded(Embedded embedded) override { AddElement(embedded.element); }

  void OnArray(unsigned, unsigned, std::vector<uint32_t>& values) override {
    CDescriber inner;
    for (uint32_t value : values) inner.Add(std::to_string(value));
    Add("[" + inner.text + "]");
  }

  void OnSubBlocks(unsigned, std::initializer_list<Embedded> embedded, CSubBlockLists& lists) override {
    for (Embedded subBlock : embedded) OnEmbedded(subBlock);
    for (CElementBase* subBlock : lists.Elements()) AddElement(*subBlock);
  }
};

}  // namespace

std::string Describe(CIsiObject& object) {
  CDescriber describer;
  object.Fields(describer);
  return describer.text;
}

Bytes Reply(uint8_t resource, const std::string& body) {
  const Bytes counted = Hex("00 00 07 " + body);  // both objects and a transaction id come first
  return Hex("00 10 00" + sim::U8(resource) + sim::Be16(counted.size()) + ToHex(counted));
}

std::string Encoded(CIsiObject& object) {
  std::string bytes;
  const std::string error = ErrorOf([&] { bytes = ToHex(*object.GetData()); });
  return bytes + error;
}

void ServerTest::SetUp() {
  for (const IsiClass& isiClass : kAllClasses) {
    const Server& server = isiClass.create()->GetInfo().server;
    server.currentVersion = server.defaultVersion;
  }
}

}  // namespace Xev::ServerApi
