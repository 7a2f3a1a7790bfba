/*
 * Links run-time classes through their base pointers and finds them by name, so that an archive
 * can check and create what it reads.
 */
#include "object.h"

namespace quorel {

const CRuntimeClass CObject::kRuntimeClass = {"CObject", kNoSchema, nullptr, nullptr};

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* other) const {
  // Starts at the class itself, which thus counts as derived from itself, and ends after CObject.
  for (const CRuntimeClass* c = this; c != nullptr; c = c->baseClass)
    if (c == other) return true;
  return false;
}

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const {
  if (factory == nullptr) return nullptr;
  return std::unique_ptr<CObject>(factory());
}

const CRuntimeClass* CObject::GetRuntimeClass() const {
  return &kRuntimeClass;
}

void CObject::Serialize(CArchive&) {}

CClassTable::CClassTable(std::initializer_list<const CRuntimeClass*> classes) {
  // Leaves out classes that cannot be created, so Find never returns one.
  for (const CRuntimeClass* c : classes)
    if (c != nullptr && c->IsSerializable()) classes_.push_back(c);
}

const CRuntimeClass* CClassTable::Find(std::string_view name) const {
  for (const CRuntimeClass* c : classes_)
    if (name == c->className) return c;
  return nullptr;
}

}  // namespace quorel
