// Asks the phone which power amplifiers it has and how they are biased.

#include "kw_radiokit_impl/feature_padetection/painformation.h"

namespace padetection {

class CPaDetection final
    : public com::Implements<IPaDetection, IPaDetection2, CProductApiFeature<CPaDetection>> {
 public:
  STDMETHODIMP DetectPa(IPaInformation** result) override { return SendRequest(result, false); }
  STDMETHODIMP DetectPaAndUpdatePm(IPaInformation** result) override { return SendRequest(result, true); }

  STDMETHODIMP DetectPa2(long requestType, IPaInformation2** result) override {
    return SendRequest2(requestType, result, false);
  }
  STDMETHODIMP DetectPaAndUpdatePm2(long requestType, IPaInformation2** result) override {
    return SendRequest2(requestType, result, true);
  }

 private:
  HRESULT SendRequest(IPaInformation** result, bool updatePm) {
    constexpr long kRequestType = 3;
    return Guarded("CPaDetection::SendRequest",
                   [&] { Detect(kRequestType, updatePm, &CPaInformation::ReadResponse, result); });
  }

  HRESULT SendRequest2(long requestType, IPaInformation2** result, bool updatePm) {
    return Guarded("CPaDetection::SendRequest2",
                   [&] { Detect(requestType, updatePm, &CPaInformation::ReadResponse2, result); });
  }

  // The request goes out even when there is no place for the result: it may update the phone.
  void Detect(long requestType, bool updatePm, auto readResponse, auto** result) {
    if (result) *result = nullptr;
    CCTestPaInfoReq request;
    request.SetFirstField(static_cast<uint16_t>(requestType));
    request.SetUpdatePm(updatePm);
    request.AddSubBlockId(CCTestSbPaInfo_000_001::kInfo.id);
    request.AddSubBlockId(CCTestSbPaBiasInfo_000_001::kInfo.id);
    CCTestPaInfoResp reply;
    Exchange(request, reply);

    const auto information = MakeBound<CPaInformation>(GetSubsystemAccess());
    std::invoke(readResponse, *information, reply);
    HandOut(information, result);
    CheckDetectionStatus(request, reply);
  }

  // Hosts rely on only this one status failing, and on having the result all the same.
  void CheckDetectionStatus(CCTestPaInfoReq& request, CCTestPaInfoResp& reply) {
    constexpr uint8_t kTestFailed = 1;
    if (reply.GetStatus() != kTestFailed) return;
    Trace("Product responded with C_TEST_FAILED while trying to update the PA Info to PM.");
    Throw(kDetectionFailed, FrameInserts(*request.GetData(), *reply.GetData()));
  }
};

KW_CREATABLE(CPaDetection, PaDetection);

}  // namespace padetection
