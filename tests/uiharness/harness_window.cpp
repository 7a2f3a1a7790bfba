// The harness commands that start, drive and end the program, answer its boxes and dialogs, and
// look at its main window.
#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <iostream>

#include "control_view.h"
#include "harness.h"
#include "harness_seams.h"
#include "harness_util.h"
#include "main_frame.h"
#include "quorel_app.h"
#include "quorel_view.h"
#include "start_page_view.h"

namespace quorel::uiharness {
namespace {

// Cuts the text at the first tab, where a menu keeps its shortcut, and drops each ampersand:
// "&Open\tCtrl+O" becomes "Open". Scripts can so name menus and buttons by the words a user reads.
QString WithoutMnemonic(QString text) {
  text = text.left(text.indexOf('\t') < 0 ? text.size() : text.indexOf('\t'));
  return text.remove('&');
}

// The name of a view's role in the window.
std::string ViewName(const CView* view) {
  // The first cast that fits decides the name. A null view fails all three casts and ends as
  // "none", so callers need no null test of their own.
  if (qobject_cast<const CStartPageView*>(view)) return "start";
  if (qobject_cast<const CControlView*>(view)) return "control";
  if (qobject_cast<const CQuorelView*>(view)) return "design";
  return view ? "other" : "none";
}

// The result alone can't tell a comparison that failed from an operator that isn't one, so known
// carries the second case. With a = 200 and b = 250, "<=" gives true; "=<" gives false with known
// false, which the caller reports as wrong usage.
bool Compare(int a, const std::string& op, int b, bool& known) {
  known = true;
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  known = false;
  return false;
}

// Window 0 stands for the whole screen, so open menus and dialogs are in the picture too. The
// fallback draws just the one widget. If both give nothing the picture stays null, and saving a
// null picture fails, which fails the script's check.
QPixmap ScreenPicture(QWidget* fallback) {
  QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
  if (picture.isNull() && fallback) picture = fallback->grab();
  return picture;
}

}  // namespace

// Runs one program at a time. A second start while app_ is set stops the script instead of failing
// a single check.
Step UiHarness::Start(const Args& a) {
  if (app_) {
    out_ << "script error: the program is already running\n";
    return Step::Stop;
  }
  QuorelAppOptions options;
  options.programFolder = options_.programFolder;
  // Switches go through unchanged and everything else is taken for a file name and resolved by
  // Path. An empty argument is allowed: its first character reads as the terminating null, so it
  // takes the Path branch.
  for (const std::string& argument : a)
    options.arguments << QString::fromStdString(argument[0] == '-' ? argument : Path(argument));
  // What an earlier program left behind is cleared before the new one exists, so that its exit
  // status and paint time can't be mistaken for this one's.
  exitCode_ = -1;
  painted_ = false;
  paintedAtMs_ = -1;
  app_ = std::make_unique<CQuorelApp>(options);
  app_->SetQuitOnClose(false);
  // A program that ends during its start is not an error of this command. Its status is kept and
  // app_ is released, so a following expect-exit skips its wait and compares the status.
  if (!app_->Startup()) {
    exitCode_ = app_->ExitCode();
    app_.reset();
    out_ << "  the program ended at its start with status " << exitCode_ << "\n";
    return Step::Done;
  }
  // Without a window manager the program's window is active only when the program says so.
  if (CMainFrame* frame = Frame()) {
    frame->activateWindow();
    QApplication::setActiveWindow(frame);
  }
  return Step::Done;
}

// Only asks the program to exit and doesn't wait for the end; ExpectExit does that by watching
// HasEnded. The posted call holds a plain pointer, so app_ has to stay alive until it has run.
Step UiHarness::Close(const Args&) {
  if (!app_) return Check(false, "close: no program runs"), Step::Done;
  CQuorelApp* app = app_.get();
  Post([app] { app->OnAppExit(); });
  return Step::Done;
}

// Works in two phases. The first pass posts the exit and asks to be run again; later passes behave
// as "expect-exit 0". Without linePhase_ each retry would post one more exit.
Step UiHarness::Exit(const Args& a) {
  if (linePhase_ == 0) {
    if (!app_) return Check(false, "exit: no program runs"), Step::Done;
    linePhase_ = 1;
    Close(a);
    return Step::Again;
  }
  return ExpectExit({"0"});
}

Step UiHarness::ExpectExit(const Args& a) {
  int status;
  if (a.size() != 1 || !ParseInt(a[0], status)) return Usage("expect-exit");
  // With no program at all the wait is skipped, which covers one that ended in Start. A program
  // still running at the timeout is left as it is: app_ stays set, and a later Start would stop
  // the script.
  if (app_ && !app_->HasEnded()) {
    if (!TimedOut()) return Step::Again;
    Check(false, "the program did not end");
    return Step::Done;
  }
  // The program is wound up before the comparison, because until then exitCode_ may still hold the
  // -1 that Start put there.
  EndProgram();
  Check(exitCode_ == status, "exit status " + std::to_string(exitCode_) + ", expected " + a[0]);
  return Step::Done;
}

Step UiHarness::ExpectRunning(const Args&) {
  Check(app_ && !app_->HasEnded() && Frame() && Frame()->isVisible(), "the program runs with its window");
  return Step::Done;
}

// Finds a command by its object name: id 105 is looked up as "command105". The two results are
// independent: a command can be in the menu and have no tool bar button, so a null return does not
// mean that inMenu is false.
QWidget* UiHarness::CommandWidget(unsigned id, bool& inMenu) const {
  inMenu = false;
  CMainFrame* frame = Frame();
  if (!frame) return nullptr;
  auto* action = frame->findChild<QAction*>(QStringLiteral("command%1").arg(id));
  if (!action) return nullptr;
  // Looks at the bar's own items and one level below them. A command inside a nested submenu is
  // not found here and leaves inMenu false.
  for (QAction* top : frame->menuBar()->actions()) {
    if (top == action || (top->menu() && top->menu()->actions().contains(action))) inMenu = true;
  }
  return frame->m_wndToolBar ? frame->m_wndToolBar->widgetForAction(action) : nullptr;
}

Step UiHarness::Menu(const Args& a) {
  int id;
  if (a.size() != 1 || !ParseInt(a[0], id)) return Usage("menu");
  CMainFrame* frame = Frame();
  if (!Check(frame != nullptr, "menu: no main window")) return Step::Done;
  bool inMenu;
  // Called for inMenu alone; whether the command also has a tool bar button doesn't matter here.
  CommandWidget(static_cast<unsigned>(id), inMenu);
  auto* action = frame->findChild<QAction*>(QStringLiteral("command%1").arg(id));
  if (!Check(action && inMenu, "command " + a[0] + " is not in the menu shown")) return Step::Done;
  // Command states are refreshed before isEnabled is read, so that the check doesn't judge a state
  // from before the previous script line.
  frame->OnIdleUpdateCmdUI();
  if (!Check(action->isEnabled(), "command " + a[0] + " is disabled")) return Step::Done;
  // The command is posted, not triggered here: one that opens a modal dialog would not return
  // until the dialog closes, and the script could not get to the lines that answer it. The
  // QPointer turns the call into nothing if the action is deleted first.
  QPointer<QAction> target(action);
  Post([target] {
    if (target) target->trigger();
  });
  return Step::Done;
}

Step UiHarness::ToolBar(const Args& a) {
  int id;
  if (a.size() != 1 || !ParseInt(a[0], id)) return Usage("toolbar");
  bool inMenu;
  QPointer<QWidget> button = CommandWidget(static_cast<unsigned>(id), inMenu);
  // A button that exists but isn't on screen, for instance because the tool bar is hidden, counts
  // as missing, since a user couldn't click it either.
  if (!Check(button && button->isVisible(), "no tool bar button for " + a[0])) return Step::Done;
  Frame()->OnIdleUpdateCmdUI();
  if (!Check(button->isEnabled(), "the button of " + a[0] + " is disabled")) return Step::Done;
  // A mouse click is sent instead of triggering the action, so the button's own event handling is
  // exercised as well.
  Post([button] {
    if (button) QTest::mouseClick(button, Qt::LeftButton);
  });
  return Step::Done;
}

Step UiHarness::Key(const Args& a) {
  if (a.size() != 1) return Usage("key");
  const QKeySequence keys(QString::fromStdString(a[0]));
  if (keys.isEmpty()) return Usage("key");
  // One integer holds key and modifiers together: "Ctrl+S" is 0x04000053, later split by the mask
  // into the modifier 0x04000000 and the key 0x53. Of a sequence with several strokes only the
  // first is used.
  const int combined = keys[0];
  if (!Check(Frame() != nullptr, "key: no main window")) return Step::Done;
  QPointer<QWidget> fallback = Frame();
  Post([combined, fallback] {
    // The focus is looked up when the posted call runs, not when the script line is read, so focus
    // changes made in between count. The main window gets the key if no widget has the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback.data();
    if (!target) return;
    QTest::keyClick(target, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
  });
  return Step::Done;
}

// All files named on the line arrive in one drop, as when a user drags a selection of several.
Step UiHarness::Drop(const Args& a) {
  if (a.empty()) return Usage("drop");
  QPointer<CMainFrame> frame = Frame();
  if (!Check(frame != nullptr, "drop: no main window")) return Step::Done;
  QList<QUrl> urls;
  for (const std::string& file : a) urls << QUrl::fromLocalFile(QString::fromStdString(Path(file)));
  // Both events point to the same local QMimeData. That works because sendEvent returns only after
  // the event has been handled; posting the events one by one would leave them with a dead
  // pointer.
  Post([frame, urls] {
    if (!frame) return;
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = frame->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    // As in a real drag, the drop follows only if the window accepted the enter. A refusal is not
    // reported here, so a script has to check the outcome with a later line.
    if (!enter.isAccepted()) return;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
  });
  return Step::Done;
}

// Tries the tool bar button first and then an item of the menu bar itself. Entries inside a
// drop-down menu can't be hovered this way.
Step UiHarness::HoverCommand(const Args& a) {
  int id;
  if (a.size() != 1 || !ParseInt(a[0], id)) return Usage("hover-command");
  CMainFrame* frame = Frame();
  if (!Check(frame != nullptr, "hover-command: no main window")) return Step::Done;
  bool inMenu;
  QWidget* button = CommandWidget(static_cast<unsigned>(id), inMenu);
  auto* action = frame->findChild<QAction*>(QStringLiteral("command%1").arg(id));
  if (button && button->isVisible()) {
    const QPoint at = button->rect().center();
    // The event goes straight to the button and the real pointer stays where it is. It carries the
    // same point three times: in the button, in the window and on the screen.
    QEnterEvent enter(at, button->mapTo(frame, at), button->mapToGlobal(at));
    QApplication::sendEvent(button, &enter);
    return Step::Done;
  }
  QMenuBar* bar = frame->menuBar();
  if (action && bar->actions().contains(action)) {
    const QPoint at = bar->actionGeometry(action).center();
    // A move with no button held is what hovering looks like to the menu bar; with a button down
    // it would be a drag.
    QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    return Step::Done;
  }
  Check(false, "command " + a[0] + " has neither a button nor a top-level menu item");
  return Step::Done;
}

Step UiHarness::OpenMenu(const Args& a) {
  if (a.size() != 1) return Usage("open-menu");
  CMainFrame* frame = Frame();
  if (!Check(frame != nullptr, "open-menu: no main window")) return Step::Done;
  QMenuBar* bar = frame->menuBar();
  for (QAction* top : bar->actions()) {
    // The script gives the title as a user reads it, so "File" matches "&File". Bar items without
    // a drop-down are passed over, even when their text fits.
    if (top->menu() && WithoutMnemonic(top->text()).toStdString() == a[0]) {
      frame->OnIdleUpdateCmdUI();
      // popup returns at once while the menu stays open, so following lines can look at it or take
      // its picture; exec would block here. The command states are refreshed first so that the
      // entries show correctly. The menu is remembered for CloseMenu.
      top->menu()->popup(bar->mapToGlobal(bar->actionGeometry(top).bottomLeft()));
      openMenu_ = top->menu();
      return Step::Done;
    }
  }
  Check(false, "no menu " + a[0]);
  return Step::Done;
}

// Passes also when no menu is open, so a script may use it just to be sure.
Step UiHarness::CloseMenu(const Args&) {
  if (openMenu_) openMenu_->hide();
  openMenu_ = nullptr;
  return Step::Done;
}

// Plays a whole drag on the splitter's handle: press, one move and release, each delivered before
// the next is sent.
Step UiHarness::DragSplit(const Args& a) {
  int x;
  if (a.size() != 1 || !ParseInt(a[0], x)) return Usage("drag-split");
  CMainFrame* frame = Frame();
  auto* splitter = frame ? frame->findChild<CMySplitter*>() : nullptr;
  if (!Check(splitter && splitter->isVisible() && splitter->count() > 1, "drag-split: no workspace shown"))
    return Step::Done;
  // Handle 0 belongs to the first pane and lies before it, so the bar between the first two panes
  // is handle 1. This is why the check above asks for more than one pane.
  QSplitterHandle* handle = splitter->handle(1);
  const QPoint grip = handle->rect().center();
  const QPoint target(x, splitter->height() / 2);
  QMouseEvent press(QEvent::MouseButtonPress, grip, handle->mapToGlobal(grip), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(handle, &press);
  // The script's x counts from the splitter's left edge, but the events go to the handle and need
  // its coordinates. With the handle at 200, an x of 300 becomes 100.
  const QPoint targetInHandle = handle->mapFrom(splitter, target);
  // A move has no button that changed, but the left one must be listed as held, or the handle
  // doesn't take it for a drag.
  QMouseEvent move(QEvent::MouseMove, targetInHandle, splitter->mapToGlobal(target), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(handle, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, targetInHandle, splitter->mapToGlobal(target),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(handle, &release);
  return Step::Done;
}

// Answers are queued ahead: this line has to stand before the one that makes the box appear,
// because ShowMessageBox takes the front answer at once and fails the script if there is none. The
// optional second argument names a file for a picture of the box.
Step UiHarness::AnswerBox(const Args& a) {
  static const std::pair<const char*, int> kAnswers[] = {
      {"OK", IDOK}, {"Cancel", IDCANCEL}, {"Yes", IDYES}, {"No", IDNO}};
  if (a.empty() || a.size() > 2) return Usage("answer-box");
  for (const auto& [name, result] : kAnswers)
    if (a[0] == name) {
      boxes_->answers.push_back({result, a.size() == 2 ? Path(a[1]) : std::string()});
      return Step::Done;
    }
  return Usage("answer-box");
}

// Takes the oldest box not yet looked at, so several boxes are expected in the order they
// appeared. Only the absence of a box is waited for; a box with the wrong text fails at once and
// is used up too.
Step UiHarness::ExpectBox(const Args& a) {
  if (a.empty() || a.size() > 3) return Usage("expect-box");
  if (boxes_->shown.empty()) {
    if (!TimedOut()) return Step::Again;
    Check(false, "no box showed " + a[0]);
    return Step::Done;
  }
  const Boxes::Shown box = boxes_->shown.front();
  boxes_->shown.pop_front();
  // A leading "$" marks a text that is a path and goes through Path. Elsewhere the sign is plain
  // text: "Costs $5" is compared as it stands.
  const std::string expected = a[0].rfind('$', 0) == 0 ? Path(a[0]) : a[0];
  Check(box.text == expected, "the box showed \"" + box.text + "\", expected \"" + expected + "\"");
  if (a.size() > 1) Check(box.caption == a[1], "the box's caption was " + box.caption);
  if (a.size() > 2)
    Check(ButtonsName(box.style) == a[2], std::string("the box's buttons were ") + ButtonsName(box.style));
  return Step::Done;
}

// Judges the boxes recorded up to now and doesn't wait for late ones. The list is cleared
// afterwards, so a box reported here doesn't disturb the next expectation.
Step UiHarness::ExpectNoBox(const Args&) {
  std::string shown;
  for (const Boxes::Shown& b : boxes_->shown) shown += " \"" + b.text + "\"";
  Check(boxes_->shown.empty(), "boxes were shown:" + shown);
  boxes_->shown.clear();
  return Step::Done;
}

// The word "cancel" makes the dialog return false, with the caller's path left untouched. Anything
// else is the file chosen, and the optional second argument asks for a picture. Like box answers,
// it must be queued before the dialog opens.
Step UiHarness::AnswerFile(const Args& a) {
  if (a.empty() || a.size() > 2) return Usage("answer-file");
  const bool ok = a[0] != "cancel";
  chooser_->files.push_back(
      {ok, ok ? Path(a[0]) : std::string(), a.size() == 2 ? Path(a[1]) : std::string()});
  return Step::Done;
}

// Folders have a queue of their own, so answers to file dialogs and to folder choosers can't be
// mixed up. A folder chooser is never pictured, hence the empty third value.
Step UiHarness::AnswerFolder(const Args& a) {
  if (a.size() != 1) return Usage("answer-folder");
  const bool ok = a[0] != "cancel";
  chooser_->folders.push_back({ok, ok ? Path(a[0]) : std::string(), std::string()});
  return Step::Done;
}

Step UiHarness::ExpectFileDialog(const Args& a) {
  if (a.size() != 2) return Usage("expect-file-dialog");
  if (!Check(!chooser_->requests.empty(), "no file dialog was shown")) return Step::Done;
  // Reads the newest request and leaves it in the list, unlike ExpectBox. Several lines can
  // therefore check the title, the mode and the folder of the same dialog.
  const FileDialogRequest& r = chooser_->requests.back();
  std::string actual, expected = a[1].rfind('$', 0) == 0 ? Path(a[1]) : a[1];
  if (a[0] == "title") {
    actual = r.title;
  } else if (a[0] == "mode") {
    actual = r.open ? "open" : "save";
  } else if (a[0] == "folder") {
    actual = r.StartFolder();
  } else if (a[0] == "name") {
    actual = r.fileName;
  } else if (a[0] == "filters") {
    // Joins the filters into one text: a filter "Text" with "*.txt" and one "All" with "*" give
    // "Text *.txt|All *".
    for (const FileFilter& f : r.filters) actual += (actual.empty() ? "" : "|") + f.name + " " + f.pattern;
  } else if (a[0] == "extension") {
    actual = r.defaultExtension;
  } else {
    return Usage("expect-file-dialog");
  }
  Check(actual == expected,
        "the file dialog's " + a[0] + " was \"" + actual + "\", expected \"" + expected + "\"");
  return Step::Done;
}

Step UiHarness::ExpectDialog(const Args& a) {
  if (a.size() != 1) return Usage("expect-dialog");
  // Only the modal widget on top is compared. If another one is open at the timeout, the message
  // names it, which shows where the script and the program parted.
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal->windowTitle().toStdString() != a[0]) {
    if (!TimedOut()) return Step::Again;
    Check(false, "no dialog " + a[0] + " is open" +
                     (modal ? " (" + modal->windowTitle().toStdString() + " is)" : ""));
  }
  return Step::Done;
}

Step UiHarness::DialogPress(const Args& a) {
  if (a.size() != 1) return Usage("dialog-press");
  QWidget* modal = QApplication::activeModalWidget();
  if (!Check(modal != nullptr, "dialog-press: no dialog is open")) return Step::Done;
  // Searches all levels below the dialog, and the first button with the wanted label is clicked,
  // so a label used twice reaches only one of them. The click is posted because it may close the
  // dialog or open another.
  for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
    if (WithoutMnemonic(b->text()).toStdString() != a[0]) continue;
    QPointer<QAbstractButton> button(b);
    Post([button] {
      if (button) QTest::mouseClick(button, Qt::LeftButton);
    });
    return Step::Done;
  }
  Check(false, "the dialog has no button " + a[0]);
  return Step::Done;
}

// A missing window reads as an empty title. The title is polled until it fits or time runs out, as
// it may change only after posted work is done.
Step UiHarness::ExpectTitle(const Args& a) {
  if (a.size() != 1) return Usage("expect-title");
  const std::string title = Frame() ? Frame()->windowTitle().toStdString() : std::string();
  if (title != a[0] && !TimedOut()) return Step::Again;
  Check(title == a[0], "the title was \"" + title + "\"");
  return Step::Done;
}

Step UiHarness::ExpectView(const Args& a) {
  if (a.size() != 1) return Usage("expect-view");
  const std::string view = Frame() ? ViewName(Frame()->GetActiveView()) : "none";
  Check(view == a[0], "the active view was " + view);
  return Step::Done;
}

Step UiHarness::ExpectShown(const Args& a) {
  if (a.size() != 1) return Usage("expect-shown");
  QWidget* side = Frame() ? Frame()->ShownSide() : nullptr;
  const std::string shown = qobject_cast<CStartPageView*>(side) ? "start"
                            : qobject_cast<CMySplitter*>(side)  ? "workspace"
                                                                : "nothing";
  // Both the kind of the side and its visibility have to fit: a side of the expected kind that is
  // hidden fails, although the message then names that very kind.
  Check(shown == a[0] && side && side->isVisible(), "shown: " + shown);
  return Step::Done;
}

Step UiHarness::ExpectMenu(const Args& a) {
  int id;
  if (a.size() != 1 || !ParseInt(a[0], id)) return Usage("expect-menu");
  const int shown = Frame() ? static_cast<int>(Frame()->GetMenuId()) : -1;
  Check(shown == id, "the menu shown was " + std::to_string(shown));
  return Step::Done;
}

// Only remembers where the window's counter stands. ExpectMenuLoads reports the difference: with 3
// remembered and 5 now, 2 menus were loaded. Without a window it reports -1.
Step UiHarness::CountMenuLoads(const Args&) {
  menuLoadBase_ = Frame() ? Frame()->MenuLoadCount() : 0;
  return Step::Done;
}

Step UiHarness::ExpectMenuLoads(const Args& a) {
  int n;
  if (a.size() != 1 || !ParseInt(a[0], n)) return Usage("expect-menu-loads");
  const int loads = Frame() ? Frame()->MenuLoadCount() - menuLoadBase_ : -1;
  Check(loads == n, "menus loaded: " + std::to_string(loads));
  return Step::Done;
}

Step UiHarness::ExpectChecked(const Args& a) {
  int id;
  bool on;
  if (a.size() != 2 || !ParseInt(a[0], id) || !ParseFlag(a[1], on)) return Usage("expect-checked");
  CMainFrame* frame = Frame();
  if (!Check(frame != nullptr, "no main window")) return Step::Done;
  QAction* action = frame->CommandAction(static_cast<unsigned>(id));
  // The refresh has to come between fetching the action and reading it, for the same reason as in
  // Menu.
  frame->OnIdleUpdateCmdUI();
  Check(action->isChecked() == on,
        "command " + a[0] + (action->isChecked() ? " is" : " is not") + " checked");
  return Step::Done;
}

Step UiHarness::ExpectEnabled(const Args& a) {
  int id;
  bool on;
  if (a.size() != 2 || !ParseInt(a[0], id) || !ParseFlag(a[1], on)) return Usage("expect-enabled");
  CMainFrame* frame = Frame();
  if (!Check(frame != nullptr, "no main window")) return Step::Done;
  QAction* action = frame->CommandAction(static_cast<unsigned>(id));
  frame->OnIdleUpdateCmdUI();
  Check(action->isEnabled() == on,
        "command " + a[0] + (action->isEnabled() ? " is" : " is not") + " enabled");
  return Step::Done;
}

Step UiHarness::ExpectMaximized(const Args&) {
  CMainFrame* frame = Frame();
  Check(frame && frame->isVisible() && frame->isMaximized(), "the main window is shown maximised");
  return Step::Done;
}

Step UiHarness::ExpectStatus(const Args& a) {
  if (a.size() != 1) return Usage("expect-status");
  CMainFrame* frame = Frame();
  std::string text;
  if (frame && frame->m_wndStatusBar) {
    text = frame->m_wndStatusBar->currentMessage().toStdString();
    // A current message hides the idle text, so the label is asked only when there is none. A
    // label that isn't visible counts as empty, because the user sees nothing there.
    if (text.empty())
      if (auto* idle = frame->m_wndStatusBar->findChild<QLabel*>(QStringLiteral("idleMessage")))
        text = idle->isVisible() ? idle->text().toStdString() : std::string();
  }
  if (text != a[0] && !TimedOut()) return Step::Again;
  Check(text == a[0], "the status bar showed \"" + text + "\"");
  return Step::Done;
}

Step UiHarness::ExpectBar(const Args& a) {
  if (a.size() != 2 || (a[0] != "toolbar" && a[0] != "statusbar") || (a[1] != "shown" && a[1] != "hidden"))
    return Usage("expect-bar");
  CMainFrame* frame = Frame();
  QWidget* bar = !frame              ? nullptr
                 : a[0] == "toolbar" ? static_cast<QWidget*>(frame->m_wndToolBar)
                                     : static_cast<QWidget*>(frame->m_wndStatusBar);
  // The bar has to exist in both cases: without a window or a bar, "hidden" fails as well. For
  // "toolbar hidden" an invisible bar gives false == false, so the check holds.
  Check(bar && bar->isVisible() == (a[1] == "shown"), "the " + a[0] + " is not " + a[1]);
  return Step::Done;
}

Step UiHarness::ExpectFocus(const Args& a) {
  if (a.size() != 1) return Usage("expect-focus");
  const std::string focused = ViewName(ViewOf(QApplication::focusWidget()));
  if (focused != a[0] && !TimedOut()) return Step::Again;
  Check(focused == a[0], "the keyboard focus was in " + focused);
  return Step::Done;
}

Step UiHarness::ExpectPaneWidth(const Args& a) {
  int n;
  bool known;
  if (a.size() != 2 || !ParseInt(a[1], n)) return Usage("expect-pane-width");
  CSDIDocTemplate* panel = app_ ? app_->GetTemplateByViewClass(&CControlView::staticMetaObject) : nullptr;
  const int width = panel && panel->m_pView ? panel->m_pView->width() : -1;
  // Compare is what finds out whether the operator exists, so known is tested before the result is
  // used; otherwise a misspelt operator would look like a wrong width.
  const bool ok = Compare(width, a[0], n, known);
  if (!known) return Usage("expect-pane-width");
  Check(ok, "the control panel is " + std::to_string(width) + " pixels wide");
  return Step::Done;
}

// Compares the whole list, including its order. With no arguments the list must be empty, and a
// program must be running in any case.
Step UiHarness::ExpectRecent(const Args& a) {
  std::vector<std::string> recent, expected;
  if (app_) app_->GetRecentFileList(recent);
  for (const std::string& p : a) expected.push_back(Path(p));
  std::string shown;
  for (const std::string& p : recent) shown += " \"" + p + "\"";
  Check(app_ && recent == expected, "the recent files were" + shown);
  return Step::Done;
}

Step UiHarness::Screenshot(const Args& a) {
  if (a.size() != 1) return Usage("screenshot");
  // The states are refreshed first, and the short wait then lets the event loop repaint, so the
  // picture shows the window after the last command.
  if (Frame()) Frame()->OnIdleUpdateCmdUI();
  QTest::qWait(50);
  Check(ScreenPicture(Frame()).save(QString::fromStdString(Path(a[0]))), "screenshot " + a[0]);
  return Step::Done;
}

}  // namespace quorel::uiharness
