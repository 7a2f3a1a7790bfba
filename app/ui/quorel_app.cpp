#include "quorel_app.h"

#include <QApplication>

#include "about_dlg.h"
#include "app_icons.h"
#include "control_view.h"
#include "doc_manager_ex.h"
#include "file_chooser.h"
#include "frame_resources.h"
#include "language_package.h"
#include "main_frame.h"
#include "msgbox.h"
#include "page_option_settings.h"
#include "quorel_view.h"
#include "start_page_view.h"
#include "string_table.h"

namespace quorel {
namespace {

constexpr const char kRegistryKey[] = "Quorel";

std::string ProgramFolderOf(const QuorelAppOptions& options) {
  std::string folder = options.programFolder.empty() ? GetExeFolder() : options.programFolder;
  if (folder.back() != '/') folder.push_back('/');
  return folder;
}

}  // namespace

CQuorelApp::CQuorelApp(QuorelAppOptions options)
    : CSDIWinApp(options.arguments), programFolder_(ProgramFolderOf(options)) {
  SetLanguageFileSource([this] { return GetLanguageFile(); });
}

CQuorelApp::~CQuorelApp() {
  // The document needs the settings: it goes first.
  m_pDocManager.reset();
  SetLanguageFileSource(nullptr);
}

CQuorelApp* CQuorelApp::Get() {
  return dynamic_cast<CQuorelApp*>(AfxGetApp());
}

void PrepareToolkit() {
  // The program draws nothing with OpenGL, and without this the X platform loads the GL driver at
  // start (a software renderer on most machines: over 40 MB of the program's memory). A user's own
  // choice is kept.
  if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
}

bool CQuorelApp::InitInstance() {
  // The common controls, OLE and control containment of the original platform need nothing here.
  if (!CSDIWinApp::InitInstance()) return false;
  m_pDocManager = std::make_unique<CDocManagerEx>(
      [this] { return m_pFilePathSettings ? m_pFilePathSettings->GetProjectDir() : std::string(); });
  SetRegistryKey(kRegistryKey);

  // An installed program cannot write its own folder: the writable files then live per user.
  const std::string writable = WritableFolderFor(programFolder_);
  if (writable != programFolder_) EnsureWritableFolders(writable);

  // The settings start with their built-in defaults; the preferences are read by the first new project.
  preferences_ = OpenPreferencesStore(prompt_);
  registry_ = std::make_unique<CPreferencesRegistry>(*preferences_);
  settings_ = std::make_unique<CAppSettings>(*registry_, prompt_, programFolder_);
  m_pChemicalLibrary = &settings_->ChemicalLibrary;
  m_pReportSettings = &settings_->ReportSettings;
  m_pAnalysisParam = &settings_->AnalysisParam;
  m_pFilePathSettings = &settings_->FilePathSettings;
  m_pSystemUnit = &settings_->SystemUnit;
  m_pProjectSettings = &settings_->ProjectSettings;

  LoadStdProfileSettings(kRecentFileCount);

  // One document for the run, made by the start page's template; the other two only place views.
  auto document = [this]() -> std::unique_ptr<CDocument> {
    DocumentServices services;
    services.loadString = [](uint32_t id) {
      std::string text;
      LoadTranslatedString(id, text, kTextBuffer);
      return text;
    };
    return std::make_unique<CQuorelDoc>(*settings_, std::move(services));
  };
  auto frame = [] { return static_cast<CFrameWnd*>(new CMainFrame); };
  AddDocTemplate(std::make_unique<CSDIDocTemplate>(
      IDR_MAIN_FRAME, document, frame, &CStartPageView::staticMetaObject, [] { return new CStartPageView; },
      kNoSplitterGroup, 0, 0));
  AddDocTemplate(std::make_unique<CSDIDocTemplate>(
      IDR_WORKSPACE_MENU, document, frame, &CControlView::staticMetaObject, [] { return new CControlView; },
      0, 0, 0));
  AddDocTemplate(std::make_unique<CSDIDocTemplate>(
      IDR_WORKSPACE_MENU, document, frame, &CQuorelView::staticMetaObject, [] { return new CQuorelView; }, 0,
      0, 1));

  // The project file type is registered with the desktop by the installed .desktop entry.
  CCommandLineInfo info;
  ParseCommandLine(Arguments(), info);
  if (!ProcessShellCommand(info)) return false;
  // The one document of the run shows each design run's progress over the main window.
  progressHost_ = std::make_unique<CProgressDlgHost>(m_pMainWnd.data());
  if (CQuorelDoc* doc = GetDocument()) doc->SetProgressHost(progressHost_.get());

  QApplication::setWindowIcon(ProgramIcon());
  m_pMainWnd->showMaximized();
  m_pMainWnd->DragAcceptFiles();
  return true;
}

int CQuorelApp::ExitInstance() {
  CloseAllDocuments();
  // Deleted, never saved: preferences reach the store only through explicit commands.
  m_pChemicalLibrary = nullptr;
  m_pReportSettings = nullptr;
  m_pAnalysisParam = nullptr;
  m_pFilePathSettings = nullptr;
  m_pSystemUnit = nullptr;
  m_pProjectSettings = nullptr;
  settings_.reset();
  registry_.reset();
  preferences_.reset();
  return CSDIWinApp::ExitInstance();
}

bool CQuorelApp::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
  if (id == ID_APP_ABOUT) {
    if (!pCmdUI) OnAppAbout();
    return true;
  }
  return CSDIWinApp::OnCmdMsg(id, pCmdUI);
}

void CQuorelApp::OnAppAbout() {
  CAboutDlg dialog(m_pMainWnd);
  dialog.DoModal();
}

void CQuorelApp::OnFileNew() {
  const bool hadMainWindow = m_pMainWnd != nullptr;
  if (hadMainWindow) {
    const std::string question = TranslatedText(IDS_NEW_PROJECT_QUESTION);
    // Owned by the main window rather than by none, so that it never opens behind it.
    if (ShowMessageBox(m_pMainWnd, question, kAppCaption, MB_OKCANCEL | MB_ICONINFORMATION) == IDCANCEL)
      return;
  }
  CSDIWinApp::OnFileNew();
  if (hadMainWindow) SwitchToWorkspace();
}

void CQuorelApp::OnFileOpen() {
  std::string path;
  if (!m_pDocManager->DoPromptFileName(path, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, true,
                                       nullptr))
    return;
  OpenDocumentFile(path);
  SwitchToWorkspace();
}

void CQuorelApp::ShowFolderSettings() {
  if (!m_pFilePathSettings || !registry_) return;
  CPageOptionSettings dialog(*registry_, m_pMainWnd);
  dialog.SetPathSettings(m_pFilePathSettings);
  dialog.DoModal();
}

void CQuorelApp::SwitchToWorkspace() {
  if (CMainFrame* frame = GetMainFrame()) frame->SwitchView(&CControlView::staticMetaObject);
}

void CQuorelApp::GetRecentFileList(std::vector<std::string>& files) const {
  files = m_pRecentFileList ? m_pRecentFileList->Paths() : std::vector<std::string>();
}

std::string CQuorelApp::GetLanguageFile() const {
  return m_pFilePathSettings ? m_pFilePathSettings->GetLanguageFile() : std::string();
}

bool CQuorelApp::LoadAllSettings() {
  return settings_ && settings_->LoadAllSettings();
}

bool CQuorelApp::SaveAllSettings() {
  return settings_ && settings_->SaveAllSettings();
}

void CQuorelApp::SetRegistryKey(const std::string&) {
  // The key names the profile's area ("Software\Quorel\Quorel", kRecentFileListKey); the profile
  // itself is the per-user store file.
  profile_ = std::make_unique<prefs::FileStore>(prefs::UserStorePath());
}

void CQuorelApp::LoadStdProfileSettings(size_t maxRecentFiles) {
  m_pRecentFileList = std::make_unique<CRecentFileList>(maxRecentFiles);
  if (profile_) m_pRecentFileList->ReadList(*profile_);
}

void CQuorelApp::AddToRecentFileList(const std::string& path) {
  if (m_pRecentFileList) m_pRecentFileList->Add(path);
}

void CQuorelApp::SaveStdProfileSettings() {
  if (m_pRecentFileList && profile_) m_pRecentFileList->WriteList(*profile_);
}

std::string CQuorelApp::LoadString(unsigned id) const {
  const char* text = BuiltInString(id);
  return text ? text : std::string();
}

const MenuResource* CQuorelApp::FindMenuResource(unsigned id) const {
  return FrameMenu(id);
}

std::vector<AcceleratorResource> CQuorelApp::Accelerators(unsigned id) const {
  return FrameAccelerators(id);
}

CQuorelDoc* CQuorelApp::GetDocument() const {
  return m_pDocManager ? dynamic_cast<CQuorelDoc*>(m_pDocManager->GetOpenDocument()) : nullptr;
}

CMainFrame* CQuorelApp::GetMainFrame() const {
  return qobject_cast<CMainFrame*>(m_pMainWnd.data());
}

}  // namespace quorel
