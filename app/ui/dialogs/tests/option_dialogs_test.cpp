// The chemical editor and the folders dialog on the offscreen platform, with the folder chooser and
// the message boxes answered by the tests: what the editor shows of the values it is given and
// hands back unchanged, and where the browse buttons start and what they change.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVariant>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "dlg_add_chemical.h"
#include "file_chooser.h"
#include "language_package.h"
#include "msgbox.h"
#include "page_option_settings.h"
#include "scratch_folder.h"
#include "translate_dialog.h"

namespace quorel {
namespace {

namespace fs = std::filesystem;

// Searches all descendants of type W for the id and gives null if none has it. The callers use the
// result unchecked, so the id must exist in the dialog. A widget without the property reads as 0,
// which makes 0 useless as an id to look for.
template <class W = QWidget>
W* Control(QWidget& dialog, int id) {
  for (W* w : dialog.findChildren<W*>())
    if (w->property(kControlIdProperty).toInt() == id) return w;
  return nullptr;
}

// Runs the dialog modally and `whileOpen` once it runs; `whileOpen` closes it.
int RunModal(CDialog& dialog, std::function<void()> whileOpen) {
  // DoModal blocks until the dialog closes, so the work has to be queued first; the timer fires
  // once the dialog's event loop is running.
  QTimer::singleShot(0, &dialog, [&dialog, whileOpen] {
    whileOpen();
    // If `whileOpen` left the dialog open, for example because OK refused the values, this closes
    // it; otherwise DoModal would never return.
    if (dialog.isVisible()) dialog.reject();
  });
  return dialog.DoModal();
}

// Installs itself as the file chooser for as long as it lives and puts the previous one back
// afterwards. It notes each start folder and answers at once, without opening a window.
class RecordingChooser : public IFileChooser {
 public:
  RecordingChooser() : previous_(SetFileChooser(this)) {}
  ~RecordingChooser() override { SetFileChooser(previous_); }
  bool ChooseFile(QWidget*, const FileDialogRequest&, std::string&) override { return false; }
  bool ChooseFolder(QWidget*, const std::string&, const std::string& startFolder,
                    std::string& folder) override {
    starts.push_back(startFolder);
    // No answer set means the user cancelled: `folder` is left untouched.
    if (!answer) return false;
    folder = *answer;
    return true;
  }
  std::vector<std::string> starts;
  std::unique_ptr<std::string> answer;

 private:
  IFileChooser* previous_;
};

// A registry in which no key can be opened or created, so the folders dialog runs without stored
// registry values.
class NoRegistry : public IRegistryRoot {
 public:
  std::unique_ptr<IRegistryKey> OpenKey(const std::string&) override { return nullptr; }
  std::unique_ptr<IRegistryKey> CreateKey(const std::string&) override { return nullptr; }
};

// One case holds the values given to the editor, the texts it shows and the values it hands back.
// A `concentrateBack` of 0 marks the case in which OK isn't pressed.
struct EditorCase {
  float cost, concentrate, density;
  const char *costText, *concentrateText, *densityText;
  float costBack, concentrateBack, densityBack;
};

// What comes back is read from the shown text, not from the value given: 0.125 shows as .13 and
// returns as 0.13, and 1234.567 returns as 1234.57. The texts drop the zero before the decimal
// point.
TEST(ChemicalEditorDialog, ShowsItsValuesRoundedHalfAwayAndHandsBackWhatItShows) {
  CSystemUnit units;
  const EditorCase cases[] = {
      // Ties round up where the edit alone would cut: .125 shows .13, not .12.
      {0.125f, 12.25f, 0.0005f, ".13", "12.3", ".001", 0.13f, 12.3f, 0.001f},
      {2.5f, 100, 1, "2.50", "100.0", "1.000", 2.5f, 100, 1},
      {1234.567f, 0.04f, 1.23449f, "1234.57", ".0", "1.234", 1234.57f, 0, 1.234f},
  };
  for (const EditorCase& c : cases) {
    CDlgAddChemical editor(units);
    editor.m_strName = "HCl";
    editor.m_fCost = c.cost;
    editor.m_fConcentrate = c.concentrate;
    editor.m_fDensity = c.density;
    std::map<int, std::string> shown;
    // A concentration of 0 is refused by OK: it is answered and the editor is cancelled.
    const int result = RunModal(editor, [&] {
      // The texts are copied out while the editor is still open: 1008 is the cost, 1009 the
      // concentration and 1011 the density.
      for (int id : {1008, 1009, 1011}) shown[id] = Control<QLineEdit>(editor, id)->text().toStdString();
      if (c.concentrateBack > 0) Control<QPushButton>(editor, 1)->click();
    });
    EXPECT_EQ(shown[1008], c.costText) << c.cost;
    EXPECT_EQ(shown[1009], c.concentrateText) << c.concentrate;
    EXPECT_EQ(shown[1011], c.densityText) << c.density;
    if (c.concentrateBack > 0) {
      EXPECT_EQ(result, QDialog::Accepted);
      EXPECT_EQ(editor.m_fCost, c.costBack) << c.cost;
      EXPECT_EQ(editor.m_fConcentrate, c.concentrateBack) << c.concentrate;
      EXPECT_EQ(editor.m_fDensity, c.densityBack) << c.density;
    }
  }
}

TEST(ChemicalEditorDialog, CancelLeavesTheMembersAsTheyWere) {
  CSystemUnit units;
  CDlgAddChemical editor(units);
  // This cost would return as 0.13 if it were read back from its edit, so finding 0.125 afterwards
  // shows that Cancel copies nothing.
  editor.m_fCost = 0.125f;
  editor.m_strName = "HCl";
  const int result = RunModal(editor, [&] {
    Control<QLineEdit>(editor, 1006)->setText("Other");
    Control<QPushButton>(editor, 2)->click();
  });
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_EQ(editor.m_strName, "HCl");
  EXPECT_EQ(editor.m_fCost, 0.125f);
}

class FoldersDialog : public test::ScratchFolderTest {
 protected:
  FoldersDialog() : ScratchFolderTest("quorel-folders-") {}
  void SetUp() override {
    // Each folder gets a name of its own, so a button that starts at or changes the wrong row is
    // noticed.
    for (const char* sub : {"program", "t", "p", "r", "chosen"}) fs::create_directories(Path(sub));
    settings_ = std::make_unique<CFilePathSettings>(Path("program"));
    settings_->TemporaryDir = Path("t");
    settings_->ProjectDir = Path("p");
    settings_->ReportDir = Path("r");
  }

  std::unique_ptr<CFilePathSettings> settings_;
  NoRegistry registry_;
  RecordingChooser chooser_;
};

// The edits' ids don't follow the order of the rows: 1029 is the temporary folder, 1031 the
// project folder and 1030 the report folder.
TEST_F(FoldersDialog, EachBrowseButtonStartsAtItsRowsFolderAndChangesOnlyThatRow) {
  struct {
    int button, edit;
    const char* start;
  } rows[] = {{1033, 1029, "t"}, {1034, 1031, "p"}, {1035, 1030, "r"}};
  for (const auto& row : rows) {
    CPageOptionSettings dialog(registry_);
    dialog.SetPathSettings(settings_.get());
    std::map<int, std::string> afterCancel, afterChoice;
    RunModal(dialog, [&] {
      // The first click is cancelled and the second answered, so one run shows both that a cancel
      // leaves the three rows alone and that a choice changes one.
      chooser_.answer.reset();
      Control<QPushButton>(dialog, row.button)->click();
      for (int id : {1029, 1030, 1031})
        afterCancel[id] = Control<QLineEdit>(dialog, id)->text().toStdString();
      chooser_.answer = std::make_unique<std::string>(Path("chosen"));
      Control<QPushButton>(dialog, row.button)->click();
      for (int id : {1029, 1030, 1031})
        afterChoice[id] = Control<QLineEdit>(dialog, id)->text().toStdString();
    });
    ASSERT_EQ(chooser_.starts.size(), 2u);
    EXPECT_EQ(chooser_.starts[0], Path(row.start));
    // The chooser outlives each round's dialog, so its record is emptied to make the next round
    // count two starts again.
    chooser_.starts.clear();
    EXPECT_EQ(afterCancel[1029], Path("t"));
    EXPECT_EQ(afterCancel[1031], Path("p"));
    EXPECT_EQ(afterCancel[1030], Path("r"));
    for (int id : {1029, 1030, 1031})
      EXPECT_EQ(afterChoice[id], id == row.edit ? Path("chosen") : afterCancel[id])
          << row.button << " " << id;
    // The dialog was cancelled: nothing reached the settings.
    EXPECT_EQ(settings_->TemporaryDir, Path("t"));
    EXPECT_EQ(settings_->ProjectDir, Path("p"));
    EXPECT_EQ(settings_->ReportDir, Path("r"));
  }
}

// The stored project folder is "p", but its edit is changed before the click. The chooser has no
// answer set, so it records the start folder and cancels.
TEST_F(FoldersDialog, BrowseStartsAtTheFolderAsEditedNotAsStored) {
  CPageOptionSettings dialog(registry_);
  dialog.SetPathSettings(settings_.get());
  RunModal(dialog, [&] {
    Control<QLineEdit>(dialog, 1031)->setText(QString::fromStdString(Path("chosen")));
    Control<QPushButton>(dialog, 1034)->click();
  });
  ASSERT_EQ(chooser_.starts.size(), 1u);
  EXPECT_EQ(chooser_.starts[0], Path("chosen"));
}

}  // namespace
}  // namespace quorel
