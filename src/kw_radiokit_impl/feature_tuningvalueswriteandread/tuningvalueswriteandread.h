#pragma once

// Writes, backs up and restores the phone's tuning values, with RF test messages or as a sequence of the RF
// test server. Both carry the same sub-blocks under ids of their own.

#include "kw_radiokit_impl/feature_tuningvalueswriteandread/tuningvalueobjects.h"

namespace tuningvalues {

class CTuningValuesWriteAndRead final
    : public com::Implements<ITuningValuesWriteAndRead, CProductApiFeature<CTuningValuesWriteAndRead>> {
 public:
  STDMETHODIMP CreateTuningValues(ITuningValues** values) override {
    return CreateObject<CTuningValues>(values);
  }
  STDMETHODIMP CreateTuningValuesCollection(ITuningValuesCollection** lists) override {
    return CreateObject<CTuningValuesCollection>(lists);
  }
  STDMETHODIMP CreateTuningValuesRead(ITuningValuesRead** read) override {
    return CreateObject<CTuningValuesRead>(read);
  }
  STDMETHODIMP CreateTuningValuesReadCollection(ITuningValuesReadCollection** reads) override {
    return CreateObject<CTuningValuesReadCollection>(reads);
  }
  STDMETHODIMP CreateRftsTuningValuesCollection(IRftsTuningValuesCollection** lists) override {
    return CreateObject<CRftsTuningValuesCollection>(lists);
  }
  STDMETHODIMP CreateRftsTuningValuesReadCollection(IRftsTuningValuesReadCollection** reads) override {
    return CreateObject<CRftsTuningValuesReadCollection>(reads);
  }

  STDMETHODIMP WriteTuningValues(ITuningValuesCollection* lists, ITuningValuesResults** results) override;
  STDMETHODIMP RestoreTuningValues(ITuningValuesCollection* lists, ITuningValuesResults** results) override;
  STDMETHODIMP BackupTuningValues(ITuningValuesReadCollection* reads,
                                  ITuningValuesCollection** lists) override;

  STDMETHODIMP RestoreTuningValuesRfTestServer(IRftsTuningValuesCollection* lists,
                                               ITuningValuesWriteResults** results) override;
  STDMETHODIMP BackupTuningValuesRfTestServer(IRftsTuningValuesReadCollection* reads,
                                              ITuningValuesReadResults** results) override;
  STDMETHODIMP ReadTuningIdsFromRfTestServer(long sequenceParameter,
                                             IRftsTuningValuesReadCollection** reads) override;

 private:
  void get_RF_API_VALUES_WRITE_RESULTS(const Reply& reply, CTuningValuesResults& results);
  void get_RF_API_VALUES_READ_RESULTS(const Reply& reply, CTuningValuesCollection& lists);

  HRESULT GuardedSequence(const char* traceName, GuardedBody body);
  FrameWriter AppendRftsSequenceHeader(long sequenceParameter, long stepCount);
  void StartSequence(FrameWriter& request);
  com::Ptr<CTuningValuesWriteResults> WaitForWriteResults();
  com::Ptr<CTuningValuesReadResults> WaitForReadResults();
  com::Ptr<CRftsTuningValuesReadCollection> WaitForReadAllResults();
};

void AppendWriteSubBlock(uint16_t id, ITuningValues& list, FrameWriter& request);
void AppendReadSubBlock(uint16_t id, ITuningValuesRead& read, FrameWriter& request);

// The number of items of a collection, which must be there and have some.
template <class ICollection>
long RequireItems(ICollection* collection, Failure null, Failure empty) {
  ThrowIfFalse(collection, null);
  const long count = KW_GET(*collection, Count);
  ThrowIfFalse(count > 0, empty);
  return count;
}

// Has `readFields` read each sub-block of a reply. Their length fields are not consulted, and one with
// another id ends the results without a failure: phones rely on both.
void ForEachResult(const Reply& reply, uint16_t id, const auto& readFields) {
  for (ResultWalk results(reply); results.More() && results.PeekSubBlockId() == id; SkipFill(results)) {
    readFields(results.Skip(kSubBlockHeaderSize));
  }
}

}  // namespace tuningvalues
