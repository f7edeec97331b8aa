#pragma once

// Each fixture checks in its destructor, when the members of a derived one are gone, that nothing is left.

#include <gtest/gtest.h>

#include "com/handles.h"
#include "com/ptr.h"
#include "sim/host.h"
#include "sim/phone.h"
#include "support/private_registry.h"
#include "support/results.h"

namespace support {

// A private registry that names the transports and the type library, and the phone.
class PhoneTest : public testing::Test {
 protected:
  PhoneTest();
  ~PhoneTest() override;

  PrivateRegistry registry;
  sim::Phone phone;
};

// Adds the host, for tests that link the layers themselves.
class HostTest : public PhoneTest {
 protected:
  ~HostTest() override;

  sim::Host host;
};

// Adds the DLL of dist/, loaded afresh for each test.
class FeatureTest : public HostTest {
 protected:
  FeatureTest();
  ~FeatureTest() override;

  template <class I, class Class>
  com::Ptr<I> CreateUnbound() {
    com::Ptr<I> object;
    CreateInstance(__uuidof(Class), __uuidof(I), object.PutVoid());
    return object;
  }

  template <class I, class Class>
  com::Ptr<I> Create() {
    com::Ptr<I> object = CreateUnbound<I, Class>();
    Require(host.Bind(object.Get()), "binding");
    return object;
  }

  // The DLL's exports.
  HRESULT GetClassObject(REFCLSID classId, REFIID iid, void** result);
  HRESULT CanUnloadNow();

 private:
  void CreateInstance(REFCLSID classId, REFIID iid, void** result);

  com::UniqueModule library_;
};

}  // namespace support
