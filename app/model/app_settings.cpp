#include "app_settings.h"

#include "preferences_registry.h"

namespace quorel {

CAppSettings::CAppSettings(IRegistryRoot& registry, IUserPrompt& prompt, std::string programFolder)
    : FilePathSettings(std::move(programFolder)), registry_(registry), prompt_(prompt) {}

bool CAppSettings::LoadAllSettings() {
  // Each load runs whatever the ones before it gave.
  bool all = ChemicalLibrary.LoadFromRegistry(registry_);
  all = ReportSettings.LoadFromRegistry(registry_) && all;
  all = AnalysisParam.LoadFromRegistry(registry_) && all;
  all = FilePathSettings.LoadFromRegistry(registry_, prompt_) && all;
  all = SystemUnit.LoadFromRegistry(registry_) && all;
  // "Save as Default Settings" never writes the designer, so an area that was never written is no
  // failure: the designer simply stays.
  all = (ProjectSettings.LoadFromRegistry(registry_) || !CProjectSettings::HasRegistryArea(registry_)) && all;
  return all;
}

bool CAppSettings::SaveAllSettings() {
  // One rewrite of the preferences file, holding what the savers up to a failing one stored.
  CRegistryBatch batch(registry_);
  const bool saved = ChemicalLibrary.SaveToRegistry(registry_) && ReportSettings.SaveToRegistry(registry_) &&
                     AnalysisParam.SaveToRegistry(registry_) && FilePathSettings.SaveToRegistry(registry_) &&
                     SystemUnit.SaveToRegistry(registry_);
  return batch.End() && saved;
}

std::unique_ptr<prefs::FileStore> OpenPreferencesStore(IUserPrompt& prompt) {
  auto store = std::make_unique<prefs::FileStore>(prefs::MachineStorePath());
  if (!store->LoadError().empty())
    prompt.Message("The preferences could not be read (" + store->LoadError() +
                       "). The built-in settings are used; the file is kept as " + store->Path() +
                       ".bad when preferences are next saved.",
                   std::string(), PromptIcon::Warning);
  return store;
}

}  // namespace quorel
