#pragma once

#include "com/collection.h"
#include "com/object.h"
#include "kw_common/diagnostic_log_client.h"

// A part: a collection with the log that its creator shares, whose additions each leave a trace record
// under the name of the method that adds.
template <class ICollection, class IItem>
class TracedCollection
    : public com::Implements<com::Collection<ICollection, IItem>, CDiagnosticLogClientLite> {
 protected:
  // The whole of a host's method that adds an item.
  HRESULT AddAs(const char* traceName, IItem* item) {
    return this->Guarded(traceName, [&] { this->Append(item); });
  }

  // Adds a result of ours.
  void AppendAs(const char* traceName, const com::Ptr<IItem>& item) {
    this->Traced(traceName, [&] { this->Append(item); });
  }
};
