// The runner, the two seams and the command table of the user-interface harness.
#include "harness.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <iostream>

#include "harness_seams.h"
#include "harness_util.h"
#include "main_frame.h"
#include "quorel_app.h"
#include "script_words.h"

namespace quorel::uiharness {

// The table is built at the first call and shared by RunStep, which finds a line's handler here,
// and Usage, which finds the argument text. A handler passes its own command name to Usage as a
// literal, so a command renamed here has to be renamed there too, or its usage message is not
// printed.
const std::vector<UiHarness::Command>& UiHarness::Commands() {
  // One line per command: its name, its arguments and its handler.
  static const std::vector<Command> commands = {
      // The program.
      {"start", "[ARGUMENT...]", &UiHarness::Start},
      {"close", "", &UiHarness::Close},
      {"exit", "", &UiHarness::Exit},
      {"expect-exit", "STATUS", &UiHarness::ExpectExit},
      {"expect-running", "", &UiHarness::ExpectRunning},
      {"menu", "COMMAND-ID", &UiHarness::Menu},
      {"toolbar", "COMMAND-ID", &UiHarness::ToolBar},
      {"key", "KEYS", &UiHarness::Key},
      {"drop", "FILE...", &UiHarness::Drop},
      {"hover-command", "COMMAND-ID", &UiHarness::HoverCommand},
      {"open-menu", "TITLE", &UiHarness::OpenMenu},
      {"close-menu", "", &UiHarness::CloseMenu},
      {"drag-split", "X", &UiHarness::DragSplit},
      // Boxes and dialogs.
      {"answer-box", "OK|Cancel|Yes|No [SCREENSHOT]", &UiHarness::AnswerBox},
      {"expect-box", "TEXT [CAPTION [BUTTONS]]", &UiHarness::ExpectBox},
      {"expect-no-box", "", &UiHarness::ExpectNoBox},
      {"answer-file", "PATH|cancel [SCREENSHOT]", &UiHarness::AnswerFile},
      {"answer-folder", "PATH|cancel", &UiHarness::AnswerFolder},
      {"expect-file-dialog", "title|mode|folder|name|filters|extension VALUE", &UiHarness::ExpectFileDialog},
      {"expect-dialog", "CAPTION", &UiHarness::ExpectDialog},
      {"dialog-press", "BUTTON-TEXT", &UiHarness::DialogPress},
      // What the window shows.
      {"expect-title", "TEXT", &UiHarness::ExpectTitle},
      {"expect-view", "start|control|design", &UiHarness::ExpectView},
      {"expect-shown", "start|workspace", &UiHarness::ExpectShown},
      {"expect-menu", "MENU-ID", &UiHarness::ExpectMenu},
      {"count-menu-loads", "", &UiHarness::CountMenuLoads},
      {"expect-menu-loads", "N", &UiHarness::ExpectMenuLoads},
      {"expect-checked", "COMMAND-ID 0|1", &UiHarness::ExpectChecked},
      {"expect-enabled", "COMMAND-ID 0|1", &UiHarness::ExpectEnabled},
      {"expect-maximized", "", &UiHarness::ExpectMaximized},
      {"expect-status", "TEXT", &UiHarness::ExpectStatus},
      {"expect-bar", "toolbar|statusbar shown|hidden", &UiHarness::ExpectBar},
      {"expect-focus", "start|control|design", &UiHarness::ExpectFocus},
      {"expect-pane-width", "OP N", &UiHarness::ExpectPaneWidth},
      {"expect-recent", "[PATH...]", &UiHarness::ExpectRecent},
      {"screenshot", "FILE", &UiHarness::Screenshot},
      // The page.
      {"expect-page", "PAGE-ID", &UiHarness::ExpectPage},
      {"expect-painted", "", &UiHarness::ExpectPainted},
      {"click", "SELECTOR", &UiHarness::Click},
      {"hover", "SELECTOR", &UiHarness::Hover},
      {"unhover", "", &UiHarness::Unhover},
      {"set", "SELECTOR VALUE", &UiHarness::Set},
      {"expect-element", "SELECTOR PROPERTY VALUE", &UiHarness::ExpectElement},
      {"expect-count", "SELECTOR N", &UiHarness::ExpectCount},
      // The document, the settings and files.
      {"doc-set", "FIELD VALUE", &UiHarness::DocSet},
      {"expect", "FIELD OP VALUE", &UiHarness::ExpectDoc},
      {"expect-modified", "0|1", &UiHarness::ExpectModified},
      {"dump", "[PATTERN...]", &UiHarness::Dump},
      {"project-dump", "PROJECT-FILE DUMP-FILE", &UiHarness::ProjectDump},
      {"expect-dump-same", "A B [EXCEPT-PATTERN...]", &UiHarness::ExpectDumpSame},
      {"prefs-set", "KEY NAME sz|dword VALUE", &UiHarness::PrefsSet},
      {"write", "FILE TEXT", &UiHarness::Write},
      {"copy", "FROM TO", &UiHarness::Copy},
      {"move", "FROM TO", &UiHarness::Move},
      {"remove", "FILE", &UiHarness::Remove},
      {"expect-file", "FILE 0|1", &UiHarness::ExpectFile},
      {"expect-file-same", "A B", &UiHarness::ExpectFileSame},
      {"expect-file-contains", "FILE TEXT 0|1", &UiHarness::ExpectFileContains},
      // The chemical library and options dialogs.
      {"open-chemicals", "", &UiHarness::OpenChemicals},
      {"open-report-options", "", &UiHarness::OpenReportOptions},
      {"open-folder-options", "", &UiHarness::OpenFolderOptions},
      {"dialog-set", "CONTROL-ID VALUE", &UiHarness::DialogSet},
      {"dialog-click", "CONTROL-ID", &UiHarness::DialogClick},
      {"dialog-focus", "CONTROL-ID", &UiHarness::DialogFocus},
      {"dialog-type", "TEXT", &UiHarness::DialogType},
      {"dialog-select", "[ROW-NAME...]", &UiHarness::DialogSelect},
      {"dialog-click-row", "ROW-NAME [Ctrl|Shift]", &UiHarness::DialogClickRow},
      {"expect-control", "CONTROL-ID text|enabled|checked|focus|selected|index|items VALUE",
       &UiHarness::ExpectControl},
      {"expect-columns", "TITLE...", &UiHarness::ExpectColumns},
      {"expect-rows", "[ROW-NAME...]", &UiHarness::ExpectRows},
      {"expect-row", "ROW-NAME COLUMN-TEXT...", &UiHarness::ExpectRow},
      {"library-add", "NAME TYPE COST CONCENTRATION DENSITY KNOWN", &UiHarness::LibraryAdd},
      {"expect-library", "[NAME...]", &UiHarness::ExpectLibrary},
      {"expect-chemical", "NAME type|known|index|cost|concentrate|density VALUE", &UiHarness::ExpectChemical},
      {"library-dump", "FILE", &UiHarness::LibraryDump},
      {"dialog-screenshot", "FILE", &UiHarness::DialogScreenshot},
      // The workspace.
      {"resize", "WIDTH HEIGHT", &UiHarness::ResizeWindow},
      {"select", "CAPTION", &UiHarness::Select},
      {"panel-hover", "CAPTION|none", &UiHarness::PanelHover},
      {"expect-panel", "selected|hot|caret|lines|cursor VALUE", &UiHarness::ExpectPanel},
      {"type", "SELECTOR TEXT", &UiHarness::Type},
      {"focus", "SELECTOR", &UiHarness::FocusElement},
      {"leave", "SELECTOR", &UiHarness::Leave},
      {"expect-focused", "ELEMENT-ID", &UiHarness::ExpectFocused},
      {"expect-report", "FILE|failed", &UiHarness::ExpectReport},
      {"expect-page-text", "TEXT 0|1", &UiHarness::ExpectPageText},
      {"expect-images-loaded", "N", &UiHarness::ExpectImagesLoaded},
      {"page-shot", "FILE", &UiHarness::PageShot},
      {"watch-runs", "[POSITION FILE]", &UiHarness::WatchRuns},
      {"expect-design-runs", "N", &UiHarness::ExpectDesignRuns},
      {"measure-select", "CAPTION", &UiHarness::MeasureSelect},
      // The script.
      {"wait", "MILLISECONDS", &UiHarness::Wait},
      {"echo", "TEXT...", &UiHarness::Echo},
      {"print-elapsed", "", &UiHarness::PrintElapsed},
      {"print-memory", "", &UiHarness::PrintMemory},
  };
  return commands;
}

namespace {

// The pause before RunStep looks again at a posted action or repeats a line whose handler answered
// Step::Again.
constexpr int kRetryMs = 10;

}  // namespace

UiHarness::UiHarness(HarnessOptions options, std::ostream& out)
    : options_(std::move(options)),
      out_(out),
      boxes_(std::make_unique<Boxes>(*this)),
      chooser_(std::make_unique<Chooser>(*this)),
      clock_(options_.clock) {
  // A clock the caller has already started is kept, so that elapsed time counts from the start of
  // the process; one never started begins here.
  if (!clock_.isValid()) clock_.start();
}

// Ends a program still running when the harness goes away before its script has finished. After a
// normal Finish there is no program left and this does nothing.
UiHarness::~UiHarness() {
  EndProgram();
}

void UiHarness::Run(std::vector<std::string> lines, std::function<void(int)> done) {
  lines_ = std::move(lines);
  done_ = std::move(done);
  // The first step waits for the message loop, so Run returns before any command has run and
  // `done` is not called from inside it.
  QTimer::singleShot(0, this, &UiHarness::RunStep);
}

// Counts the result and hands it back, so that a handler can leave early on a failure. A failed
// check does not end the script: the handler usually returns Step::Done and the next line runs.
bool UiHarness::Check(bool ok, const std::string& what) {
  if (ok) {
    ++passedChecks_;
  } else {
    ++failedChecks_;
    out_ << "CHECK FAILED: " << what << "\n";
  }
  return ok;
}

Step UiHarness::Usage(const char* name) {
  for (const Command& c : Commands())
    if (std::string(c.name) == name) out_ << "script error: usage: " << c.name << " " << c.usage << "\n";
  return Step::Stop;
}

// The clock starts once for each script line and not again at its retries, so the limit covers the
// whole wait for that line.
bool UiHarness::TimedOut() const {
  return lineClock_.elapsed() > options_.timeoutMs;
}

// The flags are shared between the harness and the posted lambda. An action that opens a modal
// dialog is still inside its call when RunStep drops `pending_`; the lambda's own reference keeps
// the flags alive until it sets `finished` after the dialog has closed. `pending_` holds one
// action, the one posted last.
void UiHarness::Post(std::function<void()> action) {
  auto pending = std::make_shared<PendingAction>();
  pending_ = pending;
  QTimer::singleShot(0, this, [pending, action] {
    pending->started = true;
    action();
    pending->finished = true;
  });
}

void UiHarness::RunStep() {
  // An action posted by the last command: wait until it has run, or opened a modal dialog.
  if (pending_) {
    // An action blocked in a modal dialog is started but not finished. The dialog runs its own
    // event loop, in which this timer still fires, and the active modal widget is what lets the
    // script go on. Without that test the script would wait for a dialog that its own next lines
    // are meant to close.
    if (!pending_->started || (!pending_->finished && !QApplication::activeModalWidget())) {
      QTimer::singleShot(kRetryMs, this, &UiHarness::RunStep);
      return;
    }
    pending_.reset();
    QTimer::singleShot(kRetryMs, this, &UiHarness::RunStep);  // let what it started settle a moment
    return;
  }
  // Blank lines and lines starting with # are passed over in this loop, but at most one command
  // runs per call: each way out of a handler returns to the message loop.
  while (next_ < lines_.size()) {
    const std::string& line = lines_[next_];
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') {
      ++next_;
      continue;
    }
    std::vector<std::string> words;
    std::string error;
    if (!harness::SplitWords(line.substr(start), words, error)) {
      out_ << "script error: " << error << " in: " << line << "\n";
      scriptError_ = true;
      Finish();
      return;
    }
    // A line answered with Step::Again comes through here again with `lineStarted_` still set. So
    // it is echoed once, and its phase and its clock keep their values between the retries.
    if (!lineStarted_) {
      out_ << "> " << line.substr(start) << "\n";
      lineStarted_ = true;
      linePhase_ = 0;
      lineClock_.start();
    }
    const Command* command = nullptr;
    for (const Command& c : Commands())
      if (words[0] == c.name) command = &c;
    if (command == nullptr) {
      out_ << "script error: no command " << words[0] << "\n";
      scriptError_ = true;
      Finish();
      return;
    }
    // The handler gets the words after the command's name. The line is split anew at each retry,
    // so it sees the same arguments each time; what has to last between retries is kept in members
    // such as `linePhase_`.
    const Step step = (this->*(command->handler))(Args(words.begin() + 1, words.end()));
    if (step == Step::Stop) {
      scriptError_ = true;
      Finish();
      return;
    }
    if (step == Step::Again) {
      QTimer::singleShot(kRetryMs, this, &UiHarness::RunStep);
      return;
    }
    lineStarted_ = false;
    ++next_;
    std::cout.flush();
    // The next line gets its own turn of the message loop, so that events caused by this command
    // can be handled first. If the command posted an action, the next call meets `pending_` and
    // waits for it.
    QTimer::singleShot(0, this, &UiHarness::RunStep);
    return;
  }
  Finish();
}

// Runs once for each Run: `done_` is emptied before it is called, and a later call returns at
// once. Unused answers count as failed checks, but not after a script error, since lines that
// never ran would have used them. Status 2 wins over 1: a script error after three failed checks
// still gives 2.
void UiHarness::Finish() {
  if (!done_) return;
  if (!scriptError_) {
    Check(boxes_->answers.empty(), "answers to boxes left unused");
    Check(chooser_->files.empty() && chooser_->folders.empty(), "answers to file dialogs left unused");
  }
  EndProgram();
  out_ << passedChecks_ << " passed, " << failedChecks_ << " failed\n";
  out_.flush();
  auto done = std::move(done_);
  done_ = nullptr;
  done(scriptError_ ? 2 : failedChecks_ > 0 ? 1 : 0);
}

// Closes the documents just when the program has not ended by itself, and keeps its exit status
// before the object is destroyed. Without a program the status of the last one stays as it was.
void UiHarness::EndProgram() {
  if (!app_) return;
  if (!app_->HasEnded()) app_->CloseAllDocuments();
  exitCode_ = app_->Finish();
  app_.reset();
}

CQuorelApp* UiHarness::App() const {
  return app_.get();
}

CMainFrame* UiHarness::Frame() const {
  return app_ ? app_->GetMainFrame() : nullptr;
}

// Turns a script word into a path. With the program folder /opt/p/, "$PROJECT/a.txt" becomes
// /opt/p/Project/a.txt: the prefix is cut with its slash, and the folder brings its own. $PREFS
// and $PROFILE count only as whole words. An empty word, an absolute path and an unknown $ word
// come back unchanged.
std::string UiHarness::Path(const std::string& word) const {
  struct Prefix {
    const char* name;
    std::string folder;
  };
  const Prefix prefixes[] = {
      {"$WORK/", options_.workFolder},
      {"$PROGRAM/", options_.programFolder},
      {"$PROJECT/", options_.programFolder + "Project/"},
  };
  for (const Prefix& p : prefixes) {
    const std::string name = p.name;
    if (word.compare(0, name.size(), name) == 0) return p.folder + word.substr(name.size());
  }
  if (word == "$PREFS") return prefs::MachineStorePath();
  if (word == "$PROFILE") return prefs::UserStorePath();
  // Relative to the work folder, and absolute, as the program makes every path it opens.
  if (!word.empty() && word[0] != '/' && word[0] != '$') return options_.workFolder + word;
  return word;
}

}  // namespace quorel::uiharness
