// CQuorelApp: the program's application object. It starts the program (the document manager, the
// per-user profile with the recent-file list, the six settings objects, the three document
// templates, the command line, the main window), owns the settings objects for the run, answers
// About, New Project and Open Project, and releases everything at the end without saving the
// settings.
#pragma once

#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "app_settings.h"
#include "message_box_prompt.h"
#include "preferences_registry.h"
#include "progress_dlg.h"
#include "quorel_doc.h"
#include "recent_file_list.h"
#include "sdi_frame.h"

namespace quorel {

class CMainFrame;

// Settles what the toolkit reads from the environment; called before the QApplication is made.
void PrepareToolkit();

struct QuorelAppOptions {
  std::string programFolder;  // the folder of the data files; empty: the program's own folder
  QStringList arguments;      // the command line after the program's name
};

class CQuorelApp : public CSDIWinApp {
 public:
  explicit CQuorelApp(QuorelAppOptions options = QuorelAppOptions());
  ~CQuorelApp() override;

  // The application of the run, or null.
  static CQuorelApp* Get();

  bool InitInstance() override;
  int ExitInstance() override;

  // About, New Project and Open Project; the rest as the class library has them.
  bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;
  void OnAppAbout();
  // Once the main window exists: the question of string 104 first (Cancel: nothing changes), then
  // the new project (which may ask to save the changes), then the workspace, in every case.
  void OnFileNew() override;
  // The Open dialog (Cancel: nothing changes), the project, then the workspace whether or not it
  // could be opened.
  void OnFileOpen() override;
  // The "Files and Folders Path" dialog on the folder preferences.
  void ShowFolderSettings();

  // The recent projects, most recent first, without empty slots.
  void GetRecentFileList(std::vector<std::string>& files) const;
  // The language package of the folder preferences; empty before start-up and after the end.
  std::string GetLanguageFile() const;
  bool LoadAllSettings();
  bool SaveAllSettings();

  void AddToRecentFileList(const std::string& path) override;
  void SaveStdProfileSettings() override;
  std::string LoadString(unsigned id) const override;
  const MenuResource* FindMenuResource(unsigned id) const override;
  std::vector<AcceleratorResource> Accelerators(unsigned id) const override;

  // The project document (null before the first project and after the end) and the main frame.
  CQuorelDoc* GetDocument() const;
  CMainFrame* GetMainFrame() const;
  const std::string& ProgramFolder() const { return programFolder_; }
  CAppSettings* Settings() const { return settings_.get(); }
  prefs::FileStore* PreferencesStore() const { return preferences_.get(); }
  prefs::FileStore* Profile() const { return profile_.get(); }

  // The six settings objects: null until InitInstance made them and after ExitInstance.
  CFilePathSettings* m_pFilePathSettings = nullptr;
  CSystemUnit* m_pSystemUnit = nullptr;
  CChemicalLibrary* m_pChemicalLibrary = nullptr;
  CReportSettings* m_pReportSettings = nullptr;
  CAnalysisParam* m_pAnalysisParam = nullptr;
  CProjectSettings* m_pProjectSettings = nullptr;

 private:
  // The per-user profile of the program's key.
  void SetRegistryKey(const std::string& key);
  void LoadStdProfileSettings(size_t maxRecentFiles);
  void SwitchToWorkspace();

  std::string programFolder_;
  CMessageBoxPrompt prompt_;
  std::unique_ptr<prefs::FileStore> profile_;
  std::unique_ptr<CRecentFileList> m_pRecentFileList;
  std::unique_ptr<prefs::FileStore> preferences_;
  std::unique_ptr<CPreferencesRegistry> registry_;
  std::unique_ptr<CAppSettings> settings_;
  // The progress strip of every design run of the project document.
  std::unique_ptr<CProgressDlgHost> progressHost_;
};

}  // namespace quorel
