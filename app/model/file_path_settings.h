// CFilePathSettings: the folder preferences (Temporary, Project, Report) and the language package.
//
// The Temporary folder holds the design input file, the Project folder starts the file dialogs
// and receives the HTML report, the Report folder is only edited and stored. Language packages are
// always taken from the program folder, whatever folder the stored path names.
#pragma once

#include <string>

#include "object.h"
#include "platform_env.h"
#include "registry_access.h"
#include "user_prompt.h"

namespace quorel {

constexpr const char kDefaultLanguageFile[] = "english.lng";
constexpr const char kLanguagePackageMissing[] = "Can't find language package file!";

class CFilePathSettings : public CObject {
  QUOREL_DECLARE_DYNAMIC(CFilePathSettings)

 public:
  // The defaults, with `programFolder` (ending in '/') as the program folder.
  explicit CFilePathSettings(std::string programFolder = GetExeFolder());

  std::string TemporaryDir;  // ends in '/'
  std::string ProjectDir;
  std::string ReportDir;
  std::string LanguageFile;  // full path

  std::string GetTemporaryDir() const { return TemporaryDir; }
  std::string GetProjectDir() const { return ProjectDir; }
  std::string GetReportDir() const { return ReportDir; }
  std::string GetLanguageFile() const { return LanguageFile; }
  const std::string& ProgramFolder() const { return programFolder_; }

  // The system's temporary folder, and "Project" and "Report" in the program folder.
  void SetDefaultFolders();

  // The "File Path" area: "Temporary", "Project", "Report" and "Language", all four or nothing
  // (false). The folders are taken as stored; the language package becomes the program folder's
  // file of the stored name, or its english.lng when that file is missing and the folder holds
  // some package; with no package at all the user is told and the path kept.
  bool LoadFromRegistry(IRegistryRoot& registry, IUserPrompt& prompt);
  // The four values in the loading order (the language as its full path), stopping at the first
  // that cannot be written.
  bool SaveToRegistry(IRegistryRoot& registry) const;

 private:
  std::string programFolder_;
};

}  // namespace quorel
