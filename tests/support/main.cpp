#include <gmock/gmock.h>
#include <objbase.h>
#include <windows.h>

#include <cstdio>

#include "support/damage_mode.h"

namespace {

// Wine would end the process without a word.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
  const EXCEPTION_RECORD& record = *crash->ExceptionRecord;
  MEMORY_BASIC_INFORMATION memory{};
  VirtualQuery(record.ExceptionAddress, &memory, sizeof memory);
  char module[MAX_PATH] = "";
  GetModuleFileNameA(static_cast<HMODULE>(memory.AllocationBase), module, MAX_PATH);
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const auto variant = support::DamageVariant();
  std::printf("[  CRASHED ] %s%s: exception 0x%08lX%s at %p in %s (loaded at %p)\n", test ? test->name() : "",
              variant ? (" with damage variant " + std::to_string(*variant)).c_str() : "",
              record.ExceptionCode,
              record.ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION ? " (undefined behaviour)" : "",
              record.ExceptionAddress, module, memory.AllocationBase);
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int main(int argc, char** argv) {
  SetUnhandledExceptionFilter(ReportCrash);
  testing::InitGoogleMock(&argc, argv);
  support::ParseDamageRuns(argc, argv);
  if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return EXIT_FAILURE;
  const int status = support::RunTests();
  CoUninitialize();
  return status;
}
