// TranslateDialog and FillLanguageList on widgets and package files made by the tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "language_package.h"
#include "scratch_folder.h"
#include "translate_dialog.h"

namespace quorel {
namespace {

using ::testing::ElementsAre;

class LanguageDialogs : public test::ScratchFolderTest {
 protected:
  LanguageDialogs() : ScratchFolderTest("quorel-dlg-") {}
  void SetUp() override {
    // package_ is looked up at each call, so one test can translate a dialog before and after a
    // package is written.
    SetLanguageFileSource([this] { return package_; });
  }
  void TearDown() override { SetLanguageFileSource(nullptr); }

  // Makes a control that carries its id in the property TranslateDialog looks it up by. The parent
  // owns it, so it goes with the dialog; pass `parent` to nest it in another control.
  template <class W>
  W* Control(QDialog& dialog, int id, const QString& text, QWidget* parent = nullptr) {
    auto* w = new W(text, parent ? parent : &dialog);
    w->setProperty(kControlIdProperty, id);
    return w;
  }

  std::string package_;
};

TEST_F(LanguageDialogs, ThePackageRenamesTheCaptionAndEveryControlWithAnEntry) {
  QDialog dialog;
  dialog.setWindowTitle("Chemical");
  QLabel* name = Control<QLabel>(dialog, -1, "Name:");
  QLabel* type = Control<QLabel>(dialog, -1, "Type:");
  QCheckBox* known = Control<QCheckBox>(dialog, 1042, "Price known");
  QGroupBox* group = Control<QGroupBox>(dialog, 1012, "Report Content");
  // Sits inside the group box, so the translation has to reach nested controls and not just the
  // dialog's direct children.
  QRadioButton* english = Control<QRadioButton>(dialog, 1013, "English", group);
  QLineEdit* folder = Control<QLineEdit>(dialog, 1029, "/home/u/Project");
  QLabel* unlisted = Control<QLabel>(dialog, 1050, "Unlisted");
  auto* cancel = new QPushButton("Cancel", &dialog);  // no control id

  // With no package every text stays.
  TranslateDialog(&dialog, 152);
  EXPECT_EQ(dialog.windowTitle(), "Chemical");
  EXPECT_EQ(known->text(), "Price known");

  // The value for 1050 has no quotes, so it doesn't count as an entry and that label keeps its
  // text.
  package_ = Write("deutsch.lng",
                   "[Info]\nLanguageName=\"Deutsch\"\n[Translation]\n"
                   "152 = \"Chemikalie\"\n-1 = \"<b>Feld</b>\"\n1042 = \"Preis bekannt\"\n"
                   "1012 = \"Berichtsinhalt\"\n1013 = \"Englisch\"\n1029 = \"Ordner\"\n1050 = unquoted\n");
  TranslateDialog(&dialog, 152);
  EXPECT_EQ(dialog.windowTitle(), "Chemikalie");
  // Every label without an id of its own shares the key "-1", as plain text.
  EXPECT_EQ(name->text(), "<b>Feld</b>");
  EXPECT_EQ(type->text(), "<b>Feld</b>");
  // A QLabel left on its default format would take the tags for markup and show bold text instead
  // of the tags themselves.
  EXPECT_EQ(name->textFormat(), Qt::PlainText);
  EXPECT_EQ(known->text(), "Preis bekannt");
  EXPECT_EQ(group->title(), "Berichtsinhalt");
  EXPECT_EQ(english->text(), "Englisch");
  // An edit with an entry loses its contents to the package's text, so field values must be filled
  // in after the translation.
  EXPECT_EQ(folder->text(), "Ordner");
  EXPECT_EQ(unlisted->text(), "Unlisted");
  EXPECT_EQ(cancel->text(), "Cancel");
}

// Three .lng files make three rows, while notes.txt is passed over although its contents would
// name a language. A package without a LanguageName is still listed, under an empty name that
// sorts first.
TEST_F(LanguageDialogs, TheLanguageListIsSortedAndSelectsTheCurrentPackage) {
  const std::string english = Write("english.lng", "[Info]\nLanguageName=\"English\"\n");
  const std::string german = Write("deutsch.lng", "[Info]\nLanguageName = \"Deutsch\"\n");
  const std::string unnamed = Write("unnamed.lng", "[Translation]\n104=\"?\"\n");
  Write("notes.txt", "[Info]\nLanguageName=\"Notes\"\n");
  struct Case {
    std::string current;
    QString selected;
  } cases[] = {{german, "Deutsch"}, {english, "English"}, {Folder() + "gone.lng", ""}, {unnamed, ""}};
  // A current package that isn't in the folder selects no language. The unnamed one also gives an
  // empty current text.
  for (const Case& c : cases) {
    QComboBox list;
    // An old item shows that filling replaces the list's contents instead of adding to them.
    list.addItem("stale");
    std::vector<std::string> paths;
    FillLanguageList(&list, Folder(), c.current, &paths);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.itemText(0), "");
    EXPECT_EQ(list.itemText(1), "Deutsch");
    EXPECT_EQ(list.itemText(2), "English");
    // The paths run parallel to the rows, so a row's index finds its file; the same path is also
    // kept as the item's data.
    EXPECT_THAT(paths, ElementsAre(unnamed, german, english));
    EXPECT_EQ(list.itemData(1).toString().toStdString(), german);
    EXPECT_EQ(list.currentText(), c.selected) << c.current;
  }
}

// Without a row to select, the index is -1, which LanguagePackageOf answers with the stored path.
// The paths argument is optional and left out here.
TEST_F(LanguageDialogs, AFolderWithoutPackagesGivesAnEmptyList) {
  QComboBox list;
  FillLanguageList(&list, Folder(), Folder() + "english.lng");
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.currentIndex(), -1);
}

}  // namespace
}  // namespace quorel
