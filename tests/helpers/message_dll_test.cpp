#include <gmock/gmock.h>
#include <windows.h>

#include "helpers/errors.h"
#include "helpers/exception.h"
#include "sim/installation.h"
#include "support/private_registry.h"

namespace Xev::ServerApi {
namespace {

constexpr char kKey[] = "Software\\Movra\\XEV\\XEV Server API";
constexpr char kValue[] = "Message DLL";
constexpr char kNoLibrary[] = "No error description available";
constexpr char kNotDecodableText[] = "This class cannot be decoded.";

// The test program does not lie beside the message-text library, so at first nothing finds it.
class ErrorDescription : public testing::Test {
 protected:
  static std::string LibraryPath() { return sim::BuildPath("dist\\kw_server_msg.dll"); }
  static void RegisterLibrary() { sim::SetRegistryText(HKEY_LOCAL_MACHINE, kKey, kValue, LibraryPath()); }
  static std::string Describe(int32_t code, Inserts inserts = {}) {
    return CException("", code, inserts).what();
  }

  support::PrivateRegistry registry_;
};

TEST_F(ErrorDescription, ComesFromTheSearchPath) {
  EXPECT_EQ(Describe(kNotDecodable), kNoLibrary);
  char before[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, before);
  ASSERT_TRUE(SetCurrentDirectoryA(sim::BuildPath("dist").c_str()));
  EXPECT_EQ(Describe(kNotDecodable), kNotDecodableText);
  SetCurrentDirectoryA(before);
}

TEST_F(ErrorDescription, ComesFromTheRegistryOnlyThroughAPlainString) {
  const std::string path = LibraryPath();
  ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kKey, kValue, REG_EXPAND_SZ, path.c_str(), path.size() + 1),
            ERROR_SUCCESS);
  EXPECT_EQ(Describe(kNotDecodable), kNoLibrary);
  RegisterLibrary();
  EXPECT_EQ(Describe(kNotDecodable), kNotDecodableText);
  EXPECT_EQ(Describe(0x8403FFFF), "Unable to format error description");
}

// A text that took a number for a string would crash the formatter.
TEST_F(ErrorDescription, OfEveryCodeShowsAllItsInserts) {
  const Insert name = "Class::Method()";
  const std::pair<Inserts, std::vector<int32_t>> groups[] = {
      {{}, {kNotDecodable, kServiceNotAuthenticated}},
      {{name},
       {kFieldAbsent, kNothingToPeek, kBadSubBlockEnd, kEndOfData, kPatchOutsideData, kPatchDoesNotFit,
        kMessageTooLong, kSubBlockUnaligned, kSubBlockTooLong}},
      {{name, "things"}, {kUnsupported}},
      {{name, 7}, {kListEmpty, kFrameTooShort, kUnexpectedSubBlock, kNotBcd, kCharacterTooWide}},
      {{name, 7, 8},
       {kIndexOutOfRange, kWrongResource, kWrongFrameLength, kWrongMessageId, kWrongSubMessageId,
        kLengthBeyondData, kSignedOutOfRange, kUnsignedOutOfRange, kVersionOutOfRange}},
      {{7, 8}, {kCountTooLarge, kEntityNotReachable}},
      {{7, 8, 9}, {kServiceNotIdentified}},
  };
  RegisterLibrary();
  for (const auto& [inserts, codes] : groups) {
    for (const int32_t code : codes) {
      const std::string text = Describe(code, inserts);
      EXPECT_THAT(text, testing::EndsWith("."));
      for (const Insert& insert : inserts) {
        const auto* number = std::get_if<uint32_t>(&insert.value);
        EXPECT_THAT(text, testing::HasSubstr(number ? std::to_string(*number) : std::get<0>(insert.value)));
      }
    }
  }
  EXPECT_EQ(Describe(kSignedOutOfRange, {name, -129, 8}),
            "Class::Method(): -129 does not fit a signed field of 8 bits.");
  EXPECT_EQ(Describe(kNotBcd, {"G", 71}), "The character 'G' (code 71) is not a BCD digit.");
}

// The formatter would read past the inserts that were passed.
TEST_F(ErrorDescription, LeavesOutInsertsThatWereNotPassed) {
  RegisterLibrary();
  EXPECT_EQ(Describe(kFieldAbsent), ": a required field has no value.");
  EXPECT_EQ(Describe(kUnsupported, {"Class::Encode()"}), "Class::Encode():  are not supported.");
  EXPECT_THAT(Describe(kIndexOutOfRange, {"Class::Get()"}), testing::StartsWith("Class::Get(): element "));
}

}  // namespace
}  // namespace Xev::ServerApi
