#pragma once

// Records of the phone's permanent memory, through its Perm server.

#include "kw_common/product_api_feature.h"
#include "kw_radiokit_impl/feature_hidden_permanentmemory/errors.h"

namespace permanentmemory {

// The group that holds the radio's tuning records.
constexpr uint32_t kRfGroup = 1;

// One record, for the length of one call of a feature. A failure is reported, then thrown.
class CPermanentMemory {
 public:
  // Stands at the start of a record of the radio's group.
  CPermanentMemory(CPhoneClient& feature, uint32_t index);

  void SetGroupID(uint32_t group);
  void SetIndex(uint32_t index);
  void SetOffset(uint32_t offset);

  // The phone may give fewer bytes than were asked for.
  Bytes ReadRecord(uint32_t size);
  // The same, but a record that does not exist gives nothing.
  std::optional<Bytes> ReadRecordIfPresent(uint32_t size);
  // Replaces the whole record.
  void WriteRecord(ByteView record);

  // Of the last reply; 0 before the first.
  uint32_t GetPmmStatus() const;
  const char* GetPmmStatusAsString() const;

 private:
  // Traces an operation under a name that tells which feature it works for.
  template <class Body>
  decltype(auto) Traced(const char* operation, const Body& body) const {
    return ::Traced(feature_.Log(), TraceName(operation).c_str(), body);
  }
  std::string TraceName(const char* operation) const;

  CPhoneClient& feature_;
  uint32_t group_ = 0;
  uint32_t index_ = 0;
  uint32_t offset_ = 0;
  uint32_t status_ = 0;
};

// Fails with `code` unless a record of `size` bytes has the `needed` ones.
void CheckRecordSize(IDLogInterface* log, size_t size, size_t needed, HRESULT code,
                     Origin origin = Origin::current());

// The barrier of a feature's method whose body works on records.
HRESULT GuardedPmmOperation(const CErrorHandler& feature, GuardedBody body) noexcept;

}  // namespace permanentmemory
