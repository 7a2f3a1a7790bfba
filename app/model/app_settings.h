// The application's six settings objects and the two operations that load and save them all
// (CQuorelApp::LoadAllSettings and CQuorelApp::SaveAllSettings). The application object owns one
// holder for the whole run and forwards to it; the model needs no GUI application for it.
//
// The objects start with their built-in defaults and read nothing until LoadAllSettings. They are
// loaded when a project is created and by "Load Default Settings", written only by explicit
// commands, and never saved at exit.
#pragma once

#include <memory>
#include <string>

#include "analysis_param.h"
#include "chemical_library.h"
#include "file_path_settings.h"
#include "platform_env.h"
#include "project_file.h"
#include "project_settings.h"
#include "registry_access.h"
#include "report_settings.h"
#include "settings_store.h"
#include "system_unit.h"
#include "user_prompt.h"

namespace quorel {

class CAppSettings {
 public:
  // `registry` and `prompt` must outlive the holder.
  CAppSettings(IRegistryRoot& registry, IUserPrompt& prompt, std::string programFolder = GetExeFolder());
  CAppSettings(const CAppSettings&) = delete;
  CAppSettings& operator=(const CAppSettings&) = delete;

  CFilePathSettings FilePathSettings;
  CSystemUnit SystemUnit;
  CChemicalLibrary ChemicalLibrary;
  CReportSettings ReportSettings;
  CAnalysisParam AnalysisParam;
  CProjectSettings ProjectSettings;

  // Every object from the registry, all of them and in the order chemical library, report,
  // analysis, folders, units, project; true only when every load succeeded (a project area that
  // was never written, no default designer saved yet, counts as loaded). What cannot be read keeps
  // its value.
  bool LoadAllSettings();
  // The chemical library, report, analysis, folders and units, in that order, stopping at the
  // first that cannot be written; the project settings are saved only on their own. The
  // preferences file is rewritten once, with what the savers before a failing one stored
  // (CRegistryBatch, preferences_registry.h, groups other saves in the same way).
  bool SaveAllSettings();

  // The objects a project file carries.
  ProjectFileSettings ProjectFileObjects() {
    return {AnalysisParam, ReportSettings, SystemUnit, ChemicalLibrary};
  }

  IRegistryRoot& Registry() { return registry_; }
  IUserPrompt& Prompt() { return prompt_; }

 private:
  IRegistryRoot& registry_;
  IUserPrompt& prompt_;
};

// The per-machine preferences store (prefs::MachineStorePath()). A file that exists but cannot be
// read is reported through `prompt`; the program then runs on an empty store, and the file is
// kept aside as "<file>.bad" when preferences are next saved.
std::unique_ptr<prefs::FileStore> OpenPreferencesStore(IUserPrompt& prompt);

}  // namespace quorel
