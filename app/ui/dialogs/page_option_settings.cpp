/*
 * Edits the three working folders and the interface language on copies held in the dialog.
 * SetPathSettings loads the folders before the dialog runs, and initialization fills the language
 * list. Browse and Default first read the controls into the members, change the folders there and
 * show them again. OK checks the folders before it changes the attached settings and saves them to
 * the registry.
 */
#include "page_option_settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

#include "file_chooser.h"
#include "folder_dialog_model.h"
#include "msgbox.h"
#include "preferences_registry.h"
#include "translate_dialog.h"

namespace quorel {
namespace {

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdTemporary = 1029;
constexpr int kIdReport = 1030;
constexpr int kIdProject = 1031;
constexpr int kIdLanguage = 1032;
constexpr int kIdBrowseTemporary = 1033;
constexpr int kIdBrowseProject = 1034;
constexpr int kIdBrowseReport = 1035;
constexpr int kIdDefault = 1036;
constexpr int kIdLanguageLabel = 1037;
constexpr int kIdReportLabel = 1038;
constexpr int kIdProjectLabel = 1039;
constexpr int kIdTemporaryLabel = 1040;

// Keeps the widget's concrete type, so the tagged result can go straight into a member or a local.
template <class W>
W* WithId(W* widget, int id) {
  widget->setProperty(kControlIdProperty, id);
  return widget;
}

}  // namespace

// Takes only the registry used for saving; the folders arrive separately through SetPathSettings.
CPageOptionSettings::CPageOptionSettings(IRegistryRoot& registry, QWidget* parent)
    : CDialog(kFolderOptionsDialogId, parent), registry_(registry) {
  BuildControls();
}

// Null detaches the settings but leaves the folder members as they were. The folders are copied,
// so typing in the dialog does not alter the settings before OK.
void CPageOptionSettings::SetPathSettings(CFilePathSettings* settings) {
  m_pSettings = settings;
  if (!settings) return;
  m_strTemporary = settings->GetTemporaryDir();
  m_strProject = settings->GetProjectDir();
  m_strReport = settings->GetReportDir();
}

void CPageOptionSettings::BuildControls() {
  setWindowTitle(QStringLiteral("Files and Folders Path"));
  auto* ok = WithId(new QPushButton(QStringLiteral("&OK"), this), kIdOk);
  ok->setDefault(true);
  auto* cancel = WithId(new QPushButton(QStringLiteral("&Cancel"), this), kIdCancel);
  auto* temporaryLabel = WithId(new QLabel(QStringLiteral("Temporary Directory:"), this), kIdTemporaryLabel);
  auto* projectLabel = WithId(new QLabel(QStringLiteral("Save Project File in:"), this), kIdProjectLabel);
  auto* reportLabel = WithId(new QLabel(QStringLiteral("Save Report File in:"), this), kIdReportLabel);
  temporary_ = WithId(new QLineEdit(this), kIdTemporary);
  report_ = WithId(new QLineEdit(this), kIdReport);
  project_ = WithId(new QLineEdit(this), kIdProject);
  auto* languageLabel =
      WithId(new QLabel(QStringLiteral("User Interface Language:"), this), kIdLanguageLabel);
  language_ = WithId(new QComboBox(this), kIdLanguage);
  auto* browseTemporary = WithId(new QPushButton(QStringLiteral("..."), this), kIdBrowseTemporary);
  auto* browseProject = WithId(new QPushButton(QStringLiteral("..."), this), kIdBrowseProject);
  auto* browseReport = WithId(new QPushButton(QStringLiteral("..."), this), kIdBrowseReport);
  auto* defaults = WithId(new QPushButton(QStringLiteral("&Default"), this), kIdDefault);

  for (QLineEdit* edit : {temporary_, project_, report_}) edit->setMinimumWidth(300);
  for (QPushButton* browse : {browseTemporary, browseProject, browseReport}) {
    // Room for four dots plus 16 pixels: if the dots measure 12, the button is 28 wide.
    browse->setFixedWidth(browse->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    // Buttons in a QDialog are auto-default unless told otherwise. Turning that off keeps Enter on
    // another button, normally OK, when a browse button has the focus.
    browse->setAutoDefault(false);
  }

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(8);
  grid->addWidget(temporaryLabel, 0, 0);
  grid->addWidget(temporary_, 0, 1);
  grid->addWidget(browseTemporary, 0, 2);
  grid->addWidget(projectLabel, 1, 0);
  grid->addWidget(project_, 1, 1);
  grid->addWidget(browseProject, 1, 2);
  grid->addWidget(reportLabel, 2, 0);
  grid->addWidget(report_, 2, 1);
  grid->addWidget(browseReport, 2, 2);
  grid->addWidget(languageLabel, 3, 0);
  grid->addWidget(language_, 3, 1);
  grid->setColumnStretch(1, 1);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  buttons->addWidget(defaults);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(16);
  layout->addLayout(grid, 1);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &CPageOptionSettings::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Each button passes a reference to its own folder member, so one handler serves all three.
  connect(browseTemporary, &QPushButton::clicked, this, [this] { OnBrowse(m_strTemporary); });
  connect(browseProject, &QPushButton::clicked, this, [this] { OnBrowse(m_strProject); });
  connect(browseReport, &QPushButton::clicked, this, [this] { OnBrowse(m_strReport); });
  connect(defaults, &QPushButton::clicked, this, &CPageOptionSettings::OnDefault);
}

void CPageOptionSettings::OnInitDialog() {
  CDialog::OnInitDialog();
  // After the folders are in their edits: a package's text for one of them would replace it.
  TranslateDialog(this, kFolderOptionsDialogId);
  // Without attached settings the list is built from the executable's folder, with no current
  // language file.
  const std::string programFolder = m_pSettings ? m_pSettings->ProgramFolder() : GetExeFolder();
  const std::string current = m_pSettings ? m_pSettings->GetLanguageFile() : std::string();
  // m_arrFiles is filled along with the combo and is later indexed by its selection. m_nLanguage
  // is not set here; it takes the combo's index at the next UpdateData(true).
  FillLanguageList(language_, programFolder, current, &m_arrFiles);
}

void CPageOptionSettings::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, project_, m_strProject);
  DDX_Text(pDX, report_, m_strReport);
  DDX_Text(pDX, temporary_, m_strTemporary);
  DDX_CBIndex(pDX, language_, m_nLanguage);
}

// The reference names the member to replace. Reading all controls first lets browsing start from
// the typed text and keeps unsaved typing in the other edits, which the closing UpdateData(false)
// would otherwise overwrite. On cancel or an empty choice the edits are left alone.
void CPageOptionSettings::OnBrowse(std::string& folder) {
  UpdateData(true);
  std::string chosen;
  if (!BrowseForFolder(this, "", folder, chosen) || chosen.empty()) return;
  folder = chosen;
  UpdateData(false);
}

void CPageOptionSettings::OnDefault() {
  // Also fetches the language choice. Without it, m_nLanguage could still be -1, and the exchange
  // back would clear the combo's selection.
  UpdateData(true);
  // A temporary settings object supplies the default folders for the same program folder; the
  // attached settings keep their values until OK.
  const CFilePathSettings defaults(m_pSettings ? m_pSettings->ProgramFolder() : GetExeFolder());
  m_strTemporary = defaults.GetTemporaryDir();
  m_strProject = defaults.GetProjectDir();
  m_strReport = defaults.GetReportDir();
  UpdateData(false);
}

// Validation comes before the first assignment, so a bad folder leaves the settings wholly
// unchanged.
void CPageOptionSettings::OnOK() {
  UpdateData(true);
  const std::array<std::string, kFolderRowCount> folders = {m_strTemporary, m_strProject, m_strReport};
  // Must list the edits in the same order as the folders above, because one index is used for
  // both. If only the project folder is missing, the index is 1 and project_ gets the focus.
  const std::array<QLineEdit*, kFolderRowCount> edits = {temporary_, project_, report_};
  const int missing = FirstMissingFolder(folders);
  if (missing >= 0) {
    MessageBox(FolderMissingMessage(folders[missing]), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    FocusAndSelectAll(edits[missing]);
    return;
  }
  // With no settings attached the dialog still closes as accepted, but nothing is stored.
  if (m_pSettings) {
    m_pSettings->TemporaryDir = m_strTemporary;
    m_pSettings->ProjectDir = m_strProject;
    m_pSettings->ReportDir = m_strReport;
    // The old package is passed in as the fallback, so it is read before being overwritten.
    m_pSettings->LanguageFile = LanguagePackageOf(m_nLanguage, m_arrFiles, m_pSettings->LanguageFile);
    // The four values reach the preferences file in one rewrite; a failure is not reported.
    CRegistryBatch batch(registry_);
    // The members of the settings are already updated at this point, so the new values hold in
    // memory even if the write fails.
    m_pSettings->SaveToRegistry(registry_);
    batch.End();
  }
  accept();
}

}  // namespace quorel
