#pragma once

// Calls every method of the type library's interfaces through its vtable, as a careless host would.

#include <oaidl.h>

#include <set>
#include <string>
#include <vector>

#include "com/ptr.h"

namespace robustness {

// dist/kw_radiokit_lib.dll, read through ITypeLib.
class TypeLibrary {
 public:
  struct Class {
    std::string name;
    CLSID id;
  };

  TypeLibrary();

  std::vector<Class> CreatableClasses() const;
  // Every interface with a vtable: the custom ones and the vtable halves of the dual ones.
  const std::vector<com::Ptr<ITypeInfo>>& Interfaces() const { return interfaces_; }

 private:
  com::Ptr<ITypeLib> library_;
  std::vector<com::Ptr<ITypeInfo>> interfaces_;
};

// What an out parameter gets: nothing at all, or zeroed storage.
enum class OutArguments { kNull, kStorage };

// Every in parameter is null, zero or empty. Objects that come back are swept in turn, once for each set
// of interfaces, and released at the end.
class MethodSweep {
 public:
  MethodSweep(const TypeLibrary& library, OutArguments out) : library_(library), out_(out) {}

  void Sweep(IUnknown* object, const std::string& origin, int depth = 0);

  size_t Calls() const { return calls_; }
  // Calls that took longer than a careless host would wait, with their time.
  const std::vector<std::string>& SlowCalls() const { return slow_; }
  // The error descriptions that the calls left.
  const std::vector<std::string>& Descriptions() const { return descriptions_; }

 private:
  void SweepInterface(IUnknown* object, ITypeInfo& info, const std::string& origin, int depth);
  void Call(IUnknown* object, ITypeInfo& info, const FUNCDESC& function, const std::string& origin,
            int depth);

  const TypeLibrary& library_;
  const OutArguments out_;
  std::set<std::vector<std::string>> sweptKinds_;
  std::vector<com::Ptr<IUnknown>> handedOut_;
  size_t calls_ = 0;
  std::vector<std::string> slow_;
  std::vector<std::string> descriptions_;
};

}  // namespace robustness
