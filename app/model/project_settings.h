// CProjectSettings: the default designer that every new project starts with.
#pragma once

#include <string>

#include "object.h"
#include "registry_access.h"

namespace quorel {

class CProjectSettings : public CObject {
  QUOREL_DECLARE_DYNAMIC(CProjectSettings)

 public:
  std::string Designer = "Designer";

  std::string GetDesigner() const { return Designer; }

  // The "Project" area's "Designer", a text of at most 199 bytes; false, with the designer kept,
  // when it is missing or longer.
  bool LoadFromRegistry(IRegistryRoot& registry);
  // Whether the "Project" area exists: it does only once a default designer has been saved.
  static bool HasRegistryArea(IRegistryRoot& registry);
  bool SaveToRegistry(IRegistryRoot& registry) const;

  // The designer as a class-library string; no project file carries it.
  void Serialize(CArchive& ar) override;
};

}  // namespace quorel
