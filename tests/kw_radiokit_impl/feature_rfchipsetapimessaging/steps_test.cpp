#include "fixture.h"

namespace chipset_test {
namespace {

using Settings = std::vector<std::pair<std::wstring, com::Variant>>;

constexpr char kNoResponses[] = "58 83: 00 00 0000 0000";

const Longs kSeven = {0x11223344, -1, 3, 4, 5, 6, 7};
const Longs kEight = {0x11223344, -1, 3, 4, 5, 6, 7, 8};
const std::string kSevenWords = " 3344 FFFF 0003 0004 0005 0006 0007";
const std::string kSevenLongs = " 11223344 FFFFFFFF 00000003 00000004 00000005 00000006 00000007";

class StepTest : public ChipsetTest {
 protected:
  com::Ptr<ISequenceStep> NewStep(long type) {
    return Get(server, &IRfTestServerMessaging::CreateSequenceStep, type);
  }

  // Every setting must read back.
  com::Ptr<IDispatch> NewStep(long type, REFIID iid, const Settings& settings) {
    const auto face = Face(NewStep(type).Get(), iid);
    ExpectProperties(face, "Type=" + std::to_string(type));
    for (const auto& [name, value] : settings) {
      EXPECT_OK(PutByName(face, name, {value}).result) << ToText(name);
      ExpectProperties(face, ToText(name) + "=" + Show(value));
    }
    return face;
  }

  com::Ptr<IControlSequence> NewSequence() {
    return Get(server, &IRfTestServerMessaging::CreateControlSequence);
  }

  HRESULT Send(const com::Ptr<IControlSequence>& sequence) {
    com::Ptr<IControlResponses> responses;
    return server->SendTuneRequest(0x77, sequence.Get(), responses.Put());
  }

  HRESULT SendAlone(Subject<ISequenceStep> step) {
    const auto sequence = NewSequence();
    sequence->Add(step.object.Get());
    return Send(sequence);
  }

  void ExpectSubBlock(Subject<ISequenceStep> step, const std::string& subBlock) {
    phone.Expect("58 82: 01 00 0000 0001 " + subBlock).Reply(kNoResponses);
    EXPECT_OK(SendAlone(step));
  }
};

// clang-format off
TEST_F(StepTest, EncodesFieldsAndArrays) {
  struct Case {
    long type;
    IID iid;
    std::optional<long> band;  // comes with channel 0x10264
    long parameters;           // 0x701A1, 0x702A2 and so on
    Settings others;
    std::string subBlock;
  };
  const auto dac = [](long size, const Longs& values) {
    return Settings{{L"DacValueSize", size}, {L"DacValues", List(values)}};
  };
  // Band 10 is below WCDMA and TD-SCDMA, and so tells a band word from a band byte.
  const Case kCases[] = {
      {0, __uuidof(ISeqStepGsmRxWait), 3, 2, {}, "1005 000C 0002 0264 01A1 02A2"},
      {0, __uuidof(ISeqStepGsmRxWait), 7, 2, {}, "1005 000C 0000 0264 01A1 02A2"},
      {1, __uuidof(ISeqStepGsmRxRssi), 4, 3, {}, "1003 0010 0003 0264 00A1 00A2 03A3 0000"},
      {2, __uuidof(ISeqStepGsmTxPcl), 2, 3, {{L"PclValues", List(kEight)}},
       "1009 0020 0001 0264 01A1 02A2 03A3" + kSevenWords + " 0008 0000"},
      {3, __uuidof(ISeqStepGsmTxDac), 1, 3, dac(0, {1}), "100B 0010 0000 0264 01A1 02A2 03A3 0000"},
      {3, __uuidof(ISeqStepGsmTxDac), 2, 3, dac(1, kEight),
       "100B 0020 0001 0264 01A1 02A2 03A3 0001" + kSevenWords + " 0008"},
      {3, __uuidof(ISeqStepGsmTxDac), 3, 3, dac(2, kEight),
       "100B 0030 0002 0264 01A1 02A2 03A3 0002" + kSevenLongs + " 00000008"},
      {4, __uuidof(ISeqStepRfStop), {}, 0, {}, "1021 0004"},
      {5, __uuidof(ISeqStepTdscdmaRxWait), 10, 2, {}, "1019 000C FFBC 0264 02A2 01A1"},
      {6, __uuidof(ISeqStepTdscdmaRxRssi), 10, 3, {}, "1017 0010 FFBC 0264 01A1 02A2 03A3 0000"},
      {7, __uuidof(ISeqStepTdscdmaTxDbm), 10, 4, {{L"DbmValues", List(kSeven)}},
       "101D 0020 00BC 0264 01A1 02A2 03A3 04A4" + kSevenWords + " 0000"},
      {8, __uuidof(ISeqStepTdscdmaTxDac), 10, 4, dac(0, kSeven),
       "101F 0014 FFBC 0264 01A1 02A2 03A3 04A4 0000 0000"},
      {8, __uuidof(ISeqStepTdscdmaTxDac), 78, 4, dac(1, kEight),
       "101F 0020 0000 0264 01A1 02A2 03A3 04A4 0001" + kSevenWords},
      {8, __uuidof(ISeqStepTdscdmaTxDac), 80, 4, dac(2, kSeven),
       "101F 0030 0002 0264 01A1 02A2 03A3 04A4 0002" + kSevenLongs + " 0000"},
      {19, __uuidof(ISeqStepZolRficRead), {}, 3, {}, "1029 000C 01A1 02A2 03A3 0000"},
      {20, __uuidof(ISeqStepZolRficWrite), {}, 2, {{L"RficData", List(kSeven)}},
       "102B 0018 01A1 02A2 0007" + kSevenWords},
      {20, __uuidof(ISeqStepZolRficWrite), {}, 2, {{L"RficData", List({})}}, "102B 000C 01A1 02A2 0000 0000"},
      {21, __uuidof(ISeqStepZolRfCalStore), {}, 1, {}, "1027 0008 01A1 0000"},
      {22, __uuidof(ISeqStepZolRfCalLoad), {}, 2, {}, "1025 0008 01A1 02A2"},
      {23, __uuidof(ISeqStepWcdmaRxRssi), 5, 3, {}, "100D 0010 FFF7 0264 01A1 00A2 03A3 0000"},
      {24, __uuidof(ISeqStepWcdmaRxIq), LONG_MIN, 3, {}, "1011 0010 FFF2 0264 01A1 00A2 03A3 0000"},
      {25, __uuidof(ISeqStepWcdmaTxDbm), 10, 2, {{L"DbmValues", List({1, -2})}},
       "1013 0014 00FC 0264 01A1 02A2 0002 0001 FFFE 0000"},
      {26, __uuidof(ISeqStepWcdmaTxDac), 10, 2, dac(1, kSeven),
       "1015 0020 00FC 0264 01A1 02A2 0001 0007" + kSevenWords + " 0000"},
      {26, __uuidof(ISeqStepWcdmaTxDac), 14, 2, dac(2, kSeven),
       "1015 002C 0000 0264 01A1 02A2 0002 0007" + kSevenLongs},
      {26, __uuidof(ISeqStepWcdmaTxDac), 45, 2, dac(3, kSeven), "1015 0010 001F 0264 01A1 02A2 0003 0007"},
      {27, __uuidof(ISeqStepWcdmaRxWait), 10, 2, {}, "100F 000C 00FC 0264 02A2 01A1"},
      {33, __uuidof(ISeqStepRfAlign), 4, 3, {}, "102F 0010 0000 0003 0264 01A1 02A2 03A3"},
      {33, __uuidof(ISeqStepRfAlign), 10, 3, {{L"SystemType", 1L}},
       "102F 0010 0001 FFBC 0264 01A1 02A2 03A3"},
      {33, __uuidof(ISeqStepRfAlign), 14, 3, {{L"SystemType", 2L}},
       "102F 0010 0002 FFFA 0264 01A1 02A2 03A3"},
      {34, __uuidof(ISeqStepZolGsmRxIq), 2, 3, {}, "1007 0010 0001 0264 01A1 00A2 03A3 0000"},
      {35, __uuidof(ISeqStepZolTdscdmaRxIq), 10, 3, {}, "101B 0010 FFBC 0264 01A1 00A2 03A3 0000"},
      {36, __uuidof(ISeqStepRfInit), {}, 2, {}, "1001 0008 01A1 02A2"},
  };
  // clang-format on
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.subBlock);
    Settings settings = row.others;
    if (row.band) settings.insert(settings.end(), {{L"BandNumber", *row.band}, {L"ChannelNumber", 0x10264L}});
    for (long i = 1; i <= row.parameters; ++i) {
      settings.emplace_back(L"Parameter" + std::to_wstring(i), 0x700A0 + 0x101 * i);
    }
    ExpectSubBlock(NewStep(row.type, row.iid, settings), row.subBlock);
  }
}

TEST_F(StepTest, EncodesPoints) {
  struct Case {
    long type;
    IID iid;
    std::string id;
    std::string band3;
    bool sync = false;
  };
  const Case kCases[] = {
      {9, __uuidof(ISeqStepGsmRxGainCalib), "1086", "0002"},
      {10, __uuidof(ISeqStepGsmRxFreqComp), "1088", "0002"},
      {11, __uuidof(ISeqStepTdscdmaRxGainCalib), "1098", "FFB5"},
      {12, __uuidof(ISeqStepTdscdmaRxFreqComp), "109A", "FFB5"},
      {13, __uuidof(ISeqStepGsmRxSnrMeas), "108A", "0002"},
      {14, __uuidof(ISeqStepTdscdmaRxSnrMeas), "109C", "FFB5"},
      {15, __uuidof(ISeqStepGsmRxSync), "1082", "0002", true},
      {16, __uuidof(ISeqStepTdscdmaRxSync), "1094", "FFB5", true},
      {28, __uuidof(ISeqStepWcdmaRxSync), "10A0", "00F5", true},
      {29, __uuidof(ISeqStepWcdmaRxAfcCalib), "10A2", "00F5"},
      {30, __uuidof(ISeqStepWcdmaRxGainCalib), "10A4", "FFF5"},
      {31, __uuidof(ISeqStepWcdmaRxFreqCompCalib), "10A6", "FFF5"},
      {32, __uuidof(ISeqStepWcdmaRxSnrMeas), "10A8", "FFF5"},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.id);
    const auto step =
        NewStep(row.type, row.iid, row.sync ? Settings{{L"SyncParameter", 0x11223344L}} : Settings{});
    EXPECT_OK(CallByName(step, L"AddPoint", {0x01020304L, 3L, 70000L, 0x10105L}).result);
    EXPECT_OK(CallByName(step, L"AddPoint", {-2L, 3L, 62L, -1L}).result);
    ExpectSubBlock(step, row.id + (row.sync ? " 0024 11223344" : " 0020") + " 0000 0002 01020304 " +
                             row.band3 + " 1170 0105 0000 FFFFFFFE " + row.band3 + " 003E FFFF 0000");
  }
}

TEST_F(StepTest, RefusesStepsThatCannotBeEncoded) {
  const HRESULT kUnreadable = 0x840E0003;
  const IID gsmDac = __uuidof(ISeqStepGsmTxDac), tdscdmaDac = __uuidof(ISeqStepTdscdmaTxDac);
  const std::tuple<long, IID, Settings, HRESULT> kCases[] = {
      {2, __uuidof(ISeqStepGsmTxPcl), {}, kUnreadable},
      {3, gsmDac, {}, kUnreadable},
      {20, __uuidof(ISeqStepZolRficWrite), {{L"RficData", List(kEight, 1)}}, kUnreadable},
      {25, __uuidof(ISeqStepWcdmaTxDbm), {{L"DbmValues", List(kEight, -1)}}, kUnreadable},
      {8, tdscdmaDac, {{L"DacValues", List(Longs(6))}}, kUnreadable},
      {2, __uuidof(ISeqStepGsmTxPcl), {{L"PclValues", List(kSeven)}}, E_INVALIDARG},
      {7, __uuidof(ISeqStepTdscdmaTxDbm), {{L"DbmValues", List(kEight)}}, E_INVALIDARG},
      {3, gsmDac, {{L"DacValueSize", 1L}, {L"DacValues", List(Longs(9))}}, E_INVALIDARG},
      {3, gsmDac, {{L"DacValueSize", 3L}, {L"DacValues", List(kEight)}}, E_INVALIDARG},
      {8, tdscdmaDac, {{L"DacValueSize", -1L}, {L"DacValues", List(kSeven)}}, E_INVALIDARG},
      {33, __uuidof(ISeqStepRfAlign), {{L"SystemType", 3L}}, E_INVALIDARG},
      {33, __uuidof(ISeqStepRfAlign), {{L"SystemType", -1L}}, E_INVALIDARG},
      {20, __uuidof(ISeqStepZolRficWrite), {{L"RficData", List(Longs(32768))}}, E_INVALIDARG},
      {26, __uuidof(ISeqStepWcdmaTxDac), {{L"DacValues", List(Longs(65536))}}, E_INVALIDARG},
  };
  for (const auto& [type, iid, settings, code] : kCases) {
    EXPECT_HR(SendAlone(NewStep(type, iid, settings)), code) << type;
    EXPECT_TRUE(HasErrorInfo());
  }
}

TEST_F(StepTest, PointsMustFitTheFrame) {
  const auto step = As<ISeqStepGsmRxGainCalib>(NewStep(9));
  for (int i = 0; i < 5459; ++i) step->AddPoint(0, 0, 0, 0);
  ExpectSubBlock(step, "1086 FFEC 0000 1553 00*65508");
  EXPECT_OK(step->AddPoint(0, 0, 0, 0));
  EXPECT_HR(SendAlone(step), E_INVALIDARG);
}

TEST_F(StepTest, ASequenceSendsAndCountsTheStepsThatHaveASubBlock) {
  const auto sequence = NewSequence();
  phone.Expect("58 82: 01 00 0000 0000").Reply(kNoResponses);
  EXPECT_OK(Send(sequence));

  const auto wait = NewStep(0), stop = NewStep(4);
  for (const auto& step : {wait, NewStep(17), stop, NewStep(36), NewStep(18), stop})
    EXPECT_OK(sequence->Add(step.Get()));
  sequence->put_SequenceParameter(0x10002);
  wait->put_BandNumber(2);
  wait->put_ChannelNumber(62);
  phone
      .Expect(
          "58 82: 01 00 0002 0004  1005 000C 0001 003E 0000 0000  1021 0004  1001 0008 0000 0000  1021 0004")
      .Reply(kNoResponses);
  EXPECT_OK(Send(sequence));
  EXPECT_EQ(Enumerate<ISequenceStep>(sequence).size(), 6u);
}

TEST_F(StepTest, OnlyOurOwnSequencesAndStepsAreSent) {
  EXPECT_HR(Send(nullptr), E_POINTER);
  EXPECT_HR(Send(Foreign<IControlSequence>()), E_INVALIDARG);
  EXPECT_HR(SendAlone(Foreign<ISequenceStep>()), E_INVALIDARG);

  const auto sequence = NewSequence();
  EXPECT_OK(sequence->Add(nullptr));
  EXPECT_HR(Send(sequence), E_POINTER);
}

TEST_F(StepTest, ATypeOutOfRangeMakesNoStep) {
  for (const long type : {-1, 37}) {
    com::Ptr<ISequenceStep> step;
    EXPECT_HR(server->CreateSequenceStep(type, step.Put()), E_FAIL);
    EXPECT_FALSE(step);
    EXPECT_FALSE(HasErrorInfo());
  }
  EXPECT_HR(server->CreateSequenceStep(37, nullptr), E_FAIL);
  EXPECT_HR(server->CreateSequenceStep(36, nullptr), E_POINTER);
}

TEST_F(StepTest, TheInterfaceOfAnotherTypeAcceptsOnlyItsUncheckedMethods) {
  const auto step = NewStep(0);
  const auto dac = As<ISeqStepTdscdmaTxDac>(step);
  long value = -1;
  EXPECT_HR(dac->get_Type(&value), E_FAIL);
  EXPECT_EQ(value, 0);
  for (const HRESULT refused :
       {dac->put_BandNumber(2), dac->put_ChannelNumber(2), dac->get_BandNumber(&value),
        dac->put_Parameter2(2), dac->get_Parameter3(&value), dac->put_DacValues(ArrayOf(kSeven).Address()),
        As<ISeqStepGsmTxDac>(step)->put_DacValueSize(1), As<ISeqStepGsmRxSync>(step)->put_SyncParameter(1),
        step->Reserved(0)}) {
    EXPECT_HR(refused, E_FAIL);
  }
  EXPECT_FALSE(HasErrorInfo());

  const auto wcdma = As<ISeqStepWcdmaTxDac>(step);
  for (const HRESULT accepted :
       {dac->put_Parameter3(3), dac->put_Parameter4(4), dac->put_DacValueSize(1), wcdma->put_Parameter2(2),
        wcdma->put_DacValueSize(1), As<ISeqStepWcdmaRxIq>(step)->put_Parameter1(9),
        As<ISeqStepGsmRxSync>(step)->AddPoint(1, 2, 3, 4)}) {
    EXPECT_OK(accepted);
  }
  EXPECT_EQ(Get(step, &ISeqStepWcdmaRxIq::get_Parameter1), 9);
  ExpectSubBlock(step, "1005 000C 00*8");
}

TEST_F(StepTest, GettersRefuseANullPointer) {
  const auto step = NewStep(15), pcl = NewStep(2);
  const auto sync = As<ISeqStepGsmRxSync>(step);
  const auto levels = As<ISeqStepGsmTxPcl>(pcl);
  const auto sequence = NewSequence();
  sequence->Add(step.Get());
  const std::pair<const char*, HRESULT> kCalls[] = {
      {"Type", step->get_Type(nullptr)},
      {"BandNumber", step->get_BandNumber(nullptr)},
      {"ChannelNumber", step->get_ChannelNumber(nullptr)},
      {"InternalGetType", step->InternalGetType(nullptr)},
      {"InternalGetBand", step->InternalGetBand(nullptr)},
      {"InternalGetChannel", step->InternalGetChannel(nullptr)},
      {"sync Type", sync->get_Type(nullptr)},
      {"sync SyncParameter", sync->get_SyncParameter(nullptr)},
      {"PCL Type", levels->get_Type(nullptr)},
      {"PCL BandNumber", levels->get_BandNumber(nullptr)},
      {"PCL ChannelNumber", levels->get_ChannelNumber(nullptr)},
      {"PCL Parameter3", levels->get_Parameter3(nullptr)},
      {"PCL PclValues", levels->get_PclValues(nullptr)},
      {"sequence Count", sequence->get_Count(nullptr)},
      {"sequence Item", sequence->get_Item(1, nullptr)},
      {"sequence _NewEnum", sequence->get__NewEnum(nullptr)},
  };
  for (const auto& [name, result] : kCalls) EXPECT_HR(result, E_POINTER) << name;
}

TEST_F(StepTest, AnArrayIsKeptWithItsBoundsUntilAGoodOneReplacesIt) {
  const auto step = As<ISeqStepGsmTxPcl>(NewStep(2));
  ExpectProperties(step, "PclValues=null");
  EXPECT_OK(step->put_PclValues(ArrayOf(kEight, 5).Address()));
  EXPECT_HR(step->put_PclValues(ArrayOf<double>({1}).Address()), E_INVALIDARG);
  EXPECT_HR(step->put_PclValues(com::SafeArray().Address()), E_INVALIDARG);
  EXPECT_HR(step->put_PclValues(nullptr), E_POINTER);
  const auto kept = Get(step, &ISeqStepGsmTxPcl::get_PclValues);
  EXPECT_EQ(ValuesOf<long>(kept), kEight);
  EXPECT_EQ(LowerBoundOf(kept), 5);
}

TEST_F(StepTest, TheInternalSlotsFollowTheInterfaceAndAreNotForScripts) {
  const auto step = NewStep(27);
  step->put_BandNumber(15);
  EXPECT_TRUE(FAILED(CallByName(step, L"InternalGetBand").result));

  const auto wait = As<ISeqStepWcdmaRxWait>(step);
  using Getter = HRESULT(STDMETHODCALLTYPE*)(void*, long*);
  const Getter* slots = *reinterpret_cast<Getter**>(wait.Get());
  long type = 0, band = 0;
  EXPECT_OK(slots[16](wait.Get(), &type));
  EXPECT_OK(slots[17](wait.Get(), &band));
  EXPECT_EQ(type, 27);
  EXPECT_EQ(band, 15);
}

TEST_F(StepTest, AFailureToSendOrReceiveIsReported) {
  phone.Expect("58 82: ...").FailSend(E_ACCESSDENIED);
  EXPECT_HR(Send(NewSequence()), E_ACCESSDENIED);
  EXPECT_TRUE(HasErrorInfo());
  phone.Expect("58 82: ...");
  EXPECT_HR(Send(NewSequence()), sim::kTimedOut);
  EXPECT_TRUE(HasErrorInfo());
}

}  // namespace
}  // namespace chipset_test
