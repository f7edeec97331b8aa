#include "kw_radiokit_impl/core/thread.h"

#include <future>

#include "support/support.h"

namespace {

using XEVTracing::CThread;

struct Owner {
  DWORD Run() { return body(), 0; }
  void Start() { thread.Start(&Owner::Run, this, THREAD_PRIORITY_NORMAL); }

  std::function<void()> body;
  CThread thread;
};

auto Refuses(const char* text) { return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(text)); }

TEST(ThreadTest, RunsOneFunctionAtATimeAndCanStartAgain) {
  std::promise<void> go;
  const auto gone = go.get_future();
  int runs = 0;
  Owner owner{[&] { gone.wait(), ++runs; }, {}};
  EXPECT_THAT([&] { owner.thread.Start<Owner>(nullptr, &owner, 0); },
              Refuses("Invalid thread handler : XEVTracing::CThread"));
  owner.Start();
  EXPECT_THAT([&] { owner.Start(); }, Refuses("Thread already running : XEVTracing::CThread"));
  go.set_value();
  owner.thread.Stop(INFINITE);
  owner.Start();
  owner.thread.Stop(INFINITE);
  EXPECT_EQ(runs, 2);
}

TEST(ThreadTest, TerminatesAFunctionThatDoesNotEnd) {
  std::atomic<HANDLE> running = nullptr;
  Owner owner{[&] { running = OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId()), Sleep(INFINITE); },
              {}};
  owner.Start();
  while (!running) Sleep(1);
  const com::UniqueHandle thread(running);
  owner.thread.Stop(10);
  DWORD exitCode = 0;
  GetExitCodeThread(thread.get(), &exitCode);
  EXPECT_EQ(exitCode, 0xFFFFFFFF);
}

TEST(ThreadTest, FunctionMayDestroyItsOwnThreadObject) {
  std::promise<HANDLE> done;
  struct SelfDestroying {
    DWORD Run() {
      auto& promise = done;
      delete this;
      promise.set_value(OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId()));
      return 42;
    }
    std::promise<HANDLE>& done;
    CThread thread;
  };
  auto* owner = new SelfDestroying{done, {}};
  owner->thread.Start(&SelfDestroying::Run, owner, THREAD_PRIORITY_NORMAL);
  const com::UniqueHandle thread(done.get_future().get());
  WaitForSingleObject(thread.get(), INFINITE);
  DWORD exitCode = 0;
  GetExitCodeThread(thread.get(), &exitCode);
  EXPECT_EQ(exitCode, 42u);
}

}  // namespace
