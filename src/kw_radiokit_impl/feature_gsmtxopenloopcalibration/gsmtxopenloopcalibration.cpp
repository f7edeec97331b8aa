// Calibrates the open-loop TX power control of a GSM band: the phone sweeps its control values, the host
// measures the powers, we calculate the table and the multislot reductions, and the phone stores them.

#include "kw_radiokit_impl/feature_gsmtxopenloopcalibration/multislotaccess.h"
#include "kw_radiokit_impl/feature_gsmtxopenloopcalibration/openloopmessages.h"

namespace gsmtxopenloopcalibration {
namespace {

using Parameters = CGsmTxOpenLoopCalibrationParameters;
using Response = CGsmTxOpenLoopCalibrationResponse;
using Results = CGsmTxOpenLoopCalibrationResults;
using ResultsCollection = CGsmTxOpenLoopCalibrationResultsCollection;
using MultiSlotValues = CGsmTxOpenLoopMultiSlotReductionValues;

// Measure needs a status in the reply; the stored values are written and read under the looser
// rule below, which checks a status where there is one.
constexpr ReplyRules kSweepRules = StatusRequired(E_FAIL);
constexpr ReplyRules kStorageRules = StatusIfPresent(E_FAIL);

// The calibration reads fields straight from its own classes, so an object of another
// implementation is turned down with E_INVALIDARG. Null is tested first to give it the separate
// code kNullArgument.
template <class T>
T& Own(IUnknown* object) {
  ThrowIfFalse(object, Bare(kNullArgument));
  return RequireOwn<T>(object, E_INVALIDARG);
}

std::vector<double> SafeArrayToDoubles(SAFEARRAY** array) {
  return ArrayArgument<double>(array, Bare(kNullArgument));
}

// The calculations report unusable input as an empty optional; here that becomes a thrown E_FAIL,
// so callers can use the value at once.
template <class T>
T Computed(std::optional<T> result) {
  ThrowIfFalse(result, Bare(E_FAIL));
  return std::move(*result);
}

// One frame carries one band, so further items are never looked at.
com::Ptr<Results> FirstTable(IGsmTxOpenLoopCalibrationResultsCollection* collection) {
  const auto item = ItemAt(Own<ResultsCollection>(collection), 1, Bare(kNullArgument));
  return &Own<Results>(item.Get());
}

com::Ptr<Results> TableFrom(const Parameters& p, const Response& response, const std::vector<double>& powers,
                            const std::vector<double>& targets, const std::vector<double>& offsets) {
  // CalculateTable would accept surplus offsets, so the exact match is demanded here: 15 targets
  // with 16 offsets fail. The sweep itself needs at least two powers and no fewer control values
  // than powers.
  ThrowIfFalse(offsets.size() == targets.size(), E_FAIL);
  auto table =
      Computed(CalculateTable({powers, response.ControlValues}, p.InterpolationRules(), targets, offsets));
  auto results = com::Make<Results>();
  results->Band = response.Band;
  // Carried from the reply into the results because TableWriteRequest sends it back to the phone
  // with the table.
  results->ReplyField2 = response.ReplyField2;
  // The low limit goes by the control values asked for, the table by those that the phone applied.
  results->LowLimitControlValue =
      Computed(CalculateLowLimit({powers, p.ControlValues}, p.LowLimitPower, p.MinimumSlope));
  results->ControlValues = std::move(table.controlValues);
  results->OffsetControlValues = std::move(table.offsetControlValues);
  return results;
}

}  // namespace

// Keeps no fields of its own: the host carries the parameters, response and results from call to
// call. A calibration runs through Measure, the host's own power measurement, Calculate and
// WriteCalibration. CalculateMultiSlotReduction needs a measured sweep and a collection with the
// calculated or read table, and WriteMultiSlotReduction comes after it.
class CGsmTxOpenLoopCalibration final
    : public com::Implements<IGsmTxOpenLoopCalibration, IGsmTxOpenLoopCalibration2,
                             CProductApiFeature<CGsmTxOpenLoopCalibration>> {
 public:
  STDMETHODIMP CreateParameters(IGsmTxOpenLoopCalibrationParameters** parameters) override {
    return CreateObject<Parameters>(parameters);
  }

  STDMETHODIMP Measure(IGsmTxOpenLoopCalibrationParameters* parameters,
                       IGsmTxOpenLoopCalibrationResponse** response) override {
    return Guarded([&] {
      ClearOut(response);
      auto request = SweepRequest(Own<Parameters>(parameters));
      HandOut(ReadSweep(Exchange(request, kSweepRules)), response);
    });
  }

  STDMETHODIMP Calculate(IGsmTxOpenLoopCalibrationParameters* parameters,
                         IGsmTxOpenLoopCalibrationResponse* response, SAFEARRAY** measuredPowers,
                         SAFEARRAY** targetPowers, SAFEARRAY** targetOffsets,
                         IGsmTxOpenLoopCalibrationResults** results) override {
    return Guarded([&] {
      ClearOut(results);
      // C++ does not fix the order in which the arguments of TableFrom are evaluated. Testing both
      // pointers first makes a null response give kNullArgument even when parameters is an object
      // of a foreign class.
      ThrowIfFalse(parameters && response, Bare(kNullArgument));
      HandOut(
          TableFrom(Own<Parameters>(parameters), Own<Response>(response), SafeArrayToDoubles(measuredPowers),
                    SafeArrayToDoubles(targetPowers), SafeArrayToDoubles(targetOffsets)),
          results);
    });
  }

  STDMETHODIMP CreateResultsCollection(IGsmTxOpenLoopCalibrationResultsCollection** collection) override {
    return CreateObject<ResultsCollection>(collection);
  }

  STDMETHODIMP WriteCalibration(IGsmTxOpenLoopCalibrationResultsCollection* collection) override {
    return Guarded([&] {
      auto request = TableWriteRequest(*FirstTable(collection));
      Exchange(request, kStorageRules);
    });
  }

  STDMETHODIMP ReadCalibration(long band, IGsmTxOpenLoopCalibrationResultsCollection** collection) override {
    return Guarded([&] {
      ClearOut(collection);
      auto request = TableReadRequest(band);
      // The collection comes back empty when the reply has no table sub-block; that is not a
      // failure.
      HandOut(ReadTables(Exchange(request, kStorageRules)), collection);
    });
  }

  STDMETHODIMP CreateMultiSlotReductionValues(IGsmTxOpenLoopMultiSlotReductionValues** values) override {
    return CreateObject<MultiSlotValues>(values);
  }

  STDMETHODIMP CalculateMultiSlotReduction(IGsmTxOpenLoopCalibrationParameters* parameters,
                                           IGsmTxOpenLoopCalibrationResultsCollection* collection,
                                           IGsmTxOpenLoopCalibrationResponse* response,
                                           SAFEARRAY** measuredPowers, SAFEARRAY** powerOffsets,
                                           IGsmTxOpenLoopMultiSlotReductionValues* values) override {
    return Reduce(parameters, collection, response, measuredPowers, powerOffsets, values);
  }

  STDMETHODIMP CalculateMultiSlotReduction(IGsmTxOpenLoopCalibrationParameters* parameters,
                                           IGsmTxOpenLoopCalibrationResultsCollection* collection,
                                           IGsmTxOpenLoopCalibrationResponse* response,
                                           SAFEARRAY** measuredPowers, SAFEARRAY** powerOffsets,
                                           IGsmTxOpenLoopMultiSlotReductionValues2* values) override {
    return Reduce(parameters, collection, response, measuredPowers, powerOffsets, values);
  }

  STDMETHODIMP WriteMultiSlotReduction(IGsmTxOpenLoopMultiSlotReductionValues* values) override {
    return WriteReductions(values);
  }

  STDMETHODIMP WriteMultiSlotReduction(IGsmTxOpenLoopMultiSlotReductionValues2* values) override {
    return WriteReductions(values);
  }

  STDMETHODIMP ReadMultiSlotReduction(long band, IGsmTxOpenLoopMultiSlotReductionValues2** values) override {
    return Guarded([&] {
      ClearOut(values);
      auto request = ReductionsReadRequest(band);
      // The band is passed on because the reductions sub-block does not hold it.
      HandOut(ReadReductions(Exchange(request, kStorageRules), band), values);
    });
  }

 private:
  // One body for both interfaces: the type of values decides where Store puts the control values.
  // With the first interface they overwrite the powers that PowersOf read, so the host must set
  // the powers again before another calculation on the same object.
  HRESULT Reduce(IUnknown* parameters, IGsmTxOpenLoopCalibrationResultsCollection* collection,
                 IUnknown* response, SAFEARRAY** measuredPowers, SAFEARRAY** powerOffsets,
                 auto* values) const {
    return Guarded([&] {
      ThrowIfFalse(parameters && collection && response && values, Bare(kNullArgument));
      const Interpolation rules = Own<Parameters>(parameters).InterpolationRules();
      const auto powers = SafeArrayToDoubles(measuredPowers), offsets = SafeArrayToDoubles(powerOffsets);
      // Sweep holds spans, not copies, so powers and the response's list have to outlive it;
      // powers is a named local for that reason.
      const Sweep sweep{powers, Own<Response>(response).ControlValues};
      const auto first = FirstTable(collection);
      const CalibrationTable table{first->ControlValues, first->OffsetControlValues};
      ThrowIfFailed(values->put_Band(first->Band));  // stays if the calculation fails
      // All six cases are calculated before Store changes the first, so a failed calculation
      // leaves the levels and powers as they were.
      Store(Computed(CalculateReductions(sweep, rules, first->Band, table, PowersOf(*values), offsets)),
            *values);
    });
  }

  // Through the first interface ReductionsOf takes the powers, truncated, as control values. That
  // fits only once CalculateMultiSlotReduction, or the host itself, has put control values there.
  HRESULT WriteReductions(auto* values) {
    return Guarded([&] {
      ThrowIfFalse(values, Bare(kNullArgument));
      const long band = KW_GET(*values, Band);
      auto request = ReductionsWriteRequest(band, ReductionsOf(*values));
      Exchange(request, kStorageRules);
    });
  }
};

KW_CREATABLE(CGsmTxOpenLoopCalibration, GsmTxOpenLoopCalibration);

}  // namespace gsmtxopenloopcalibration
