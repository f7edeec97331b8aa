#include "support/damage_mode.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace support {
namespace {

// Far longer than any test takes, however its replies are damaged, and well within the CI's limit.
constexpr DWORD kHangMs = 60'000;
constexpr DWORD kWatchMs = 100;

struct Runs {
  size_t first = 0;
  size_t count = 0;
};

std::optional<Runs> runs;
std::atomic<size_t> variant = 0;
std::vector<std::string> problems;

std::string CurrentTest() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return test ? std::string(test->test_suite_name()) + "." + test->name() : "";
}

// Ends the process when one test takes too long: a reply made it wait for ever.
class Watchdog : public testing::EmptyTestEventListener {
 public:
  Watchdog() {
    std::thread([this] {
      for (;;) {
        Sleep(kWatchMs);
        const testing::TestInfo* test = test_;
        if (test && GetTickCount() - started_ > kHangMs) {
          std::printf("[  HUNG    ] %s.%s with damage variant %zu\n", test->test_suite_name(), test->name(),
                      variant.load());
          std::fflush(stdout);
          TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
        }
      }
    }).detach();
  }

  void OnTestIterationStart(const testing::UnitTest&, int iteration) override {
    variant = runs->first + iteration;
  }
  void OnTestStart(const testing::TestInfo& test) override {
    started_ = GetTickCount();
    test_ = &test;
  }
  void OnTestEnd(const testing::TestInfo&) override { test_ = nullptr; }

 private:
  std::atomic<const testing::TestInfo*> test_ = nullptr;
  std::atomic<DWORD> started_ = 0;
};

}  // namespace

void ParseDamageRuns(int& argc, char** argv) {
  constexpr char kFlag[] = "--damage=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) != 0) continue;
    Runs parsed;
    const char* value = argv[i] + sizeof kFlag - 1;
    if (std::sscanf(value, "%zu:%zu", &parsed.first, &parsed.count) != 2) {
      parsed = {0, std::strtoul(value, nullptr, 10)};
    }
    runs = parsed;
    std::copy(argv + i + 1, argv + argc + 1, argv + i);
    --argc;
    return;
  }
}

int RunTests() {
  if (!runs) return RUN_ALL_TESTS();
  GTEST_FLAG_SET(repeat, static_cast<int>(runs->count));
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  delete listeners.Release(listeners.default_result_printer());
  listeners.Append(new Watchdog);
  // The tests fail as they should; only the problems count.
  if (RUN_ALL_TESTS() == 0) std::printf("No damage failed a test.\n");
  for (const std::string& problem : problems) std::printf("[  FAILED  ] %s\n", problem.c_str());
  std::printf("%zu runs with damaged replies, %zu problems\n", runs->count, problems.size());
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::optional<size_t> DamageVariant() {
  if (!runs) return std::nullopt;
  return variant.load();
}

void ExpectAfterAnyTest(bool holds, const std::string& what) {
  if (holds) return;
  if (!runs) {
    ADD_FAILURE() << what;
    return;
  }
  problems.push_back(CurrentTest() + " with damage variant " + std::to_string(variant) + ": " + what);
}

}  // namespace support
