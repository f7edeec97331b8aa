// Measures the library against a phone that answers at once, side by side with what it must not exceed:
//   - TX control through the DLL, without a log, against a hand-written loop that builds the same frame and
//     makes the same transport calls (at most 3 times as long);
//   - tuning and control sequences of 250 items against ones of 25 (at most 1.3 times as much per item);
//   - the heap between the 1,000th and the 100,000th exchange (no growth).
// It prints its figures and exits with 1 when one misses its limit.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/instant_phone.h"
#include "com/handles.h"
#include "com/ptr.h"
#include "kw_common/communicationstream/transport_api.h"
#include "kw_radiokit_impl/feature_haltxcontrol/haltxcontrol_idl.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/rfchipsetapimessaging_idl.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/sequenceresponses_idl.h"
#include "kw_radiokit_impl/feature_rfchipsetapimessaging/sequencesteps_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/zolrftuning_idl.h"
#include "portable/message_interface.h"
#include "sim/host.h"
#include "sim/installation.h"

namespace bench {
namespace {

using namespace Xev::Communication;

constexpr int kRounds = 9;
constexpr long kExchangesPerRound = 50000;
constexpr long kItemsPerRound = 50000;
constexpr long kMemoryExchanges = 100000, kMemoryBaseline = 1000;
constexpr double kTxLimit = 3.0, kPerItemLimit = 1.3;
constexpr double kWarmUpSeconds = 1.5;
constexpr long kTuningKind = 7;  // a request without fields
constexpr long kRfStopStep = 4;  // a step without fields
constexpr long kUnusedValue = 0;
constexpr long kIntegerLastField = 0;  // the selector of the GSM block's last field

void Check(HRESULT result, const char* what) {
  if (FAILED(result)) {
    char text[160];
    std::snprintf(text, sizeof text, "%s failed with 0x%08lX", what, static_cast<unsigned long>(result));
    throw std::runtime_error(text);
  }
}

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

double Seconds() {
  static const double frequency = [] {
    LARGE_INTEGER value;
    QueryPerformanceFrequency(&value);
    return static_cast<double>(value.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart / frequency;
}

double Fastest(const std::vector<double>& rounds) { return *std::ranges::min_element(rounds); }

// In microseconds for each of `count` operations.
double Time(long count, const std::function<void()>& operation) {
  const double start = Seconds();
  for (long i = 0; i < count; ++i) operation();
  return (Seconds() - start) * 1e6 / count;
}

// Bytes that the process's heaps have handed out and not had back.
size_t HeapBytesInUse() {
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
  heaps.resize(GetProcessHeaps(heaps.size(), heaps.data()));
  size_t total = 0;
  for (HANDLE heap : heaps) {
    if (!HeapLock(heap)) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
    }
    HeapUnlock(heap);
  }
  return total;
}

class Library {
 public:
  Library() : module_(LoadLibraryA(sim::BuildPath("dist\\kw_radiokit_impl.dll").c_str())) {
    Check(module_ != nullptr, "loading kw_radiokit_impl.dll");
  }

  template <class I>
  com::Ptr<I> Create(REFCLSID classId, sim::Host& host) {
    using GetClassObject = decltype(DllGetClassObject);
    auto* get = reinterpret_cast<GetClassObject*>(
        reinterpret_cast<void*>(GetProcAddress(module_.get(), "DllGetClassObject")));
    com::Ptr<IClassFactory> factory;
    Check(get(classId, __uuidof(IClassFactory), factory.PutVoid()), "DllGetClassObject");
    com::Ptr<I> object;
    Check(factory->CreateInstance(nullptr, __uuidof(I), object.PutVoid()), "CreateInstance");
    Check(host.Bind(object.Get()), "binding");
    return object;
  }

 private:
  com::UniqueModule module_;
};

// What a caller would write by hand: the frame of TX control with the parameter object's defaults, and
// the transport calls that a stream makes for one exchange.
class HandWrittenTxControl {
 public:
  HandWrittenTxControl()
      : transport_(LoadLibraryA(sim::BuildPath("transports\\current\\cmn_qrl.dll").c_str())),
        buffer_(static_cast<uint8_t*>(HeapAlloc(GetProcessHeap(), 0, kBufferSize))) {
    Check(transport_ != nullptr, "loading cmn_qrl.dll");
    Resolve(register_, "QRLRegister");
    Resolve(unregister_, "QRLUnregister");
    Resolve(clear_, "QRLClearBuffer");
    Resolve(transaction_, "QRLGetUTID");
    Resolve(send_, "QRLSend");
    Resolve(receive_, "QRLReceive");
    Resolve(objectId_, "QRLGetObjectID");
    Check(register_(nullptr, &handle_, L"bench", 0), "QRLRegister");
    Check(objectId_(handle_, &sender_), "QRLGetObjectID");
  }

  ~HandWrittenTxControl() {
    unregister_(handle_);
    HeapFree(GetProcessHeap(), 0, buffer_);
  }

  std::vector<uint8_t> Frame(uint8_t transaction) const {
    return {0x00, 0x00, 0x10, 0xEC, 0x00, 0x1E, 0x00, sender_, transaction, 0x27,  // header
            0x00, 0x01,                                                            // one block
            0x00, 0x72, 0x00, 0x18,                                                // GSM TX, 24 bytes
            0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x08, 0x00,    0x00,        0x00,
            0x00, 0x00,                                       // band, channel ...
            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};  // ... last field, fill
  }

  void Exchange() {
    Check(clear_(handle_), "QRLClearBuffer");
    uint8_t transaction = 0;
    Check(transaction_(&transaction), "QRLGetUTID");
    const std::vector<uint8_t> frame = Frame(transaction);
    DWORD word = 0, length = 0, word1 = 0, word2 = 0;
    Check(send_(handle_, frame.data(), frame.size(), kPhoNetMessageType, 1, kTimeoutMs, 0, 0, 0, &word),
          "QRLSend");
    Check(receive_(handle_, &buffer_, &bufferSize_, &length, &word1, &word2, kTimeoutMs, 0, 0, 0),
          "QRLReceive");
    Check(length >= 12 && buffer_[3] == 0xEC && buffer_[8] == transaction && buffer_[9] == 0x28 &&
              buffer_[11] == 0,
          "the hand-written exchange's reply");
  }

 private:
  static constexpr DWORD kBufferSize = 1024, kTimeoutMs = 5000;

  template <class Function>
  void Resolve(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(transport_.get(), name)));
    Check(function != nullptr, name);
  }

  com::UniqueModule transport_;
  uint8_t* buffer_;
  DWORD bufferSize_ = kBufferSize;
  QrlHandle handle_ = 0;
  uint8_t sender_ = 0;
  QRLRegisterFunction* register_ = nullptr;
  QRLUnregisterFunction* unregister_ = nullptr;
  QRLClearBufferFunction* clear_ = nullptr;
  QRLGetUTIDFunction* transaction_ = nullptr;
  QRLSendFunction* send_ = nullptr;
  QRLReceiveFunction* receive_ = nullptr;
  QRLGetObjectIDFunction* objectId_ = nullptr;
};

// Runs both in turn for a while. A process runs slower for up to a second after it starts, whatever it
// runs, while Wine settles.
void WarmUp(const std::function<void()>& one, const std::function<void()>& other) {
  for (const double start = Seconds(); Seconds() - start < kWarmUpSeconds;) {
    Time(kExchangesPerRound / 10, one);
    Time(kExchangesPerRound / 10, other);
  }
}

bool Report(const char* what, double value, double limit) {
  const bool met = value <= limit;
  std::printf("  %-58s %8.2f  (limit %.2f)%s\n", what, value, limit, met ? "" : "  MISSED");
  return met;
}

bool MeasureTxControl(Library& library, sim::Host& host, InstantPhone& phone) {
  const auto feature = library.Create<IHalTxControl>(__uuidof(HalTxControl), host);
  com::Ptr<IGsmTxControlParameter> parameter;
  Check(feature->CreateGsmTxControlParameter(parameter.Put()), "CreateGsmTxControlParameter");
  Check(parameter->put_Property10(kIntegerLastField), "put_Property10");
  HandWrittenTxControl byHand;

  const auto throughLibrary = [&] { Check(feature->GsmTxControl(parameter.Get()), "GsmTxControl"); };
  throughLibrary();
  std::vector<uint8_t> sent = phone.LastRequest();
  if (sent.size() <= 8 || byHand.Frame(sent[8]) != sent) {
    for (uint8_t byte : sent) std::fprintf(stderr, "%02X ", byte);
    throw std::runtime_error("the hand-written frame differs from the library's, above");
  }

  WarmUp(throughLibrary, [&] { byHand.Exchange(); });
  std::vector<double> library_, hand;
  for (int round = 0; round < kRounds; ++round) {
    library_.push_back(Time(kExchangesPerRound, throughLibrary));
    hand.push_back(Time(kExchangesPerRound, [&] { byHand.Exchange(); }));
  }
  std::printf("GsmTxControl, best of %d rounds of %ld exchanges (microseconds each):\n", kRounds,
              kExchangesPerRound);
  std::printf("  %-58s %8.2f\n  %-58s %8.2f\n", "through the DLL, without a log", Fastest(library_),
              "hand-written loop", Fastest(hand));
  return Report("ratio", Fastest(library_) / Fastest(hand), kTxLimit);
}

// One sequence of `items` items, built, sent and answered; the time of each item.
void TuningSequence(IZolRfTuning& feature, long items) {
  com::Ptr<IZolTuningSequence> sequence;
  Check(feature.CreateTuningSequence(sequence.Put()), "CreateTuningSequence");
  for (long i = 0; i < items; ++i) {
    com::Ptr<IZolTuningReq> request;
    Check(feature.CreateTuningReq(kTuningKind, request.Put()), "CreateTuningReq");
    Check(sequence->Add(request.Get()), "IZolTuningSequence::Add");
  }
  com::Ptr<IZolTuningResponses> responses;
  Check(feature.SendTuningReqAndWait(sequence.Get(), responses.Put()), "SendTuningReqAndWait");
  long count = 0;
  Check(responses->get_Count(&count), "IZolTuningResponses::get_Count");
  Check(count == items, "a response to each tuning request");
}

void ControlSequence(IRfTestServerMessaging& feature, long items) {
  com::Ptr<IControlSequence> sequence;
  Check(feature.CreateControlSequence(sequence.Put()), "CreateControlSequence");
  for (long i = 0; i < items; ++i) {
    com::Ptr<ISequenceStep> step;
    Check(feature.CreateSequenceStep(kRfStopStep, step.Put()), "CreateSequenceStep");
    Check(sequence->Add(step.Get()), "IControlSequence::Add");
  }
  com::Ptr<IControlResponses> responses;
  Check(feature.SendTuneRequest(kUnusedValue, sequence.Get(), responses.Put()), "SendTuneRequest");
  long count = 0;
  Check(responses->get_Count(&count), "IControlResponses::get_Count");
  Check(count == items, "a response to each sequence step");
}

bool MeasurePerItem(const char* name, const std::function<void(long)>& run) {
  std::vector<double> small, large;
  for (int round = 0; round < kRounds; ++round) {
    small.push_back(Time(kItemsPerRound / 25, [&] { run(25); }) / 25);
    large.push_back(Time(kItemsPerRound / 250, [&] { run(250); }) / 250);
  }
  std::printf("%s, best of %d rounds of %ld items (microseconds an item, built, sent and answered):\n", name,
              kRounds, kItemsPerRound);
  std::printf("  %-58s %8.2f\n  %-58s %8.2f\n", "25 items", Fastest(small), "250 items", Fastest(large));
  return Report("ratio", Fastest(large) / Fastest(small), kPerItemLimit);
}

bool MeasureMemory(Library& library, sim::Host& host) {
  const auto feature = library.Create<IHalTxControl>(__uuidof(HalTxControl), host);
  com::Ptr<IGsmTxControlParameter> parameter;
  Check(feature->CreateGsmTxControlParameter(parameter.Put()), "CreateGsmTxControlParameter");
  Check(parameter->put_Property10(kIntegerLastField), "put_Property10");
  size_t heapAtBaseline = 0;
  for (long exchange = 1; exchange <= kMemoryExchanges; ++exchange) {
    Check(feature->GsmTxControl(parameter.Get()), "GsmTxControl");
    if (exchange == kMemoryBaseline) heapAtBaseline = HeapBytesInUse();
  }
  const size_t heap = HeapBytesInUse();
  std::printf("Memory at the %ldth and the %ldth exchange (bytes):\n", kMemoryBaseline, kMemoryExchanges);
  std::printf("  %-58s %8zu -> %zu\n", "heap blocks in use", heapAtBaseline, heap);
  const bool met = heap <= heapAtBaseline;
  std::printf("  %-58s %s\n", "growth of the heap", met ? "none" : "MISSED");
  return met;
}

int Run() {
  sim::InstallTransports();
  InstantPhone phone;
  sim::Host host;
  host.StopRecording();
  host.Fail(sim::HostCall::kGetDiagnosticLog);
  Library library;

  bool met = MeasureTxControl(library, host, phone);
  const auto tuning = library.Create<IZolRfTuning>(__uuidof(ZolRfTuning), host);
  met &= MeasurePerItem("Tuning sequence", [&](long items) { TuningSequence(*tuning, items); });
  const auto messaging = library.Create<IRfTestServerMessaging>(__uuidof(RfChipsetApiMessaging), host);
  met &= MeasurePerItem("Control sequence", [&](long items) { ControlSequence(*messaging, items); });
  met &= MeasureMemory(library, host);
  return met ? 0 : 1;
}

}  // namespace
}  // namespace bench

int main() {
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  int result = 1;
  try {
    result = bench::Run();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bench: %s\n", failure.what());
  }
  CoUninitialize();
  return result;
}
