#pragma once

#include "helpers/common_message.h"
#include "helpers/isi_object.h"
#include "helpers/sub_block_lists.h"

// The bases from which the servers' classes derive, each passing itself as T. A class declares its
// `kInfo`, overrides `Fields` with its layout, and adds the accessors that the features need.
namespace Xev::ServerApi {

template <class T>
using CRequest = CIsiClass<T, CRequestBase>;

// A response or an indication.
template <class T>
class CResponse : public CIsiClass<T, CResponseBase> {
  void CheckForRefusal(ByteView frame) const override { Common::ThrowIfRefusal<T::kInfo.server>(frame); }
};

template <class T>
using CSubBlock = CIsiClass<T, CSubBlockBase>;

template <class T>
using CStructure = CIsiClass<T, CStructureBase>;

}  // namespace Xev::ServerApi

// Declares a sub-block of the enclosing namespace's kServer that no feature sends or receives, and of
// which only the version range is known.
#define KW_ISI_VERSIONS_ONLY(Name, versions)                           \
  struct Name : CIsiClass<Name, CIsiObject> {                          \
    static constexpr ClassInfo kInfo{kServer, #Name, kNoId, versions}; \
  }
