// CPageOptionReport: dialog 153 "Select Report Content and Language", the report's sections and
// language of the application's CReportSettings.
#pragma once

#include <array>

#include "dialog.h"
#include "report_dialog_model.h"
#include "report_settings.h"

class QCheckBox;
class QRadioButton;

namespace quorel {

constexpr unsigned kReportOptionsDialogId = 153;

// OK stores the content mask and the language in `settings` (in memory only: nothing is saved)
// and DoModal returns QDialog::Accepted; Cancel, Esc and the close box change nothing and return
// QDialog::Rejected. The project file carries the settings, so a caller marks the project
// modified on QDialog::Accepted. With neither language checked OK keeps the stored language.
// `settings` must outlive the dialog.
class CPageOptionReport : public CDialog {
  Q_OBJECT
 public:
  explicit CPageOptionReport(CReportSettings& settings, QWidget* parent = nullptr);

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnKickIdle() override;

 private:
  void BuildControls();
  void OnOK();

  bool m_bAll = false;
  ReportSectionFlags m_bSection{};  // in the order of kReportSections
  int m_nLanguage = -1;
  CReportSettings* m_pSettings;

  QCheckBox* all_ = nullptr;
  std::array<QCheckBox*, kReportSectionCount> sections_{};
  QRadioButton* chinese_ = nullptr;
  QRadioButton* english_ = nullptr;
};

}  // namespace quorel
