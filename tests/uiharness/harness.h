// The user-interface harness: the real program's main window driven by a script, one command a
// line, with message boxes and file dialogs answered from the script through the class library's
// two seams. The language is described in README.md; every command is one entry of the table in
// harness.cpp and one handler.
//
// The script runs from the message loop, a step at a time, so that a command whose action opens a
// modal dialog does not stop it: the next commands then run while the dialog is open. A check that
// waits for something (a page to load, the program to end) is retried until it holds or its time
// is up.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "file_chooser.h"
#include "msgbox.h"

class QWebElement;
class QWebFrame;
class QWidget;

namespace quorel {
class CControlBox;
class CDHTMLView;
class CMainFrame;
class CQuorelApp;
class CQuorelView;
}  // namespace quorel

namespace quorel::uiharness {

struct HarnessOptions {
  std::string workFolder;     // absolute, ends in '/'
  std::string programFolder;  // absolute, ends in '/'
  int timeoutMs = 10000;      // how long a waiting check waits
  QElapsedTimer clock;        // started when the process started
};

// What a command's handler tells the runner.
enum class Step {
  Done,   // go on with the next line
  Again,  // not yet: run the same line again a little later
  Stop,   // a script error: the script ends here
};

class UiHarness : public QObject {
  Q_OBJECT
 public:
  UiHarness(HarnessOptions options, std::ostream& out);
  ~UiHarness() override;

  // Runs the lines from the message loop; `done` gets the exit status (0 every check held, 1 a
  // check failed, 2 a script error).
  void Run(std::vector<std::string> lines, std::function<void(int)> done);

  using Args = std::vector<std::string>;
  using Handler = Step (UiHarness::*)(const Args&);
  struct Command {
    const char* name;
    const char* usage;  // the arguments, for messages and the README
    Handler handler;
  };
  static const std::vector<Command>& Commands();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Boxes;
  class Chooser;
  struct PendingAction;
  struct WorkspaceState;  // harness_workspace.cpp

  void RunStep();
  void Finish();
  bool Check(bool ok, const std::string& what);
  // The usage of the command of that name, as a script error.
  Step Usage(const char* name);
  bool TimedOut() const;
  // Runs `action` from the message loop, as a user's input arrives; the script goes on once it
  // has started (and, unless it opened a modal dialog, finished).
  void Post(std::function<void()> action);

  std::string Path(const std::string& word) const;
  CQuorelApp* App() const;
  CMainFrame* Frame() const;
  // The page view shown: the start page, or the design pages of the workspace.
  CDHTMLView* ShownPageView() const;
  QWebFrame* PageFrame() const;
  // The elements a selector names in the page shown: "#id" (id or name, any letter case, as the
  // program looks elements up), ".class" or ".class[N]" (the N-th, from 1), or "css:SELECTOR".
  std::vector<QWebElement> Elements(const std::string& selector) const;
  bool OneElement(const std::string& selector, QWebElement& element, std::string& why) const;
  QWidget* CommandWidget(unsigned id, bool& inMenu) const;
  void EndProgram();
  // The workspace's control panel list and design pages view, or null.
  CControlBox* ControlPanel() const;
  CQuorelView* DesignView() const;
  WorkspaceState& Workspace();

  // Commands: the program.
  Step Start(const Args& a);
  Step Close(const Args& a);
  Step Exit(const Args& a);
  Step ExpectExit(const Args& a);
  Step ExpectRunning(const Args& a);
  Step Menu(const Args& a);
  Step ToolBar(const Args& a);
  Step Key(const Args& a);
  Step Drop(const Args& a);
  Step HoverCommand(const Args& a);
  Step OpenMenu(const Args& a);
  Step CloseMenu(const Args& a);
  Step DragSplit(const Args& a);
  // Commands: boxes and dialogs.
  Step AnswerBox(const Args& a);
  Step ExpectBox(const Args& a);
  Step ExpectNoBox(const Args& a);
  Step AnswerFile(const Args& a);
  Step AnswerFolder(const Args& a);
  Step ExpectFileDialog(const Args& a);
  Step ExpectDialog(const Args& a);
  Step DialogPress(const Args& a);
  // Commands: what the window shows.
  Step ExpectTitle(const Args& a);
  Step ExpectView(const Args& a);
  Step ExpectShown(const Args& a);
  Step ExpectMenu(const Args& a);
  Step CountMenuLoads(const Args& a);
  Step ExpectMenuLoads(const Args& a);
  Step ExpectChecked(const Args& a);
  Step ExpectEnabled(const Args& a);
  Step ExpectMaximized(const Args& a);
  Step ExpectStatus(const Args& a);
  Step ExpectBar(const Args& a);
  Step ExpectFocus(const Args& a);
  Step ExpectPaneWidth(const Args& a);
  Step ExpectRecent(const Args& a);
  Step Screenshot(const Args& a);
  // Commands: the page.
  Step ExpectPage(const Args& a);
  Step ExpectPainted(const Args& a);
  Step Click(const Args& a);
  Step Hover(const Args& a);
  Step Unhover(const Args& a);
  Step Set(const Args& a);
  Step ExpectElement(const Args& a);
  Step ExpectCount(const Args& a);
  // Commands: the document, the settings and files.
  Step DocSet(const Args& a);
  Step ExpectDoc(const Args& a);
  Step ExpectModified(const Args& a);
  Step Dump(const Args& a);
  Step ProjectDump(const Args& a);
  Step ExpectDumpSame(const Args& a);
  Step PrefsSet(const Args& a);
  Step Write(const Args& a);
  Step Copy(const Args& a);
  Step Move(const Args& a);
  Step Remove(const Args& a);
  Step ExpectFile(const Args& a);
  Step ExpectFileSame(const Args& a);
  Step ExpectFileContains(const Args& a);
  // Commands: the chemical library and options dialogs (harness_dialogs.cpp).
  Step OpenChemicals(const Args& a);
  Step OpenReportOptions(const Args& a);
  Step OpenFolderOptions(const Args& a);
  Step DialogSet(const Args& a);
  Step DialogClick(const Args& a);
  Step DialogFocus(const Args& a);
  Step DialogType(const Args& a);
  Step DialogSelect(const Args& a);
  Step DialogClickRow(const Args& a);
  Step ExpectControl(const Args& a);
  Step ExpectColumns(const Args& a);
  Step ExpectRows(const Args& a);
  Step ExpectRow(const Args& a);
  Step LibraryAdd(const Args& a);
  Step ExpectLibrary(const Args& a);
  Step ExpectChemical(const Args& a);
  Step LibraryDump(const Args& a);
  Step DialogScreenshot(const Args& a);
  // Commands: the workspace (harness_workspace.cpp).
  Step ResizeWindow(const Args& a);
  Step Select(const Args& a);
  Step PanelHover(const Args& a);
  Step ExpectPanel(const Args& a);
  Step Type(const Args& a);
  Step FocusElement(const Args& a);
  Step Leave(const Args& a);
  Step ExpectFocused(const Args& a);
  Step ExpectReport(const Args& a);
  Step ExpectPageText(const Args& a);
  Step ExpectImagesLoaded(const Args& a);
  Step PageShot(const Args& a);
  Step WatchRuns(const Args& a);
  Step ExpectDesignRuns(const Args& a);
  Step MeasureSelect(const Args& a);
  // Commands: the script.
  Step Wait(const Args& a);
  Step Echo(const Args& a);
  Step PrintElapsed(const Args& a);
  Step PrintMemory(const Args& a);

  HarnessOptions options_;
  std::ostream& out_;
  std::unique_ptr<Boxes> boxes_;
  std::unique_ptr<Chooser> chooser_;
  std::unique_ptr<CQuorelApp> app_;
  int exitCode_ = -1;  // of the program that ended last; -1 while none has

  std::vector<std::string> lines_;
  size_t next_ = 0;
  bool lineStarted_ = false;
  int linePhase_ = 0;  // for a command that takes several steps; 0 when its line starts
  QElapsedTimer lineClock_;
  QElapsedTimer clock_;  // since the harness started
  std::shared_ptr<PendingAction> pending_;
  std::function<void(int)> done_;
  int failedChecks_ = 0;
  int passedChecks_ = 0;
  bool scriptError_ = false;
  int menuLoadBase_ = 0;
  int waitUntilMs_ = -1;
  QPointer<QWidget> openMenu_;
  bool painted_ = false;
  int paintedAtMs_ = -1;
  std::shared_ptr<WorkspaceState> workspace_;
};

}  // namespace quorel::uiharness
