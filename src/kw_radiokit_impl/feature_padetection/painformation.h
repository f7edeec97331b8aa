#pragma once

// The result of a PA detection, and its collections of entries.

#include "kw_radiokit_impl/feature_padetection/paentries.h"

namespace padetection {

// The collection T, whose items are Entry objects seen through IItem.
template <class T, class ICollection, class IItem, class Entry, Generation kGeneration>
class CPaEntries : public com::Implements<com::Collection<ICollection, IItem>, CProductApiFeatureLite<T>> {
 public:
  static constexpr const char* kAddTraceName = nullptr;

  // An entry that cannot be added is left out; the detection still succeeds.
  void AddItem(const auto& block) {
    const CTraceScope trace(this->Log(), T::kAddTraceName);
    bool added = false;
    IgnoreFailure([&] {
      this->Append(com::Make<Entry>(block, kGeneration).template As<IItem>());
      added = true;
    });
    if (!added) this->Trace(Entry::kAddFailed);
  }
};

class CPaChipInformations final
    : public CPaEntries<CPaChipInformations, IPaChipInformations, IPaChipInformation, CPaChipInformation,
                        Generation::kFirst> {};

class CPaChipInformations2 final
    : public CPaEntries<CPaChipInformations2, IPaChipInformations2, IPaChipInformation2, CPaChipInformation,
                        Generation::kSecond> {};

class CPaBiasInformations final
    : public CPaEntries<CPaBiasInformations, IPaBiasInformations, IPaBiasInformation, CPaBiasInformation,
                        Generation::kFirst> {
 public:
  static constexpr const char* kAddTraceName = "CPaBiasInformations::AddItem";
};

class CPaBiasInformations2 final
    : public CPaEntries<CPaBiasInformations2, IPaBiasInformations2, IPaBiasInformation2, CPaBiasInformation,
                        Generation::kSecond> {
 public:
  static constexpr const char* kAddTraceName = "CPaBiasInformations2::AddItem";
};

// A detection fills the collections of its own generation; the other two stay empty.
class CPaInformation final
    : public com::Implements<IPaInformation, IPaInformation2, CProductApiFeatureLite<CPaInformation>> {
 public:
  STDMETHODIMP get_PaChipInformations(IPaChipInformations** result) override {
    return GetCollection("CPaInformation::get_PaChipInformations", result, chips_);
  }
  STDMETHODIMP get_PaBiasInformations(IPaBiasInformations** result) override {
    return GetCollection("CPaInformation::get_PaBiasInformations", result, biases_);
  }
  STDMETHODIMP get_PaChipInformations2(IPaChipInformations2** result) override {
    return GetCollection("CPaInformation::get_PaChipInformations2", result, chips2_);
  }
  STDMETHODIMP get_PaBiasInformations2(IPaBiasInformations2** result) override {
    return GetCollection("CPaInformation::get_PaBiasInformations2", result, biases2_);
  }

  void ReadResponse(const CCTestPaInfoResp& reply) { Fill(reply, chips_, biases_); }
  void ReadResponse2(const CCTestPaInfoResp& reply) { Fill(reply, chips2_, biases2_); }

 private:
  // Asking for the collections makes and binds them.
  void OnFeatureInitialize() override {
    CallGetter(*this, &IPaInformation::get_PaChipInformations);
    CallGetter(*this, &IPaInformation::get_PaBiasInformations);
    CallGetter(*this, &IPaInformation2::get_PaChipInformations2);
    CallGetter(*this, &IPaInformation2::get_PaBiasInformations2);
  }

  template <class T>
  HRESULT GetCollection(const char* traceName, auto** result, com::Ptr<T>& cache) {
    return Guarded(traceName, [&] {
      ClearOut(result, kNullPointer);
      return CreateCachedObject<T>(result, cache, GetSubsystemAccess());
    });
  }

  static void Fill(const CCTestPaInfoResp& reply, const auto& chips, const auto& biases) {
    ThrowIfFalse(chips && biases, E_OUTOFMEMORY);  // binding drops the failure to make them
    for (size_t i = 0; i < reply.GetCTestSbPaInfo_000_001Count(); ++i) {
      chips->AddItem(reply.GetCTestSbPaInfo_000_001(i));
    }
    for (size_t i = 0; i < reply.GetCTestSbPaBiasInfo_000_001Count(); ++i) {
      biases->AddItem(reply.GetCTestSbPaBiasInfo_000_001(i));
    }
  }

  com::Ptr<CPaChipInformations> chips_;
  com::Ptr<CPaBiasInformations> biases_;
  com::Ptr<CPaChipInformations2> chips2_;
  com::Ptr<CPaBiasInformations2> biases2_;
};

}  // namespace padetection
