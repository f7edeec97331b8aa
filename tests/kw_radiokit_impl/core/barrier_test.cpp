#include "kw_radiokit_impl/core/barrier.h"

#include "kw_radiokit_impl/core/reporter.h"
#include "support/recording_log.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr HRESULT kFeatureCode = 0x84052050;

TEST(BarrierTest, TurnsEveryExceptionIntoItsCode) {
  const struct {
    void (*body)();
    HRESULT code;
    const char* description;  // null: none is set
    bool logged;
  } kCases[] = {
      {[] { ThrowIfFailed(S_FALSE), ThrowIfFailed(0x04000000); }, S_OK, nullptr, false},
      {[] { ThrowIfFailed(E_ABORT); }, E_ABORT, nullptr, false},
      {[] { ThrowIfNoInterface(false, IID_IUnknown); }, E_NOINTERFACE, nullptr, false},
      {[] { ThrowIfFalse(false, kFeatureCode); }, kFeatureCode, "Radiokit: TX control", true},
      {[] { ThrowIfFalse(false, Reported(kFeatureCode)); }, kFeatureCode, "Radiokit: TX control", false},
      {[] { ThrowIfFalse(false, 0x840E0005); }, HRESULT(0x840E0005), "Feature framework: ", true},
      {[] { throw Xev::CException("here"); }, HRESULT(0x840E0002), "Feature framework: ", true},
      {[] { throw std::bad_alloc(); }, E_OUTOFMEMORY, "", true},
      {[] { throw std::out_of_range("far out"); }, HRESULT(0x840E0503), ": far out", true},
      {[] { throw std::length_error("too long"); }, HRESULT(0x840E0504), ": too long", true},
      {[] { throw std::runtime_error(""); }, HRESULT(0x840E0001), "Feature framework: ", true},
      {[] { throw 7; }, HRESULT(0x840E0003), "Feature framework: ", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    RecordingLog log;
    SetErrorInfo(0, nullptr);
    EXPECT_HR(Guarded(&log, "Method", [&] { c.body(); }), c.code);
    const ErrorInfo info = TakeErrorInfo();
    EXPECT_EQ(info.present, c.description != nullptr);
    EXPECT_THAT(info.description, HasSubstr(c.description ? c.description : ""));
    EXPECT_EQ(log.Texts(), (c.logged ? std::vector<std::string>{"Method", info.description, "Method"}
                                     : std::vector<std::string>{"Method", "Method"}));
  }
}

TEST(BarrierTest, AnInnerOperationRecordsItsFailureWithinItsTrace) {
  const struct {
    void (*body)();
    HRESULT code;
    bool logged;
  } kCases[] = {
      {[] { ThrowIfFalse(false, kFeatureCode); }, kFeatureCode, true},
      {[] { throw std::out_of_range("far out"); }, HRESULT(0x840E0503), true},
      {[] { throw 7; }, HRESULT(0x840E0003), true},
      {[] { ThrowIfFalse(false, Reported(kFeatureCode)); }, kFeatureCode, false},
      {[] { ThrowIfFailed(E_ABORT); }, E_ABORT, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    EXPECT_HR(Guarded(c.body), c.code);
    const ErrorInfo alone = TakeErrorInfo();

    RecordingLog log;
    const auto inner = [&] { Traced(&log, "Inner", [&] { Traced(&log, "Innermost", c.body); }); };
    EXPECT_HR(Guarded(&log, "Outer", inner), c.code);
    const ErrorInfo info = TakeErrorInfo();
    EXPECT_EQ(info.present, alone.present);
    EXPECT_EQ(info.description, alone.description);
    std::vector<std::string> expected = {"Outer", "Inner", "Innermost", "Innermost", "Inner", "Outer"};
    if (c.logged) expected.insert(expected.begin() + 3, info.description);
    EXPECT_EQ(log.Texts(), expected);
  }
}

TEST(BarrierTest, AnInnerOperationWithoutALogLeavesTheReportToItsCaller) {
  RecordingLog log;
  const auto inner = [] { Traced(nullptr, "Inner", [] { ThrowIfFalse(false, kFeatureCode); }); };
  EXPECT_HR(Guarded(&log, "Outer", inner), kFeatureCode);
  EXPECT_THAT(log.Texts(), ElementsAre("Outer", HasSubstr("Radiokit: TX control"), "Outer"));
  EXPECT_THAT(ErrorDescription(), HasSubstr("Radiokit: TX control"));
}

TEST(BarrierTest, PassingOnAFailureKeepsItsDescription) {
  EXPECT_HR(Guarded([] { ThrowIfFailed(ReportFrameworkErrorNoLog(0x840E0503, {"first"})); }), 0x840E0503);
  EXPECT_THAT(ErrorDescription(), HasSubstr("first"));
}

TEST(BarrierTest, ReplacesOnlyTheFailuresOfCallees) {
  EXPECT_HR(Guarded([] { ReplaceFailure(kFeatureCode, [] { ThrowIfFailed(E_ABORT); }); }), kFeatureCode);
  EXPECT_HR(Guarded([] { ReplaceFailure(kFeatureCode, [] { Throw(E_FAIL); }); }), E_FAIL);
  RecordingLog log;  // an inner operation's own failure is no callee's, though it has been reported
  const auto inner = [&] { Traced(&log, "Inner", [] { Throw(E_FAIL); }); };
  EXPECT_HR(Guarded([&] { ReplaceFailure(kFeatureCode, inner); }), E_FAIL);
}

TEST(BarrierTest, OriginNamesFileAndLine) {
#line 42 "kw_radiokit_impl/feature_foo/foo.cpp"
  EXPECT_EQ(OriginText(Origin::current()), "feature_foo\\foo(42) : Warning: ");
}

}  // namespace
