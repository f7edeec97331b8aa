#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "helpers/class_info.h"
#include "helpers/field_visitor.h"
#include "helpers/vka_impl.h"

// The steps of encoding and decoding, once for each kind of class. A class itself only adds its
// ClassInfo, its fields and its accessors; isi_classes.h has the bases to derive from.
namespace Xev::ServerApi {

class CIsiObject : public CBaseImpl {
 public:
  const ClassInfo& GetInfo() const { return *info_; }

  // The layout: everything after the id (and a sub-block's length), in wire order.
  virtual void Fields(CFieldVisitor&) {}

  // SetIsiVersion for a class with a version range, SetVersion for any other.
  void AdoptVersion(CIsiVersion version);

 protected:
  explicit CIsiObject(const ClassInfo& info);

  // "Xev::ServerApi::<server>::<class>::<member>"
  std::string FullName(const std::string& member) const;

  // Makes this a new object of its class, in the given version.
  void Reset(CIsiVersion version);

  // For getters, which pass their __func__.
  template <class T>
  const T& Present(const Required<T>& field, const char* getter) const {
    CheckPresent(field.present, FullName(getter));
    return field.value;
  }
  template <class T>
  const T& At(const std::vector<T>& list, size_t index, const char* getter) const {
    CheckIndex(index, list.size(), FullName(getter) + "()");
    return list[index];
  }

 private:
  virtual void AssignDefaults() = 0;

  const ClassInfo* info_;
};

class CRequestBase : public CIsiObject {
 public:
  counting_ptr<Bytes> GetData() override;

 protected:
  using CIsiObject::CIsiObject;
};

// A response or an indication.
class CResponseBase : public CIsiObject {
 public:
  void SetData(ByteView bytes) override;

 protected:
  using CIsiObject::CIsiObject;

 private:
  // Throws if the bytes are the server's refusal in place of this message.
  virtual void CheckForRefusal(ByteView) const {}
};

// What messages are made of: a sub-block or a structure.
class CElementBase : public CIsiObject {
 public:
  virtual counting_ptr<Bytes> Encode() = 0;
  // Decodes the start of `bytes` and returns how many of them the element takes up.
  virtual size_t Decode(ByteView bytes) = 0;

  counting_ptr<Bytes> GetData() override { return Encode(); }
  void SetData(ByteView bytes) override { Decode(bytes); }

 protected:
  using CIsiObject::CIsiObject;
};

class CSubBlockBase : public CElementBase {
 public:
  counting_ptr<Bytes> Encode() override;
  size_t Decode(ByteView bytes) override;

 protected:
  using CElementBase::CElementBase;

  struct LengthField {
    unsigned fillBefore;  // bytes
    unsigned width;
  };

 private:
  virtual LengthField GetLengthField() const { return {0, GetInfo().server.idWidth}; }
};

// Fields without id, length or alignment.
class CStructureBase : public CElementBase {
 public:
  counting_ptr<Bytes> Encode() override;
  size_t Decode(ByteView bytes) override;

 protected:
  using CElementBase::CElementBase;
};

// Ties one of the kinds above to the class T, which declares `static constexpr ClassInfo kInfo`.
template <class T, class Kind>
class CIsiClass : public Kind {
 public:
  // Refuses a version outside the class's range, and makes any other the server's current version.
  void SetIsiVersion(CIsiVersion version) {
    static_assert(T::kInfo.versions.first.has_value(), "the class has no version range");
    this->AdoptVersion(version);
  }

 protected:
  CIsiClass() : Kind(T::kInfo) {}

 private:
  void AssignDefaults() override { static_cast<T&>(*this) = T(); }
};

}  // namespace Xev::ServerApi
