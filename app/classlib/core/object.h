// The root of the program's object family: run-time class information, creation by class name and
// serialization through an archive.
//
// Every class of the family names its run-time class with the DECLARE/IMPLEMENT macros below. A
// serializable class also has a schema number and a factory, so that an archive can create it from
// the class name it reads. Creation by name goes only through an explicit CClassTable that the
// user of an archive hands it, never through a process-wide registry.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace quorel {

class CArchive;
class CObject;

// The schema of a class that has run-time class information but cannot be serialized.
constexpr uint16_t kNoSchema = 0xFFFF;

struct CRuntimeClass {
  const char* className;
  uint16_t schema;                 // kNoSchema when the class cannot be created by name
  const CRuntimeClass* baseClass;  // null for CObject
  CObject* (*factory)();           // null when the class cannot be created by name

  bool IsDerivedFrom(const CRuntimeClass* other) const;
  bool IsSerializable() const { return factory != nullptr && schema != kNoSchema; }
  // A new object with its defaults; null for a class without a factory.
  std::unique_ptr<CObject> CreateObject() const;
};

class CObject {
 public:
  static const CRuntimeClass kRuntimeClass;

  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;
  // Stores or loads the object's data; the base has none.
  virtual void Serialize(CArchive& ar);

  bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
};

template <class T>
const CRuntimeClass* RuntimeClassOf() {
  return &T::kRuntimeClass;
}

// The classes an archive may create from the names it reads. Names match exactly, letter case
// included.
class CClassTable {
 public:
  CClassTable(std::initializer_list<const CRuntimeClass*> classes);

  // The serializable class registered under `name`, or null.
  const CRuntimeClass* Find(std::string_view name) const;
  const std::vector<const CRuntimeClass*>& Classes() const { return classes_; }

 private:
  std::vector<const CRuntimeClass*> classes_;
};

}  // namespace quorel

#define QUOREL_DECLARE_DYNAMIC(cls)                                 \
 public:                                                            \
  static const ::quorel::CRuntimeClass kRuntimeClass;               \
  const ::quorel::CRuntimeClass* GetRuntimeClass() const override { \
    return &kRuntimeClass;                                          \
  }

#define QUOREL_DECLARE_SERIAL(cls)           \
  QUOREL_DECLARE_DYNAMIC(cls)                \
  static ::quorel::CObject* CreateObject() { \
    return new cls;                          \
  }

#define QUOREL_IMPLEMENT_DYNAMIC(cls, base)                                                            \
  const ::quorel::CRuntimeClass cls::kRuntimeClass = {#cls, ::quorel::kNoSchema, &base::kRuntimeClass, \
                                                      nullptr};

#define QUOREL_IMPLEMENT_SERIAL(cls, base, schema) \
  const ::quorel::CRuntimeClass cls::kRuntimeClass = {#cls, schema, &base::kRuntimeClass, &cls::CreateObject};
