// CPageOptionSettings: dialog 162 "Files and Folders Path", the Temporary, Project and Report
// folders and the user-interface language of the application's CFilePathSettings.
#pragma once

#include <string>
#include <vector>

#include "dialog.h"
#include "file_path_settings.h"
#include "registry_access.h"

class QComboBox;
class QLineEdit;

namespace quorel {

constexpr unsigned kFolderOptionsDialogId = 162;

// OK checks that the Temporary, Project and Report folders are directories, in that order
// (message 101 at the first that is not, the dialog staying open with that folder's edit
// selected), then stores the three folders and the chosen language package in the attached
// settings (with no package chosen the stored one stays), writes the four values to `registry`
// (its result ignored), and DoModal returns QDialog::Accepted. Cancel, Esc and the close box
// change nothing. `registry` and the attached settings must outlive the dialog.
class CPageOptionSettings : public CDialog {
  Q_OBJECT
 public:
  explicit CPageOptionSettings(IRegistryRoot& registry, QWidget* parent = nullptr);

  // Keeps `settings` and copies its three folders into the dialog; call before DoModal.
  void SetPathSettings(CFilePathSettings* settings);

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void BuildControls();
  void OnBrowse(std::string& folder);
  void OnDefault();
  void OnOK();

  std::string m_strProject;    // edit 1031
  std::string m_strReport;     // edit 1030
  std::string m_strTemporary;  // edit 1029
  int m_nLanguage = -1;        // combo 1032
  CFilePathSettings* m_pSettings = nullptr;
  std::vector<std::string> m_arrFiles;  // the package file of each language entry

  IRegistryRoot& registry_;
  QLineEdit* temporary_ = nullptr;
  QLineEdit* project_ = nullptr;
  QLineEdit* report_ = nullptr;
  QComboBox* language_ = nullptr;
};

}  // namespace quorel
