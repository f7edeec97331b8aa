#include "kw_radiokit_impl/core/reporter.h"

#include "host_messages.h"
#include "kw_radiokit_impl/core/frame_text.h"
#include "kw_radiokit_impl/core/paths.h"
#include "kw_radiokit_impl/core/registry.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::EndsWith;
using testing::HasSubstr;

TEST(ReporterTest, JoinsTitleAndTextAndFillsInserts) {
  EXPECT_HR(Xev::Communication::ReportStreamError(nullptr, 0x8400A00D, {"No room", 8}), 0x8400A00D);
  EXPECT_EQ(ErrorDescription(),
            "Communication stream: The receive buffer cannot be allocated: No room (error 8).");
}

TEST(ReporterTest, InsertsThatWereNotPassedAreEmpty) {
  ReportError(0x84052053);
  EXPECT_THAT(ErrorDescription(), EndsWith("Request:  Reply: "));
}

TEST(ReporterTest, CodeWithoutATitleOrWithoutATextStillGetsADescription) {
  ReportError(0x8403002E);
  EXPECT_THAT(ErrorDescription(), testing::StartsWith("The phone refused"));
  ReportError(E_OUTOFMEMORY);
  EXPECT_THAT(ErrorDescription(), testing::Not(HasSubstr(": ")));
}

TEST(ReporterTest, MissingTextIsTheLastErrorsTextFromTheHostsImageFirst) {
  // What the search for the missing text leaves behind; the system's table has a text for it too.
  static_assert(kHostTextForMissingMessage == ERROR_MR_MID_NOT_FOUND);
  for (const char* library : {"C:\\no such library.dll", GetComponentMessageDllPath().c_str()}) {
    EXPECT_HR(FormatAndSetErrorInfo(0x8405FFFF, 0, library, {"not used"}, nullptr), 0x8405FFFF);
    EXPECT_EQ(ErrorDescription(), "The host has no message %1 either.") << library;
  }
}

TEST(ReporterTest, SearchEndsInTheCommunicationApiFolder) {
  EXPECT_THAT(FindSiblingDll("kw_utility_lib.dll"), EndsWith("\\..\\kw_libs\\kw_utility_lib.dll"));
  EXPECT_THAT(FindSiblingDll("none.dll"), EndsWith("\\Movra\\Xev\\Communication API\\none.dll"));
}

TEST(FrameTextTest, DumpsAtMostAHundredBytes) {
  EXPECT_EQ(FormatHexDump({}), "");
  EXPECT_EQ(FormatHexDump(sim::Hex("00 00 10 EC")), "00,00,10,ec");
  EXPECT_THAT(FormatHexDump(sim::Hex("00*99 AB")), EndsWith(",00,ab"));
  EXPECT_THAT(FormatHexDump(sim::Hex("00*99 AB CD")), EndsWith(",00,ab|Truncated|"));
}

TEST(FrameTextTest, NamesTheServer) {
  EXPECT_THAT(GetIsiServerName(sim::Hex("00 00 10 EC")), HasSubstr("DSP"));
  EXPECT_EQ(GetIsiServerName(sim::Hex("00 00 10 77")), "");
  EXPECT_THROW(GetIsiServerName(sim::Hex("00 00 10")), std::out_of_range);
}

TEST(RegistryTest, TerminatesAStringAndNeverCutsOne) {
  const PrivateRegistry registry;
  const auto stored = [](const std::string& bytes, DWORD type = REG_SZ) {
    RegSetKeyValueA(HKEY_LOCAL_MACHINE, "Software\\Test", "Path", type, bytes.data(), bytes.size());
    return ReadMachineString("Software\\Test", "Path");
  };
  EXPECT_EQ(stored(std::string(MAX_PATH, 'x')).text, std::string(MAX_PATH, 'x'));
  EXPECT_NE(stored(std::string(MAX_PATH + 5, 'x')).error, ERROR_SUCCESS);
  EXPECT_NE(stored("abcd", REG_DWORD).error, ERROR_SUCCESS);
}

}  // namespace
