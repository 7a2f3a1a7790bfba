/*
 * Runs an application from start to exit status. Run goes through Startup, the Qt message loop and
 * Finish, and a caller with its own loop uses the last two directly around it. Commands enter at
 * OnCmdMsg and go on to the document manager or the main window. OnMainWindowClosed queues the
 * teardown that ends the loop, while closing_ and finished_ keep teardown and exit from running
 * twice.
 */
#include "winapp.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>

#include "file_chooser.h"
#include "msgbox.h"

namespace quorel {
namespace {

CWinApp* g_app = nullptr;

}  // namespace

class CWinApp::SaveUi : public IDocumentSaveUi {
 public:
  explicit SaveUi(CWinApp& app) : app_(app) {}

  SaveChangesAnswer AskSaveChanges(const std::string& name) override {
    switch (AfxMessageBox("Save changes to " + name + "?", MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
      case IDYES: return SaveChangesAnswer::Save;
      case IDNO: return SaveChangesAnswer::Discard;
      // Closing the box without a button also answers IDCANCEL here, so only an explicit No
      // discards the changes.
      default: return SaveChangesAnswer::Cancel;
    }
  }

  bool PromptSavePath(std::string& path) override {
    if (!app_.m_pDocManager) return false;
    CDocTemplate* owner = nullptr;
    // The first template that holds a document is the owner; with no document open, owner stays
    // null.
    for (const auto& t : app_.m_pDocManager->Templates())
      if (t->GetOnlyDocument() != nullptr) {
        owner = t.get();
        break;
      }
    return app_.m_pDocManager->DoPromptFileName(path, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                                                false, owner);
  }

 private:
  CWinApp& app_;
};

void ParseCommandLine(const QStringList& arguments, CCommandLineInfo& info) {
  info = CCommandLineInfo();
  for (const QString& argument : arguments) {
    // Options are skipped wherever they stand: "-x a b" opens a, and "-x" alone leaves the FileNew
    // default.
    if (argument.startsWith('-')) continue;
    info.m_nShellCommand = CCommandLineInfo::FileOpen;
    info.m_strFileName = argument.toStdString();
    return;
  }
}

CWinApp* AfxGetApp() {
  return g_app;
}

CWinApp::CWinApp(QStringList arguments)
    : arguments_(std::move(arguments)), saveUi_(std::make_unique<SaveUi>(*this)), context_(new QObject) {
  g_app = this;
  // The program ends when its main window and documents have gone, not when a window closes.
  if (qApp) qApp->setQuitOnLastWindowClosed(false);
}

CWinApp::~CWinApp() {
  // Frames before documents, while the program's objects still stand.
  m_pDocManager.reset();
  if (g_app == this) g_app = nullptr;
}

bool CWinApp::InitInstance() {
  return true;
}

int CWinApp::ExitInstance() {
  SaveStdProfileSettings();
  return 0;
}

int CWinApp::Run() {
  if (!Startup()) return exitCode_;
  // The window may already have gone if InitInstance ran an event loop of its own, such as a
  // message box; exec() would then wait for a quit that has already been issued.
  if (!ended_) QApplication::exec();
  return Finish();
}

bool CWinApp::Startup() {
  if (InitInstance()) {
    // The update handlers of the commands run whenever the message loop has nothing else to do.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
      QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, context_.get(), [this] {
        // Between the close and the queued teardown the frame still exists, so closing_ keeps the
        // handlers off it.
        if (m_pMainWnd && !closing_) m_pMainWnd->OnIdleUpdateCmdUI();
      });
    return true;
  }
  CloseAllDocuments();
  m_pMainWnd = nullptr;
  // With finished_ set, a later Finish returns 1 and does not run ExitInstance again.
  ended_ = finished_ = true;
  ExitInstance();
  exitCode_ = 1;
  return false;
}

int CWinApp::Finish() {
  if (!finished_) {
    finished_ = true;
    CloseAllDocuments();
    exitCode_ = ExitInstance();
  }
  return exitCode_;
}

bool CWinApp::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
  switch (id) {
    case ID_FILE_NEW:
      // A non-null pCmdUI only asks about the command's state: true claims the command, and
      // nothing is carried out.
      if (!pCmdUI) OnFileNew();
      return true;
    case ID_FILE_OPEN:
      if (!pCmdUI) OnFileOpen();
      return true;
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
      // Without an open document both save commands count as unhandled.
      if (!m_pDocManager || !m_pDocManager->GetOpenDocument()) return false;
      if (!pCmdUI) id == ID_FILE_SAVE ? m_pDocManager->OnFileSave() : m_pDocManager->OnFileSaveAs();
      return true;
    case ID_APP_EXIT:
      if (!pCmdUI) OnAppExit();
      return true;
    default: return false;
  }
}

void CWinApp::OnFileNew() {
  if (m_pDocManager) m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen() {
  if (m_pDocManager) m_pDocManager->OnFileOpen();
}

void CWinApp::OnAppExit() {
  if (m_pMainWnd) m_pMainWnd->close();
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path) {
  return m_pDocManager ? m_pDocManager->OpenDocumentFile(path) : nullptr;
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate) {
  if (!m_pDocManager) m_pDocManager = std::make_unique<CDocManager>();
  m_pDocManager->AddDocTemplate(std::move(docTemplate));
}

bool CWinApp::ProcessShellCommand(const CCommandLineInfo& info) {
  if (info.m_nShellCommand == CCommandLineInfo::FileOpen)
    return OpenDocumentFile(info.m_strFileName) != nullptr;
  OnFileNew();
  return m_pMainWnd != nullptr;
}

IDocumentSaveUi& CWinApp::DocumentSaveUi() {
  return *saveUi_;
}

bool CWinApp::SaveModifiedDocument(CDocument& document) {
  // Read before SaveModified, which can clear the flag; only a document that went from modified to
  // unmodified and has a path is added to the recent files.
  const bool wasModified = document.IsModified();
  if (!document.SaveModified(DocumentSaveUi())) return false;
  if (wasModified && !document.IsModified() && !document.GetPathName().empty())
    AddToRecentFileList(document.GetPathName());
  return true;
}

bool CWinApp::SaveAllModified() {
  return !m_pDocManager || m_pDocManager->SaveAllModified();
}

void CWinApp::CloseAllDocuments() {
  if (m_pDocManager) m_pDocManager->CloseAllDocuments();
}

void CWinApp::OnMainWindowClosed() {
  if (closing_) return;
  // Never reset, so repeated close notices queue one teardown. With context_ as receiver, the
  // queued call is dropped if the application object goes first.
  closing_ = true;
  // Not from inside the window's own close handling: the frame is destroyed here.
  QTimer::singleShot(0, context_.get(), [this] {
    CloseAllDocuments();
    m_pMainWnd = nullptr;
    ended_ = true;
    if (quitOnClose_) QCoreApplication::quit();
  });
}

void CWinApp::AddToRecentFileList(const std::string&) {}

std::string CWinApp::LoadString(unsigned) const {
  return std::string();
}

const MenuResource* CWinApp::FindMenuResource(unsigned) const {
  return nullptr;
}

std::vector<AcceleratorResource> CWinApp::Accelerators(unsigned) const {
  return {};
}

}  // namespace quorel
