/*
 * Keeps the default designer in one registry value, with separate routines to read it, write it
 * and test for its area.
 */
#include "project_settings.h"

#include "record_io.h"

namespace quorel {

QUOREL_IMPLEMENT_DYNAMIC(CProjectSettings, CObject)

namespace {

constexpr const char* kRegistryArea = "Project\\Settings\\";
constexpr const char* kDesigner = "Designer";

}  // namespace

bool CProjectSettings::LoadFromRegistry(IRegistryRoot& registry) {
  std::unique_ptr<IRegistryKey> key = registry.OpenKey(kRegistryArea);
  std::string designer;
  // Reading into a local string leaves the current designer intact on failure; a missing key ends
  // the test before any read.
  if (!key || !key->ReadString(kDesigner, designer)) return false;
  Designer = std::move(designer);
  return true;
}

bool CProjectSettings::HasRegistryArea(IRegistryRoot& registry) {
  return registry.OpenKey(kRegistryArea) != nullptr;
}

bool CProjectSettings::SaveToRegistry(IRegistryRoot& registry) const {
  std::unique_ptr<IRegistryKey> key = OpenOrCreateKey(registry, kRegistryArea);
  // A key that cannot be opened or created counts as a failed save.
  return key && key->WriteString(kDesigner, Designer);
}

void CProjectSettings::Serialize(CArchive& ar) {
  Exchange(ar, Designer);
}

}  // namespace quorel
