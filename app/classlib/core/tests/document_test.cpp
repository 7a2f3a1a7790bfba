// The GUI-free document: title from the path, the modified flag around open and save, the views
// told of changes, and the save question.
#include "document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorel {
namespace {

// One recorded notification. The sender is kept only to compare addresses and is not owned.
struct Told {
  IDocObserver* sender;
  intptr_t hint;
};

// Records what it is told and can also remove an observer from inside the notification. A test
// that sets removeOnUpdate must set toRemove as well.
class RecordingView : public IDocObserver {
 public:
  std::vector<Told> told;
  CDocument* removeOnUpdate = nullptr;
  IDocObserver* toRemove = nullptr;

  void OnDocumentUpdate(IDocObserver* pSender, intptr_t lHint, CObject*) override {
    told.push_back({pSender, lHint});
    // This calls back into the document while its UpdateAllViews is still running.
    if (removeOnUpdate) removeOnUpdate->RemoveObserver(toRemove);
  }
};

// A document whose file operations only record what they were asked and answer as told.
class CTestDocument : public CDocument {
 public:
  bool openResult = true, saveResult = true;
  std::vector<std::string> opened, saved;
  int deletes = 0;

  bool OnOpenDocument(const std::string& path) override {
    opened.push_back(path);
    return openResult;
  }
  bool OnSaveDocument(const std::string& path) override {
    saved.push_back(path);
    // Only a successful save clears the flag, so a document whose save failed stays modified.
    if (saveResult) SetModifiedFlag(false);
    return saveResult;
  }
  void DeleteContents() override { ++deletes; }
  std::string GetDefaultExtension() const override { return ".qrl"; }
};

// Answers the save questions from preset fields and keeps what it was asked, so a test can also
// prove that no question came up.
class ScriptedSaveUi : public IDocumentSaveUi {
 public:
  SaveChangesAnswer answer = SaveChangesAnswer::Save;
  bool choosePath = true;
  std::string chosenPath = "/tmp/chosen.qrl";
  std::vector<std::string> asked, proposed;

  SaveChangesAnswer AskSaveChanges(const std::string& name) override {
    asked.push_back(name);
    return answer;
  }
  bool PromptSavePath(std::string& path) override {
    proposed.push_back(path);
    // The path comes in as the proposal and goes out as the choice. When cancelled it is left as
    // it was.
    if (choosePath) path = chosenPath;
    return choosePath;
  }
};

TEST(DocumentTitle, IsTheFileNameWithoutItsExtension) {
  struct Case {
    const char* path;
    const char* title;
  };
  // Only the last dot of the file name counts, so plant.v2.qrl gives plant.v2. A leading dot as in
  // .hidden starts no extension, and the dot in the folder /p.d is ignored.
  for (const Case& c : {Case{"/home/u/a.qrl", "a"}, Case{"a.qrl", "a"}, Case{"/p/plant.v2.qrl", "plant.v2"},
                        Case{"/p/noext", "noext"}, Case{"/p/.hidden", ".hidden"}, Case{"/p.d/x", "x"},
                        Case{"/p/项目.qrl", "项目"}}) {
    EXPECT_EQ(DocumentTitleFromPath(c.path), c.title) << c.path;
    CTestDocument d;
    // Setting the path also sets the title.
    d.SetPathName(c.path);
    EXPECT_EQ(d.GetTitle(), c.title);
    EXPECT_EQ(d.GetPathName(), c.path);
  }
}

TEST(Document, NewDocumentEmptiesItAndForgetsThePath) {
  CTestDocument d;
  // The path and the flag are set first, so that the checks below see OnNewDocument reset them.
  d.SetPathName("/p/a.qrl");
  d.SetModifiedFlag();
  EXPECT_TRUE(d.OnNewDocument());
  EXPECT_EQ(d.deletes, 1);
  EXPECT_TRUE(d.GetPathName().empty());
  EXPECT_FALSE(d.IsModified());
}

TEST(Document, OpenTakesThePathOnlyWhenTheFileWasRead) {
  CTestDocument d;
  d.SetPathName("/p/old.qrl");
  d.SetModifiedFlag();
  d.openResult = false;
  // A failed open must leave both the old path and the modified flag, as the document still has
  // its earlier state.
  EXPECT_FALSE(d.OpenDocumentFile("/p/bad.qrl"));
  EXPECT_EQ(d.GetPathName(), "/p/old.qrl");
  EXPECT_TRUE(d.IsModified());

  d.openResult = true;
  EXPECT_TRUE(d.OpenDocumentFile("/p/good.qrl"));
  EXPECT_EQ(d.GetPathName(), "/p/good.qrl");
  EXPECT_EQ(d.GetTitle(), "good");
  // CTestDocument does not touch the flag in OnOpenDocument, so it is OpenDocumentFile that clears
  // it after a successful read.
  EXPECT_FALSE(d.IsModified());
}

TEST(Document, TheBaseReadsAndWritesNothing) {
  CDocument d;
  ScriptedSaveUi ui;
  EXPECT_FALSE(d.OpenDocumentFile("/p/a.qrl"));
  EXPECT_FALSE(d.DoSave("/p/a.qrl", ui));
  EXPECT_TRUE(d.GetPathName().empty());
}

TEST(Document, ViewsAreToldOfChangesExceptTheSender) {
  CTestDocument d;
  RecordingView a, b;
  d.AddObserver(&a);
  d.AddObserver(&b);
  // Adding the same view twice must not register it twice. The first update would otherwise reach
  // it two times, and the size of 1 checked below would be 2.
  d.AddObserver(&a);
  d.UpdateAllViews(nullptr, 7);
  // As the sender, view a is skipped and only b gets hint 8.
  d.UpdateAllViews(&a, 8);
  ASSERT_EQ(a.told.size(), 1u);
  EXPECT_EQ(a.told[0].hint, 7);
  ASSERT_EQ(b.told.size(), 2u);
  EXPECT_EQ(b.told[1].sender, &a);
  EXPECT_EQ(b.told[1].hint, 8);

  d.RemoveObserver(&b);
  d.UpdateAllViews(nullptr);
  EXPECT_EQ(b.told.size(), 2u);
}

TEST(Document, AViewRemovedWhileOthersAreToldIsNotToldAfterwards) {
  CTestDocument d;
  RecordingView a, b;
  a.removeOnUpdate = &d;
  a.toRemove = &b;
  // The order matters: a has to be told first so that it can remove b before b's turn.
  // UpdateAllViews must therefore notice removals made while it runs.
  d.AddObserver(&a);
  d.AddObserver(&b);
  d.UpdateAllViews(nullptr);
  EXPECT_EQ(a.told.size(), 1u);
  EXPECT_TRUE(b.told.empty());
}

TEST(Document, SaveWithoutAPathProposesTheTitleAndTakesTheChosenPath) {
  CTestDocument d;
  d.SetTitle("MyProject");
  d.SetModifiedFlag();
  ScriptedSaveUi ui;
  // Without a path, the save asks for one and proposes the title plus the default extension. The
  // path chosen then becomes the document's own and also replaces the title.
  EXPECT_TRUE(d.DoFileSave(ui));
  ASSERT_EQ(ui.proposed.size(), 1u);
  EXPECT_EQ(ui.proposed[0], "MyProject.qrl");
  ASSERT_EQ(d.saved.size(), 1u);
  EXPECT_EQ(d.saved[0], "/tmp/chosen.qrl");
  EXPECT_EQ(d.GetPathName(), "/tmp/chosen.qrl");
  EXPECT_EQ(d.GetTitle(), "chosen");

  // Once it has a file, a save goes there without asking.
  EXPECT_TRUE(d.DoFileSave(ui));
  EXPECT_EQ(ui.proposed.size(), 1u);
  EXPECT_EQ(d.saved.back(), "/tmp/chosen.qrl");
}

TEST(Document, CancelledOrFailedSaveKeepsThePath) {
  CTestDocument d;
  d.SetPathName("/p/a.qrl");
  ScriptedSaveUi ui;
  ui.choosePath = false;
  // An empty path makes DoSave ask, proposing the current path. Cancelling ends it before
  // OnSaveDocument is called.
  EXPECT_FALSE(d.DoSave(std::string(), ui));
  EXPECT_TRUE(d.saved.empty());
  EXPECT_EQ(ui.proposed.back(), "/p/a.qrl");

  d.saveResult = false;
  // A path is given, so nothing is asked. The new path is taken only after the save succeeds, so a
  // failure leaves /p/a.qrl.
  EXPECT_FALSE(d.DoSave("/p/b.qrl", ui));
  EXPECT_EQ(d.GetPathName(), "/p/a.qrl");
}

TEST(Document, SaveModifiedAsksOnlyForAModifiedDocument) {
  struct Case {
    SaveChangesAnswer answer;
    bool saveResult;
    bool mayGo;
    size_t saves;
  };
  // mayGo tells whether the caller may go on to drop the document. It is false for Cancel and also
  // when Save was chosen but the save failed; Discard goes on without writing.
  for (const Case& c :
       {Case{SaveChangesAnswer::Save, true, true, 1}, Case{SaveChangesAnswer::Save, false, false, 1},
        Case{SaveChangesAnswer::Discard, true, true, 0}, Case{SaveChangesAnswer::Cancel, true, false, 0}}) {
    CTestDocument d;
    d.SetPathName("/p/a.qrl");
    ScriptedSaveUi ui;
    ui.answer = c.answer;
    // An unmodified document may go at once, without a question.
    EXPECT_TRUE(d.SaveModified(ui));
    EXPECT_TRUE(ui.asked.empty());

    d.SetModifiedFlag();
    d.saveResult = c.saveResult;
    EXPECT_EQ(d.SaveModified(ui), c.mayGo);
    ASSERT_EQ(ui.asked.size(), 1u);
    // With a path set, the question names the full path and not the title.
    EXPECT_EQ(ui.asked[0], "/p/a.qrl");
    EXPECT_EQ(d.saved.size(), c.saves);
  }
}

}  // namespace
}  // namespace quorel
