// The class library's application, single-document template, document manager and frame on a
// small document of the tests: what New, Open and Save do to the one document of a run, the file
// dialog requests, and how commands are routed and enabled.
#include "doc_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <set>

#include "file_chooser.h"
#include "frame_wnd.h"
#include "msgbox.h"
#include "view.h"
#include "winapp.h"

namespace quorel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The one id for which the test application has a title string, a menu and accelerators.
constexpr unsigned kTemplateId = 7;
constexpr unsigned kCommandOfView = 40001;
// No handler in these tests takes this id, so it shows what becomes of an unhandled command.
constexpr unsigned kCommandOfNobody = 40002;

// Stands in for a real document without touching the disk: it records the calls and lets
// `readable` decide which opens succeed.
class TestDoc : public CDocument {
 public:
  std::set<std::string> readable;  // the paths an open succeeds for
  std::vector<std::string> opened, saved;
  int news = 0;

  bool OnNewDocument() override {
    ++news;
    CDocument::OnNewDocument();
    // Set after the base call, so this is the title that remains; captions, the save question and
    // Save As proposals are checked against it.
    SetTitle("Untitled");
    return true;
  }
  bool OnOpenDocument(const std::string& path) override {
    // A refused path is not recorded, so `opened` lists successful opens only.
    if (!readable.count(path)) return false;
    opened.push_back(path);
    return true;
  }
  bool OnSaveDocument(const std::string& path) override {
    saved.push_back(path);
    // Without this the document would still count as changed after a save, and the "changes saved
    // first" case would fail.
    SetModifiedFlag(false);
    return true;
  }
  // The dot is included here, while the dialog request is expected to carry "tst" without it.
  std::string GetDefaultExtension() const override { return ".tst"; }
};

// Handles a single command and counts how often it ran, so a test can tell which of two views
// received it.
class CountingView : public CView {
 public:
  int initialUpdates = 0;
  int commands = 0;
  void OnInitialUpdate() override { ++initialUpdates; }
  bool OnCmdMsg(unsigned id, CCmdUI* ui) override {
    if (id != kCommandOfView) return false;
    // Checked after an odd number of runs: 0 gives unchecked, 1 gives checked. Asking for the
    // state does not count as a run.
    if (ui)
      ui->SetCheck(commands % 2);
    else
      ++commands;
    return true;
  }
};

// A frame with two views side by side, as a workspace has.
class SplitFrame : public CFrameWnd {
 public:
  CountingView* left = nullptr;
  CountingView* right = nullptr;

 protected:
  bool OnCreateClient(CCreateContext* context) override {
    auto* splitter = new QSplitter(this);
    left = new CountingView;
    right = new CountingView;
    for (CountingView* v : {left, right}) {
      // The views have no child widgets, so the frame gives the keyboard to the view itself, which
      // must accept it.
      v->setFocusPolicy(Qt::StrongFocus);
      v->SetDocument(context->m_pCurrentDoc);
      // The splitter becomes the view's parent, and the pane commands look for it exactly there.
      splitter->addWidget(v);
    }
    setCentralWidget(splitter);
    // The bar toggles search the frame for these two; without them the toggle commands would go
    // unhandled.
    addToolBar(new QToolBar(this));
    setStatusBar(new QStatusBar(this));
    return true;
  }
};

class TestApp : public CWinApp {
 public:
  std::vector<std::string> recent;
  // Covers both kinds of top-level entry: a pop-up with two commands, and two commands placed
  // directly on the bar.
  MenuResource menu = {{0, "&File", {{ID_FILE_NEW, "&New", {}}, {ID_FILE_SAVE, "&Save", {}}}},
                       {kCommandOfView, "&Mine", {}},
                       {kCommandOfNobody, "&Nobody", {}}};

  std::string LoadString(unsigned id) const override {
    switch (id) {
      // Fields separated by line feeds, the second one empty. The first is the frame title, the
      // fourth the filter's name and the fifth its extension, as the caption and dialog tests
      // expect.
      case kTemplateId: return "Test - V1\n\nTest\nTest Files (*.tst)\n.tst\nTest.Document\nTest.Document";
      case AFX_IDS_APP_TITLE: return "Test";
      case AFX_IDS_OPENFILE: return "Open";
      case AFX_IDS_SAVEFILE: return "Save As";
      case AFX_IDS_ALLFILTER: return "All Files (*.*)";
      // The part before the line feed is the status text, the rest the tool tip.
      case kCommandOfView: return "The view's own\nMine";
      default: return std::string();
    }
  }
  const MenuResource* FindMenuResource(unsigned id) const override {
    return id == kTemplateId ? &menu : nullptr;
  }
  std::vector<AcceleratorResource> Accelerators(unsigned id) const override {
    if (id != kTemplateId) return {};
    return {{QKeySequence(Qt::Key_F9), kCommandOfView}, {QKeySequence(Qt::Key_F8), kCommandOfNobody}};
  }
  void AddToRecentFileList(const std::string& path) override { recent.push_back(path); }
};

// Installs itself on construction and puts the former implementation back on destruction, so no
// test leaves its script behind.
class ScriptedBoxes : public IMessageBoxes {
 public:
  ScriptedBoxes() : previous_(SetMessageBoxes(this)) {}
  ~ScriptedBoxes() override { SetMessageBoxes(previous_); }
  int ShowMessageBox(QWidget*, const std::string& text, const std::string&, uint32_t) override {
    texts.push_back(text);
    return answer;
  }
  std::vector<std::string> texts;
  // By default a save question is cancelled, so a test that wants to go on has to choose another
  // answer.
  int answer = IDCANCEL;

 private:
  IMessageBoxes* previous_;
};

class ScriptedChooser : public IFileChooser {
 public:
  ScriptedChooser() : previous_(SetFileChooser(this)) {}
  ~ScriptedChooser() override { SetFileChooser(previous_); }
  bool ChooseFile(QWidget*, const FileDialogRequest& request, std::string& path) override {
    // Recorded before the answer is looked at, so a cancelled dialog can be examined too.
    requests.push_back(request);
    // An empty answer plays the user who cancels.
    if (answer.empty()) return false;
    path = answer;
    return true;
  }
  bool ChooseFolder(QWidget*, const std::string&, const std::string&, std::string&) override { return false; }
  std::vector<FileDialogRequest> requests;
  std::string answer;

 private:
  IFileChooser* previous_;
};

// Registers one template whose factories note what they create, so `doc` and `frame` stay null
// until the first successful or attempted creation.
class DocManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        kTemplateId,
        [this] {
          auto d = std::make_unique<TestDoc>();
          // The set is copied when the document is made; changing the fixture's set afterwards
          // does not reach an existing document.
          d->readable = readable;
          doc = d.get();
          return d;
        },
        [this] { return frame = new SplitFrame; }, &CountingView::staticMetaObject, nullptr));
  }

  std::set<std::string> readable = {"/w/a.tst", "/w/b.tst"};
  TestApp app;
  ScriptedBoxes boxes;
  ScriptedChooser chooser;
  TestDoc* doc = nullptr;
  SplitFrame* frame = nullptr;
};

TEST_F(DocManagerTest, TheFirstNewMakesTheDocumentAndTheFrameLaterOnesReuseThem) {
  app.OnFileNew();
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(app.m_pMainWnd, frame);
  // Kept for comparison, because the factory would overwrite `doc` if a second document were made.
  TestDoc* first = doc;
  EXPECT_EQ(frame->left->initialUpdates, 1);
  frame->right->hide();
  app.OnFileNew();
  EXPECT_EQ(doc, first);
  EXPECT_EQ(first->news, 2);
  // Hidden views are told as well.
  EXPECT_EQ(frame->right->initialUpdates, 2);
  // The document title "Untitled", the separator, then the frame title "Test - V1", which has a
  // dash of its own.
  EXPECT_EQ(frame->windowTitle().toStdString(), "Untitled - Test - V1");
}

TEST_F(DocManagerTest, OpeningThePathAlreadyOpenNeitherReloadsNorAsks) {
  ASSERT_NE(app.OpenDocumentFile("/w/a.tst"), nullptr);
  doc->SetModifiedFlag();
  // The same file spelled differently: "/w/../w/a.tst" comes down to "/w/a.tst", so the paths must
  // be compared in normal form.
  EXPECT_EQ(app.OpenDocumentFile("/w/../w/a.tst"), doc);
  EXPECT_THAT(doc->opened, ElementsAre("/w/a.tst"));
  EXPECT_THAT(boxes.texts, IsEmpty());
  // The unsaved change survives, as asking for the open file again must not discard it.
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(DocManagerTest, AFailedOpenKeepsTheDocumentAsItWas) {
  // The save question comes before the open is tried, so its answer takes effect even though the
  // open then fails: No leaves the change unsaved, Yes has already written it.
  struct Case {
    const char* what;
    int answer;  // to the save question
    bool modifiedAfter;
  } cases[] = {{"changes kept", IDNO, true}, {"changes saved first", IDYES, false}};
  for (const Case& c : cases) {
    ASSERT_NE(app.OpenDocumentFile("/w/a.tst"), nullptr) << c.what;
    doc->SetModifiedFlag();
    boxes.answer = c.answer;
    boxes.texts.clear();
    EXPECT_EQ(app.OpenDocumentFile("/w/missing.tst"), nullptr) << c.what;
    EXPECT_THAT(boxes.texts, ElementsAre("Save changes to /w/a.tst?")) << c.what;
    // The failed path must not replace the name of the document still in memory.
    EXPECT_EQ(doc->GetPathName(), "/w/a.tst") << c.what;
    EXPECT_EQ(doc->IsModified(), c.modifiedAfter) << c.what;
    EXPECT_EQ(app.m_pMainWnd, frame);
    app.OpenDocumentFile("/w/b.tst");  // so that the next case opens a.tst anew
    doc->SetModifiedFlag(false);
  }
}

TEST_F(DocManagerTest, CancelAtTheSaveQuestionKeepsTheProject) {
  ASSERT_NE(app.OpenDocumentFile("/w/a.tst"), nullptr);
  doc->SetModifiedFlag();
  boxes.answer = IDCANCEL;
  EXPECT_EQ(app.OpenDocumentFile("/w/b.tst"), nullptr);
  app.OnFileNew();
  // The document was made by an open, so its count of news starts at 0 and must stay there when
  // the cancelled New does nothing.
  EXPECT_EQ(doc->news, 0);
  EXPECT_THAT(doc->opened, ElementsAre("/w/a.tst"));
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(DocManagerTest, AFailedFirstOpenLeavesNoFrameAndNoDocument) {
  // The path is not in `readable`, so the new document refuses it and whatever was set up for the
  // open has to be taken down again.
  EXPECT_EQ(app.OpenDocumentFile("/w/missing.tst"), nullptr);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_EQ(app.m_pDocManager->GetOpenDocument(), nullptr);
  EXPECT_THAT(app.recent, IsEmpty());
}

TEST_F(DocManagerTest, OpensAndSavesReachTheRecentFileList) {
  app.OnFileNew();
  app.OpenDocumentFile("/w/a.tst");
  chooser.answer = "/w/saved.tst";
  ASSERT_TRUE(app.m_pDocManager->OnFileSaveAs());
  // A save that the save question starts counts too.
  app.OnFileNew();
  doc->SetModifiedFlag();
  boxes.answer = IDYES;
  chooser.answer = "/w/asked.tst";
  // The changed document has no path yet, so answering Yes leads on to the chooser, which gives
  // "/w/asked.tst". Only after that save is b.tst opened, hence the order expected below.
  app.OpenDocumentFile("/w/b.tst");
  EXPECT_THAT(app.recent, ElementsAre("/w/a.tst", "/w/saved.tst", "/w/asked.tst", "/w/b.tst"));
  EXPECT_THAT(doc->saved, ElementsAre("/w/saved.tst", "/w/asked.tst"));
}

TEST_F(DocManagerTest, TheFileDialogRequests) {
  app.OnFileNew();
  // The chooser has no answer, so each dialog in this test is cancelled and only its request
  // matters.
  app.OnFileOpen();
  ASSERT_EQ(chooser.requests.size(), 1u);
  // Use this reference only before the next dialog: another request may make the vector move its
  // elements.
  const FileDialogRequest& open = chooser.requests[0];
  EXPECT_TRUE(open.open);
  EXPECT_EQ(open.title, "Open");
  EXPECT_EQ(open.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST);
  ASSERT_EQ(open.filters.size(), 2u);
  EXPECT_EQ(open.filters[0].name, "Test Files (*.tst)");
  EXPECT_EQ(open.filters[0].pattern, "*.tst");
  EXPECT_EQ(open.filters[1].name, "All Files (*.*)");
  EXPECT_EQ(open.filters[1].pattern, "*.*");
  EXPECT_EQ(open.defaultExtension, "tst");

  // Save As proposes the title and the extension for a new document, its own path otherwise.
  app.m_pDocManager->OnFileSaveAs();
  app.OpenDocumentFile("/w/a.tst");
  app.m_pDocManager->OnFileSaveAs();
  ASSERT_EQ(chooser.requests.size(), 3u);
  EXPECT_FALSE(chooser.requests[1].open);
  EXPECT_EQ(chooser.requests[1].title, "Save As");
  // The title "Untitled" with the extension ".tst" added. It carries no folder and no initial
  // folder is set, so the start folder is empty.
  EXPECT_EQ(chooser.requests[1].fileName, "Untitled.tst");
  EXPECT_EQ(chooser.requests[1].StartFolder(), "");
  EXPECT_EQ(chooser.requests[2].fileName, "/w/a.tst");
  // The folder part of the proposed path, with its closing slash kept.
  EXPECT_EQ(chooser.requests[2].StartFolder(), "/w/");
}

TEST_F(DocManagerTest, CommandsGoToTheActiveViewFirstAndNobodysAreDisabled) {
  app.OnFileNew();
  frame->show();
  frame->SetActiveView(frame->left);
  QAction* mine = frame->CommandAction(kCommandOfView);
  QAction* nobody = frame->CommandAction(kCommandOfNobody);
  // Brings the new actions to their real state: the view answers for one id, nobody for the other.
  frame->OnIdleUpdateCmdUI();
  EXPECT_TRUE(mine->isEnabled());
  EXPECT_FALSE(nobody->isEnabled());
  EXPECT_EQ(mine->statusTip().toStdString(), "The view's own");
  EXPECT_EQ(mine->toolTip().toStdString(), "Mine");
  // The trigger runs the command in the left view and then updates all actions; the count is now
  // 1, and 1 % 2 makes the action checked.
  mine->trigger();
  EXPECT_EQ(frame->left->commands, 1);
  EXPECT_TRUE(mine->isChecked());
  // Another active view gets the command.
  frame->SetActiveView(frame->right);
  // Routing looks up the active view at each call, so the same id now reaches the right view and
  // the left count stays at 1.
  frame->OnCommand(kCommandOfView);
  EXPECT_EQ(frame->right->commands, 1);
  EXPECT_EQ(frame->left->commands, 1);
}

TEST_F(DocManagerTest, TheNextPaneMovesTheActivationAround) {
  app.OnFileNew();
  frame->show();
  frame->SetActiveView(frame->left);
  frame->OnCommand(ID_NEXT_PANE);
  EXPECT_EQ(frame->GetActiveView(), frame->right);
  // Next from the last pane wraps to the first: (1 + 1) % 2 = 0.
  frame->OnCommand(ID_NEXT_PANE);
  EXPECT_EQ(frame->GetActiveView(), frame->left);
  // Previous from pane 0 wraps the other way: (0 + 2 - 1) % 2 = 1, the right view.
  frame->OnCommand(ID_PREV_PANE);
  EXPECT_EQ(frame->GetActiveView(), frame->right);
}

TEST_F(DocManagerTest, TheBarTogglesFollowTheBars) {
  app.OnFileNew();
  frame->show();
  QAction* toolbar = frame->CommandAction(ID_VIEW_TOOLBAR);
  frame->OnIdleUpdateCmdUI();
  EXPECT_TRUE(toolbar->isChecked());
  // Hides the bar, and the update that follows the command clears the check mark without a further
  // call.
  toolbar->trigger();
  EXPECT_TRUE(frame->findChild<QToolBar*>()->isHidden());
  EXPECT_FALSE(toolbar->isChecked());
}

TEST_F(DocManagerTest, AnExitWithUnsavedChangesAsksFirst) {
  app.OnFileNew();
  doc->SetModifiedFlag();
  boxes.answer = IDCANCEL;
  app.OnAppExit();
  // Gives anything the exit has queued a chance to run, so the checks below would notice a program
  // that ended despite the cancel.
  QCoreApplication::processEvents();
  EXPECT_THAT(boxes.texts, ElementsAre("Save changes to Untitled?"));
  EXPECT_FALSE(app.HasEnded());
  EXPECT_EQ(app.m_pMainWnd, frame);

  app.SetQuitOnClose(false);
  boxes.answer = IDNO;
  app.OnAppExit();
  // Ending may need several rounds of events. The limit of ten lets a failure show up as a failed
  // check instead of an endless loop.
  for (int i = 0; i < 10 && !app.HasEnded(); ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(app.HasEnded());
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_EQ(app.m_pDocManager->GetOpenDocument(), nullptr);
}

// Without arguments the command is a new file with an empty name. In the last case "--x" is passed
// over, "a b.qrl" is taken whole with its space, and "c.qrl" is left aside.
TEST(CommandLine, TheFirstPlainArgumentIsTheFileToOpen) {
  struct Case {
    QStringList arguments;
    CCommandLineInfo::ShellCommand command;
    const char* file;
  } cases[] = {
      {{}, CCommandLineInfo::FileNew, ""},
      {{"a.qrl"}, CCommandLineInfo::FileOpen, "a.qrl"},
      {{"--x", "a b.qrl", "c.qrl"}, CCommandLineInfo::FileOpen, "a b.qrl"},
  };
  for (const Case& c : cases) {
    // A fresh object for each case, so no file name or command carries over from the one before.
    CCommandLineInfo info;
    ParseCommandLine(c.arguments, info);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName, c.file);
  }
}

}  // namespace
}  // namespace quorel
