#include "kw_radiokit_impl/core/thread.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <utility>

#include "com/handles.h"
#include "kw_radiokit_impl/core/barrier.h"

namespace XEVTracing {
namespace {

constexpr char kName[] = "XEVTracing::CThread";
constexpr DWORD kDestructorTimeoutMs = 3000;
constexpr DWORD kTerminatedExitCode = 0xFFFFFFFF;
constexpr DWORD kCallingThread = 0xFFFFFFFF;
constexpr DWORD kSetThreadNameException = 0x406D1388;

[[noreturn]] void Refuse(const char* reason) { throw std::runtime_error(std::string(reason) + kName); }

LONG CALLBACK ContinueAfterNaming(EXCEPTION_POINTERS* exception) {
  return exception->ExceptionRecord->ExceptionCode == kSetThreadNameException ? EXCEPTION_CONTINUE_EXECUTION
                                                                              : EXCEPTION_CONTINUE_SEARCH;
}

com::UniqueModule KeepOwnCodeLoaded() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, kName, &module);
  return com::UniqueModule(module);
}

}  // namespace

struct CThread::State {
  Body body;
  com::UniqueHandle handle;
  DWORD id = 0;
  std::atomic<bool> running = true;
  // The thread's own holds. It may outlive the last object, after which the host may free the library.
  std::shared_ptr<State> self;
  com::UniqueModule code;
};

CThread::~CThread() { Stop(kDestructorTimeoutMs); }

void CThread::Start(Body body, int priority) {
  if (!body) Refuse("Invalid thread handler : ");
  if (state_ && state_->running) Refuse("Thread already running : ");
  const auto state = std::make_shared<State>();
  state->body = std::move(body);
  state->code = KeepOwnCodeLoaded();
  state->handle.reset(CreateThread(nullptr, 0, ThreadEntry, state.get(), CREATE_SUSPENDED, &state->id));
  if (!state->handle) Refuse("Unable to create thread");
  state_ = state->self = state;
  SetThreadPriority(state->handle.get(), priority);
  ResumeThread(state->handle.get());
}

void CThread::Stop(DWORD timeoutMs) noexcept {
  const auto state = std::exchange(state_, nullptr);
  if (!state || state->id == GetCurrentThreadId()) return;
  const HANDLE thread = state->handle.get();
  SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
  if (WaitForSingleObject(thread, timeoutMs) != WAIT_TIMEOUT) return;
  TerminateThread(thread, kTerminatedExitCode);
  // Termination is asynchronous, and only a dead thread's holds can be dropped.
  if (WaitForSingleObject(thread, kDestructorTimeoutMs) == WAIT_OBJECT_0) state->self.reset();
}

DWORD WINAPI CThread::ThreadEntry(void* argument) {
  auto& state = *static_cast<State*>(argument);
  const DWORD result = Run(state);
  const HMODULE code = state.code.release();
  std::exchange(state.self, nullptr);
  FreeLibraryAndExitThread(code, result);
}

DWORD CThread::Run(State& state) noexcept {
  SetThreadName(kCallingThread, kName);
  DWORD result = 0;
  IgnoreFailure([&] { result = state.body(); });
  state.running = false;
  return result;
}

void CThread::SetThreadName(DWORD threadId, const char* name) noexcept {
  if (!IsDebuggerPresent()) return;
  constexpr ULONG_PTR kRecordType = 0x1000;
  const ULONG_PTR record[] = {kRecordType, reinterpret_cast<ULONG_PTR>(name), threadId, 0};
  const com::Unique<void*, &RemoveVectoredExceptionHandler> handler(
      AddVectoredExceptionHandler(TRUE, ContinueAfterNaming));
  if (handler) RaiseException(kSetThreadNameException, 0, std::size(record), record);
}

}  // namespace XEVTracing
