// The application object of the class library: start-up, the message loop, the application's
// commands (New, Open, Save, Save As, Exit), the document manager and the program's resources
// (string table, menus, accelerators), which a program supplies by overriding the lookups.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "cmd_target.h"
#include "doc_manager.h"
#include "frame_wnd.h"

namespace quorel {

// String ids of the class library's own texts, which the program's string table holds.
enum ClassLibraryStringId : unsigned {
  AFX_IDS_APP_TITLE = 57344,
  AFX_IDS_IDLEMESSAGE = 57345,
  AFX_IDS_OPENFILE = 61440,
  AFX_IDS_SAVEFILE = 61441,
  AFX_IDS_ALLFILTER = 61442,
};

// What the command line asks for: a new document, or to open the file it names.
struct CCommandLineInfo {
  enum ShellCommand { FileNew, FileOpen };
  ShellCommand m_nShellCommand = FileNew;
  std::string m_strFileName;
};

// The arguments after the program's name: the first that is not an option names the file to open;
// later ones are ignored.
void ParseCommandLine(const QStringList& arguments, CCommandLineInfo& info);

class CWinApp : public CCmdTarget {
 public:
  // `arguments`: the command line after the program's name. There is one application at a time.
  explicit CWinApp(QStringList arguments = QStringList());
  ~CWinApp() override;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // The program's start; false ends it (ExitInstance then runs).
  virtual bool InitInstance();
  // The program's end: the profile settings are written; the result is the exit status.
  virtual int ExitInstance();

  // InitInstance, the message loop until the main window has gone, ExitInstance; the exit status
  // (1 when InitInstance failed).
  int Run();
  // The two ends of Run for a caller that runs the message loop itself: Startup is InitInstance
  // (false: ExitInstance has run and ExitCode() is 1); Finish runs ExitInstance once the main
  // window has gone and returns the exit status.
  bool Startup();
  int Finish();
  bool HasEnded() const { return ended_; }
  int ExitCode() const { return exitCode_; }
  // Whether the end of the main window ends the message loop (a test harness keeps its own).
  void SetQuitOnClose(bool quit) { quitOnClose_ = quit; }

  // New, Open, Save, Save As and Exit.
  bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;
  virtual void OnFileNew();
  virtual void OnFileOpen();
  void OnAppExit();
  virtual CDocument* OpenDocumentFile(const std::string& path);

  void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
  bool ProcessShellCommand(const CCommandLineInfo& info);

  // The question whether to save a modified document, and the Save As dialog.
  IDocumentSaveUi& DocumentSaveUi();
  // Asks whether to save `document` when it is modified, and saves it on Yes; false for Cancel or
  // a failed save.
  bool SaveModifiedDocument(CDocument& document);
  bool SaveAllModified();
  // Destroys the frames with their views, then the documents.
  void CloseAllDocuments();
  // The main window was closed: its frame and the documents go, and the message loop ends.
  void OnMainWindowClosed();

  // A file was opened or saved under `path`; the base keeps no list.
  virtual void AddToRecentFileList(const std::string& path);
  // The profile's settings; the base keeps none.
  virtual void SaveStdProfileSettings() {}

  // The program's resources; the base has none.
  virtual std::string LoadString(unsigned id) const;
  virtual const MenuResource* FindMenuResource(unsigned id) const;
  virtual std::vector<AcceleratorResource> Accelerators(unsigned id) const;
  std::string AppTitle() const { return LoadString(AFX_IDS_APP_TITLE); }

  const QStringList& Arguments() const { return arguments_; }
  CFrameWnd* MainFrame() const { return m_pMainWnd; }

  QPointer<CFrameWnd> m_pMainWnd;
  std::unique_ptr<CDocManager> m_pDocManager;

 private:
  class SaveUi;

  QStringList arguments_;
  std::unique_ptr<SaveUi> saveUi_;
  std::unique_ptr<QObject> context_;  // what the application's queued calls belong to
  bool ended_ = false;
  bool closing_ = false;
  bool finished_ = false;
  bool quitOnClose_ = true;
  int exitCode_ = 0;
};

// The application of the run, or null.
CWinApp* AfxGetApp();

}  // namespace quorel
