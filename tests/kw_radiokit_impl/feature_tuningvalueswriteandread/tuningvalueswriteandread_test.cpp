#include <cmath>
#include <functional>

#include "kw_radiokit_impl/feature_tuningvalueswriteandread/tuningvalueswriteandread_idl.h"
#include "support/support.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using Feature = ITuningValuesWriteAndRead;
using Longs = std::vector<long>;

constexpr char kStarted[] = "58 83: 00 07 0000 0000";

// The named properties of an object, then its values if it has any.
Longs Fields(const auto& object, std::initializer_list<const wchar_t*> names) {
  Longs fields;
  for (const wchar_t* name : names) fields.push_back(CallByName(object, name).value.lVal);
  using I = std::remove_reference_t<decltype(*object)>;
  if constexpr (requires { &I::get_Values; }) {
    if (const auto array = Get(object, &I::get_Values); array.Get()) {
      for (const long value : ValuesOf<long>(array)) fields.push_back(value);
    }
  }
  return fields;
}

std::vector<Longs> Rows(const auto& collection, std::initializer_list<const wchar_t*> names) {
  std::vector<Longs> rows;
  for (const auto& item : ItemsOf(collection)) rows.push_back(Fields(item, names));
  return rows;
}

class TuningValuesTest : public FeatureTest {
 protected:
  com::Ptr<ITuningValues> List(long id, long second, const Longs& values) {
    const auto list = Get(feature, &Feature::CreateTuningValues);
    EXPECT_OK(list->put_TuningId(id));
    EXPECT_OK(list->put_Property2(second));
    EXPECT_OK(list->put_Values(ArrayOf(values, 1).Address()));
    return list;
  }

  com::Ptr<ITuningValuesRead> Read(long id, long second, long third) {
    const auto read = Get(feature, &Feature::CreateTuningValuesRead);
    EXPECT_OK(read->put_TuningId(id));
    EXPECT_OK(read->put_Property2(second));
    EXPECT_OK(read->put_Property3(third));
    return read;
  }

  void AddToBoth(const com::Ptr<ITuningValues>& list) {
    EXPECT_OK(lists->AddTuningValues(list.Get()));
    EXPECT_OK(rftsLists->AddTuningValues(list.Get()));
  }

  void AddToBoth(const com::Ptr<ITuningValuesRead>& read) {
    EXPECT_OK(reads->AddTuningReadValues(read.Get()));
    EXPECT_OK(rftsReads->AddTuningReadValues(read.Get()));
  }

  HRESULT Write() { return feature->WriteTuningValues(lists.Get(), results.Put()); }
  HRESULT Restore() { return feature->RestoreTuningValues(lists.Get(), results.Put()); }
  HRESULT Backup() { return feature->BackupTuningValues(reads.Get(), backup.Put()); }
  HRESULT RftsRestore() {
    return feature->RestoreTuningValuesRfTestServer(rftsLists.Get(), rftsResults.Put());
  }
  HRESULT RftsBackup() { return feature->BackupTuningValuesRfTestServer(rftsReads.Get(), rftsBackup.Put()); }
  HRESULT ReadIds() { return feature->ReadTuningIdsFromRfTestServer(7, ids.Put()); }

  com::Ptr<Feature> feature = Create<Feature, TuningValuesWriteAndRead>();
  com::Ptr<ITuningValuesCollection> lists = Get(feature, &Feature::CreateTuningValuesCollection);
  com::Ptr<ITuningValuesReadCollection> reads = Get(feature, &Feature::CreateTuningValuesReadCollection);
  com::Ptr<IRftsTuningValuesCollection> rftsLists = Get(feature, &Feature::CreateRftsTuningValuesCollection);
  com::Ptr<IRftsTuningValuesReadCollection> rftsReads =
      Get(feature, &Feature::CreateRftsTuningValuesReadCollection);

  com::Ptr<ITuningValuesResults> results;
  com::Ptr<ITuningValuesCollection> backup;
  com::Ptr<ITuningValuesWriteResults> rftsResults;
  com::Ptr<ITuningValuesReadResults> rftsBackup;
  com::Ptr<IRftsTuningValuesReadCollection> ids;
};

TEST_F(TuningValuesTest, WritesAllListsInOneMessage) {
  AddToBoth(List(0x0101, 2, {10, -1, 3}));
  AddToBoth(List(0x10202, 3, {1, 2, 3, 0x10004}));
  AddToBoth(List(5, 6, {}));
  phone
      .Expect(
          "EC 1F: 00*8 0003  007A 0010 0101 0002 0003 000A FFFF 0003"
          "  007A 0014 0202 0003 0004 0001 0002 0003 0004 0000  007A 000C 0005 0006 0000 0000")
      .Reply("EC 20: 00 00 0000 0003  007B 0008 00 777777  007B 0000 F1 000000  007B 0008 02 000000");
  ASSERT_OK(Write());
  EXPECT_THAT(Rows(results, {L"Property1"}), ElementsAre(Longs{0}, Longs{0xF1}, Longs{2}));
  EXPECT_EQ(Enumerate<ITuningValuesResult>(results).size(), 3u);
  EXPECT_THAT(phone.ReceiveTimeouts(), ElementsAre(5000));
  EXPECT_THAT(host.LogTexts(sim::LogRecord::kExit),
              IsSupersetOf({"CTuningValuesWriteAndRead::WriteTuningValues", "CTuningValuesResults::Add",
                            "CTuningValuesWriteAndRead::get_RF_API_VALUES_WRITE_RESULTS"}));
}

TEST_F(TuningValuesTest, ABackupGoesBackUnchanged) {
  AddToBoth(Read(0x8001, 2, 3));
  AddToBoth(Read(4, 5, 6));
  phone.Expect("EC 21: 00*8 0001  0078 000C 8001 0002 0003 0000")
      .Reply(
          "EC 22: 00 00 0000 0002  0079 0010 FFFE 8001 0002 0001 8000 0000  0079 000C 0000 8001 FFFF 0000");
  phone.Expect("EC 21: 00*8 0001  0078 000C 0004 0005 0006 0000")
      .Reply("EC 22: 00 00 0000 0001  0079 0010 0009 0004 0005 0002 7FFF FFFF");
  ASSERT_OK(Backup());
  EXPECT_THAT(Rows(backup, {L"Property4", L"TuningId", L"Property2"}),
              ElementsAre(Longs{-2, -32767, 2, -32768}, Longs{0, -32767, -1}, Longs{9, 4, 5, 32767, -1}));

  const auto written = [](int result) {
    return "EC 20: 00 00 0000 0001  007B 0008" + sim::U8(result) + "000000";
  };
  phone.Expect("EC 1F: 00*8 0001  007A 000C 8001 0002 0001 8000").Reply(written(1));
  phone.Expect("EC 1F: 00*8 0001  007A 000C 8001 FFFF 0000 0000").Reply(written(2));
  phone.Expect("EC 1F: 00*8 0001  007A 0010 0004 0005 0002 7FFF FFFF 0000").Reply(written(3));
  lists = backup;
  ASSERT_OK(Restore());
  EXPECT_THAT(Rows(results, {L"Property1"}), ElementsAre(Longs{1}, Longs{2}, Longs{3}));
}

TEST_F(TuningValuesTest, AFailedWriteStillGivesItsStatus) {
  AddToBoth(List(1, 2, {3}));
  const std::pair<long, HRESULT> kCases[] = {{1, 0x84051674},   {2, 0x84051675}, {3, 0x84051676},
                                             {4, 0x84051677},   {5, 0x84051678}, {6, 0x84051679},
                                             {255, 0x8405167A}, {7, 0x84051674}};
  for (const auto& [status, code] : kCases) {
    phone.Expect("EC 1F: ...").Reply("EC 20: 00" + sim::U8(status) + "0000 0001  007B 0008 00 000000");
    EXPECT_HR(Write(), code);
    EXPECT_THAT(ErrorDescription(), HasSubstr(",00,7b,00,08,"));
    EXPECT_EQ(Fields(results, {L"Status", L"Count"}), (Longs{status, 0}));
  }
  phone.Expect("EC 1F: ...").Reply("EC 20:").CutTo(9);
  EXPECT_HR(Write(), 0x84051672);
  EXPECT_TRUE(results);
  phone.Expect("EC 1F: ...");
  EXPECT_HR(Write(), sim::kTimedOut);
  EXPECT_FALSE(results);
}

TEST_F(TuningValuesTest, ARestoreEndsAtItsFirstFailureAndKeepsTheResultsBefore) {
  AddToBoth(List(1, 2, {3}));
  AddToBoth(List(4, 5, {6}));
  AddToBoth(com::Ptr<ITuningValues>());
  constexpr char kWritten[] = "EC 20: 00 00 0000 0001  007B 0008 00 000000";
  phone.Expect("EC 1F: ...").Reply(kWritten);
  phone.Expect("EC 1F: ...").Reply("EC 20: 00 03");
  EXPECT_HR(Restore(), 0x84051676);
  EXPECT_EQ(Fields(results, {L"Status", L"Count"}), (Longs{3, 1}));

  phone.Expect("EC 1F: ...").Reply(kWritten).Times(2);
  EXPECT_HR(Restore(), E_NOINTERFACE);
  EXPECT_EQ(Fields(results, {L"Status", L"Count"}), (Longs{0, 2}));
}

TEST_F(TuningValuesTest, AnIncompleteBackupIsNoSuccess) {
  AddToBoth(Read(1, 2, 3));
  const std::string list = " 0079 0010 0000 0001 0002 0002 0003 0004 ";
  const std::tuple<std::string, HRESULT, long> kCases[] = {
      {"EC 22: 00 00 0000 0000" + list, S_OK, 0},
      {"EC 22: 00 00 0000 FFFF" + list, S_OK, 0},
      {"EC 22: 00 00 0000 0003" + list + "007B 0004" + list, S_OK, 1},
      {"EC 22: 00 00 0000 0001  0079 0010 0000 0001 0002 0001 0003", S_OK, 1},  // only the fill is missing
      {"EC 22: 00 00 0000 0002" + list, 0x84051672, 1},
      {"EC 22: 00 00 0000 0001  0079 0010 0000 0001 0002 0003 0003 0004", 0x84051672, 0},
      {"EC 22: 00 00 0000 0001  0079 0010 0000 0001 0002 FFFF 0003 0004", 0x84051672, 0},
      {"EC 22: 00 00 0000 00", 0x84051672, 0},
      {"EC 22: 00", 0x84051672, 0},
      {"EC 22: 00 05", 0x84051678, 0},
      {"EC F0: 17 00", 0x84051673, 0},
  };
  for (const auto& [reply, code, count] : kCases) {
    phone.Expect("EC 21: ...").Reply(reply);
    EXPECT_HR(Backup(), code) << reply;
    EXPECT_EQ(Get(backup, &ITuningValuesCollection::get_Count), count) << reply;
  }
}

TEST_F(TuningValuesTest, RestoresThroughTheRfTestServerWhateverItsStatus) {
  AddToBoth(List(0x0101, 2, {10, -1, 3}));
  AddToBoth(List(5, 6, {7, 8}));
  rftsLists->put_SequenceParameter(0x18001);
  phone
      .Expect(
          "58 82: 01 00 8001 0002  102B 0010 0101 0002 0003 000A FFFF 0003  102B 0010 0005 0006 0002 0007 "
          "0008 0000")
      .Reply(kStarted)
      .Reply("58 83: 00 03 8001 0002  102C 0008 0000 FFFE  102C 0008 8000 0005");
  ASSERT_OK(RftsRestore());
  EXPECT_EQ(Fields(rftsResults, {L"Status", L"SequenceParameter"}), (Longs{3, -32767}));
  EXPECT_THAT(Rows(rftsResults, {L"Property1", L"Property2"}), ElementsAre(Longs{0, -2}, Longs{-32768, 5}));
  EXPECT_THAT(phone.ReceiveTimeouts(), ElementsAre(5000, 5000));
  EXPECT_HR(rftsResults->get_Status(nullptr), 0x8405167B);
  EXPECT_HR(ItemsOf(rftsResults)[0]->get_Property1(nullptr), 0x8405167B);
}

TEST_F(TuningValuesTest, BacksUpTheIdsThatTheRfTestServerLists) {
  phone.Expect("58 82: 01 00 0007 0001  1029 000C 0004 0000 0000 0000")
      .Reply(kStarted)
      .Reply(
          "58 83: 00 00 0008 0002  102A 0010 0000 0004 0002 0005 0009 0000  102A 000C 0000 0004 0001 800C");
  ASSERT_OK(ReadIds());
  EXPECT_THAT(Rows(ids, {L"TuningId", L"Property2", L"Property3"}),
              ElementsAre(Longs{5, 0, 0}, Longs{9, 0, 0}, Longs{-32756, 0, 0}));

  phone
      .Expect(
          "58 82: 01 00 0008 0003  1029 000C 0005 0000 0000 0000  1029 000C 0009 0000 0000 0000"
          "  1029 000C 800C 0000 0000 0000")
      .Reply(kStarted)
      .Reply(
          "58 83: 00 01 0008 0003  102A 0010 0000 0005 0002 0001 FFFF 0000  102A 000C 0002 0009 0000 0000"
          "  102A 000C 0000 800C 0001 0003");
  rftsReads = ids;
  ASSERT_OK(RftsBackup());
  EXPECT_EQ(Fields(rftsBackup, {L"Status", L"SequenceParameter"}), (Longs{1, 8}));
  EXPECT_THAT(Rows(rftsBackup, {L"Property1", L"Property2"}),
              ElementsAre(Longs{0, 5, 1, -1}, Longs{2, 9}, Longs{0, -32756, 3}));
  EXPECT_FALSE(ItemsOf(rftsBackup)[0].As<IDispatch>());
}

TEST_F(TuningValuesTest, JudgesTheRfTestServersSecondReply) {
  AddToBoth(Read(1, 2, 3));
  const std::tuple<const char*, HRESULT, HRESULT> kCases[] = {
      // The reply, then what the id read and the backup make of it.
      {"58 83: 00 01 0007 0000", 0x8405167E, S_OK},
      {"58 83: 00 00 0007 0001  102A 000C 0001 0004 0001 0005", 0x8405167E, S_OK},
      {"58 83: 00 00 0007 0001  102C 0008 0001 0000", S_OK, S_OK},
      {"58 83: 00 00 0007 0002  102A 000C 0000 0004 0001 0005", 0x8405167C, 0x8405167C},
      {"58 83: 00 00 0007 0001  102A 000C 0000 0004 0002 0005", 0x8405167C, 0x8405167C},
      {"58 83: 00 00 0007 0001  102A 000C 0000 0004 8000 0005", 0x8405167C, 0x8405167C},
      {"58 83: 00 00 0007", 0x8405167C, 0x8405167C},
      {"58 84: 00 00 0007 0000", 0x8405167D, 0x8405167D},
  };
  for (const auto& [reply, ofIdRead, ofBackup] : kCases) {
    phone.Expect("58 82: ...").Reply(kStarted).Reply(reply).Times(2);
    EXPECT_HR(ReadIds(), ofIdRead) << reply;
    EXPECT_HR(RftsBackup(), ofBackup) << reply;
    EXPECT_EQ(bool(ids), ofIdRead == S_OK);
    EXPECT_EQ(bool(rftsBackup), ofBackup == S_OK);
  }
  EXPECT_THAT(ErrorDescription(), HasSubstr(",84,00,00,00,07,"));

  phone.Expect("58 82: ...").Reply(kStarted);
  EXPECT_HR(RftsBackup(), sim::kTimedOut);
  EXPECT_TRUE(HasErrorInfo());
}

TEST_F(TuningValuesTest, AFailureIsLoggedOnceInsideTheTraceOfTheStepThatFindsIt) {
  using Lines = std::vector<std::string>;
  const auto traced = [](const std::string& name, Lines lines) {
    lines.insert(lines.begin(), "> CTuningValuesWriteAndRead::" + name);
    lines.push_back("< CTuningValuesWriteAndRead::" + name);
    return lines;
  };
  const auto join = [](std::initializer_list<Lines> parts) {
    Lines lines;
    for (const Lines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
  };
  const Lines send = {"> Xev::Communication::CStream::Send", "sent", "< Xev::Communication::CStream::Send"};
  const Lines wait = {"> Xev::Communication::CStream::Wait", "received",
                      "< Xev::Communication::CStream::Wait"};
  const Lines exchange = join({send, wait});
  AddToBoth(List(1, 2, {3}));
  AddToBoth(Read(1, 2, 3));
  const struct {
    std::function<HRESULT()> call;
    std::function<void()> replies;
    DWORD code;
    Lines outline;
  } kCases[] = {
      {[&] { return Write(); }, [&] { phone.Expect("EC 1F: ...").Reply("EC 22: 00 00 0000 0000"); },
       0x84051673,
       traced("WriteTuningValues",
              join({exchange, traced("get_RF_API_VALUES_WRITE_RESULTS", {"error 0x84051673"})}))},
      {[&] { return Restore(); }, [&] { phone.Expect("EC 1F: ...").Reply("EC 20: 00 02 0000 0000"); },
       0x84051675,
       traced("RestoreTuningValues",
              join({exchange, traced("get_RF_API_VALUES_WRITE_RESULTS", {"error 0x84051675"})}))},
      {[&] { return Backup(); }, [&] { phone.Expect("EC 21: ...").Reply("EC 22: 00 06 0000 0000"); },
       0x84051679,
       traced("BackupTuningValues",
              join({exchange, traced("get_RF_API_VALUES_READ_RESULTS", {"error 0x84051679"})}))},
      {[&] { return ReadIds(); },
       [&] { phone.Expect("58 82: ...").Reply(kStarted).Reply("58 84: 00 00 0007 0000"); }, 0x8405167D,
       traced("ReadTuningIdsFromRfTestServer",
              join({traced("AppendRftsSequenceHeader", {}), traced("StartSequence", exchange),
                    traced("WaitForReadAllResults", join({wait, {"error 0x8405167D"}}))}))},
  };
  phone.Expect("EC 1F: ...").Reply("EC 20: 00 00 0000 0000");
  ASSERT_OK(Write());  // the stream is built, and leaves its records out of those that follow
  for (const auto& c : kCases) {
    c.replies();
    host.ClearLog();
    EXPECT_HR(c.call(), HRESULT(c.code));
    EXPECT_EQ(host.LogTrail(), c.outline);
  }
}

TEST_F(TuningValuesTest, MissingOrFailingInputSendsNothing) {
  const auto all = [&] { return std::vector{Write(), Restore(), Backup(), RftsRestore(), RftsBackup()}; };
  EXPECT_THAT(all(), ElementsAre(0x84051671, 0x84051670, 0x84051671, 0x8405167B, 0x8405167B));

  AddToBoth(Foreign<ITuningValues>(E_ACCESSDENIED));
  AddToBoth(Foreign<ITuningValuesRead>(E_ACCESSDENIED));
  EXPECT_THAT(all(), testing::Each(E_ACCESSDENIED));
  EXPECT_HR(feature->RestoreTuningValues(lists.Get(), nullptr), 0x84051671);
  EXPECT_HR(feature->ReadTuningIdsFromRfTestServer(0, nullptr), 0x8405167B);

  lists = nullptr, reads = nullptr, rftsLists = nullptr, rftsReads = nullptr;
  EXPECT_THAT(all(), ElementsAre(0x84051671, 0x84051671, 0x84051671, 0x8405167B, 0x8405167B));
}

TEST_F(TuningValuesTest, WhatOutgrowsAMessageIsNotSent) {
  const auto list = List(1, 2, Longs(17000));
  AddToBoth(list);
  AddToBoth(list);
  EXPECT_HR(Write(), 0x84051671);
  EXPECT_HR(RftsRestore(), 0x8405167B);

  list->put_Values(ArrayOf(Longs(0x10001)).Address());
  EXPECT_HR(Restore(), 0x84051671);

  const auto read = Read(1, 2, 3);
  for (long i = 0; i < 0x10001; ++i) rftsReads->AddTuningReadValues(read.Get());
  EXPECT_HR(RftsBackup(), 0x8405167B);
}

TEST_F(TuningValuesTest, ValuesTakeAnyArrayOfNumbers) {
  const auto list = List(0, 0, {});
  const auto put = [&](com::SafeArray array, HRESULT expected = S_OK) {
    EXPECT_HR(list->put_Values(array.Address()), expected);
    return Fields(list, {});
  };
  EXPECT_THAT(put(ArrayOf<short>({-2, 300})), ElementsAre(-2, 300));
  EXPECT_THAT(put(ArrayOf<uint32_t>({0xFFFFFFFF}, 0, VT_UI4)), ElementsAre(-1));
  EXPECT_THAT(put(ArrayOf<double>({2.5, -2.5, 0.4}, -3)), ElementsAre(3, -3, 0));
  EXPECT_THAT(put(ArrayOfVariants({7L, 8.0})), ElementsAre(7, 8));
  EXPECT_EQ(LowerBoundOf(Get(list, &ITuningValues::get_Values)), 0);

  EXPECT_THAT(put(ArrayOfVariants({1L, std::wstring_view(L"2")}), E_INVALIDARG), ElementsAre(7, 8));
  EXPECT_THAT(put(ArrayOf<double>({1, NAN}), E_INVALIDARG), ElementsAre(7, 8));
  EXPECT_THAT(put(ArrayOf<double>({3e9}), E_INVALIDARG), ElementsAre(7, 8));
  EXPECT_THAT(put(ArrayOfShape(VT_BSTR, {{2, 0}}), E_INVALIDARG), ElementsAre(7, 8));
  EXPECT_THAT(put(ArrayOfShape(VT_I4, {{2, 0}, {2, 0}}), E_INVALIDARG), ElementsAre(7, 8));
  EXPECT_HR(list->put_Values(nullptr), 0x84051671);

  put({});
  EXPECT_EQ(Get(list, &ITuningValues::get_Values).Get(), nullptr);
  EXPECT_FALSE(list.As<IDispatch>());
  EXPECT_FALSE(Read(0, 0, 0).As<IDispatch>());
}

}  // namespace
