#include <atomic>
#include <thread>

#include "kw_radiokit_impl/feature_rftxvbat/rftxvbat_idl.h"
#include "support/support.h"

namespace {

using namespace support;

constexpr int kThreads = 8;
constexpr int kExchanges = 100'000;

// What the phone measures for the thread that asks: the thread and the count of its call, so that a reply
// handed to another thread shows.
thread_local long measurement = 0;

class ThreadsTest : public FeatureTest {
 protected:
  ThreadsTest() {
    phone.StopRecording();
    host.StopRecording();
    phone.Respond([](const sim::SentFrame& request) {
      std::vector<sim::Frame> replies;
      if (request.bytes.size() > sim::kMessageIdAt && request.MessageId() == 0x07) {
        replies.emplace_back("EC 08: 00 00" + sim::Be16(measurement));
      }
      return replies;
    });
  }
};

TEST_F(ThreadsTest, EachThreadGetsItsOwnRepliesWhileTheConnectionIsInitialisedAgain) {
  std::atomic<int> done = 0, failures = 0;
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      CoInitializeEx(nullptr, COINIT_MULTITHREADED);
      {
        const auto feature = Create<IRfTxVbat, RfTxVbat>();
        for (int call = 0; call < kExchanges / kThreads; ++call) {
          measurement = thread << 12 | (call & 0xFFF);
          long measured = -1;
          const HRESULT result = feature->Measure(&measured);
          if (result != S_OK || measured != measurement) {
            if (++failures <= 10)
              ADD_FAILURE() << std::hex << result << " " << measured << " for " << measurement;
          }
        }
      }
      ++done;
      CoUninitialize();
    });
  }
  int initialisations = 0;
  while (done < kThreads) {
    host.InitializeConnection();
    ++initialisations;
  }
  threads.clear();
  EXPECT_EQ(failures, 0);
  EXPECT_GT(initialisations, kThreads);
  RecordProperty("initialisations", initialisations);
}

}  // namespace
