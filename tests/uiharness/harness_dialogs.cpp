// The harness commands on the program's chemical library and options dialogs: open them as the
// program does, answer their controls, read their list rows, and look at the chemical library
// they change.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVariant>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "dialog.h"
#include "document_fields.h"
#include "harness.h"
#include "harness_util.h"
#include "main_frame.h"
#include "page_option_chemical.h"
#include "page_option_report.h"
#include "quorel_app.h"
#include "translate_dialog.h"

namespace quorel::uiharness {
namespace {

// The value of the control id property by which ChemicalList finds the list among the open
// dialog's widgets.
constexpr int kChemicalListId = 1002;

// When one dialog has opened another, this is the inner one, so the commands below act on the
// dialog a user could reach.
QWidget* OpenDialog() {
  return QApplication::activeModalWidget();
}

// The control of the open dialog with that id, or null.
QWidget* DialogControl(int id) {
  QWidget* dialog = OpenDialog();
  if (!dialog) return nullptr;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    bool isInt = false;
    // toInt gives 0 for a widget without the property, so `isInt` is needed too: otherwise a
    // search for id 0 would return the first widget that has no id at all.
    if (w->property(kControlIdProperty).toInt(&isInt) == id && isInt) return w;
  }
  return nullptr;
}

// Null when no dialog is open, when it has no control of that id, or when that control is not a
// tree, so callers need a single test.
QTreeWidget* ChemicalList() {
  return qobject_cast<QTreeWidget*>(DialogControl(kChemicalListId));
}

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// What a control shows as its text: the edit's text, a label's, a button's, a group's title or a
// combo's current entry.
std::string ControlText(QWidget* w) {
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return Utf8(edit->text());
  if (auto* label = qobject_cast<QLabel*>(w)) return Utf8(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return Utf8(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(w)) return Utf8(group->title());
  if (auto* combo = qobject_cast<QComboBox*>(w)) return Utf8(combo->currentText());
  // Any other kind of control reads as an empty text, not as an error.
  return {};
}

// Joins with a bar and none at the ends: "a" and "b" give "a|b", and an empty list gives an empty
// text. Scripts write the "items" value of a combo in this form, so a change here changes what
// they must expect.
std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) text += (i ? "|" : "") + words[i];
  return text;
}

// A control's property as the script names it; false for a property the control does not have.
bool ControlProperty(QWidget* w, const std::string& property, std::string& value) {
  if (property == "text") {
    value = ControlText(w);
  } else if (property == "enabled") {
    value = w->isEnabled() ? "1" : "0";
  } else if (property == "focus") {
    value = w->hasFocus() ? "1" : "0";
  } else if (property == "checked") {
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button) return false;
    value = button->isChecked() ? "1" : "0";
  } else if (property == "selected") {
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (!edit) return false;
    value = Utf8(edit->selectedText());
  } else if (property == "index") {
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo) return false;
    // A combo without a current entry gives -1.
    value = std::to_string(combo->currentIndex());
  } else if (property == "items") {
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo) return false;
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i) items.push_back(Utf8(combo->itemText(i)));
    value = Joined(items);
  } else {
    return false;
  }
  return true;
}

// Looks at the top-level rows and compares the first column exactly; of two rows with the same
// name the upper one is found.
QTreeWidgetItem* RowOf(QTreeWidget* list, const std::string& name) {
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (Utf8(list->topLevelItem(i)->text(0)) == name) return list->topLevelItem(i);
  return nullptr;
}

// A float as its exact bits, so that equal dumps mean equal values.
std::string Bits(float value) {
  // The bytes are copied, since reading a float through an integer pointer is undefined behaviour.
  // The text has eight digits, zeros in front included: 1.0 gives 0x3f800000, and 0.0 and -0.0
  // give different texts although they compare equal.
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  std::ostringstream text;
  text << "0x" << std::hex << std::setw(8) << std::setfill('0') << bits;
  return text.str();
}

}  // namespace

Step UiHarness::OpenChemicals(const Args& a) {
  if (!a.empty()) return Usage("open-chemicals");
  CQuorelApp* app = App();
  if (!Check(app && app->m_pChemicalLibrary && app->m_pSystemUnit, "open-chemicals: no program"))
    return Step::Done;
  // The action runs after this handler has returned. The guarded pointer turns null if the window
  // is destroyed in between, and the stream is taken as a local reference so that the lambda need
  // not hold the harness.
  QPointer<CMainFrame> frame = Frame();
  std::ostream& out = out_;
  // As the Project Setting page opens it: on the stack, on the application's library.
  Post([app, frame, &out] {
    CPageOptionChemical dialog(*app->m_pChemicalLibrary, *app->m_pSystemUnit, frame);
    // DoModal returns when the dialog is closed, so the posted action stays unfinished while the
    // script's next lines work on the dialog. The closing line is therefore printed among the
    // output of a later command.
    const int result = dialog.DoModal();
    out << "  Chemical Library closed: " << (result == QDialog::Accepted ? "OK" : "Cancel") << "\n";
  });
  return Step::Done;
}

Step UiHarness::OpenReportOptions(const Args& a) {
  if (!a.empty()) return Usage("open-report-options");
  CQuorelApp* app = App();
  if (!Check(app && app->m_pReportSettings, "open-report-options: no program")) return Step::Done;
  QPointer<CMainFrame> frame = Frame();
  std::ostream& out = out_;
  // Works as in OpenChemicals: the dialog lives on the stack of the posted action, and later
  // script lines run from its event loop until one of them closes it.
  Post([app, frame, &out] {
    CPageOptionReport dialog(*app->m_pReportSettings, frame);
    const int result = dialog.DoModal();
    out << "  Report Content closed: " << (result == QDialog::Accepted ? "OK" : "Cancel") << "\n";
  });
  return Step::Done;
}

Step UiHarness::OpenFolderOptions(const Args& a) {
  if (!a.empty()) return Usage("open-folder-options");
  CQuorelApp* app = App();
  if (!Check(app != nullptr, "open-folder-options: no program")) return Step::Done;
  // Here the program builds and runs the dialog itself, so no closing line is printed.
  Post([app] { app->ShowFolderSettings(); });
  return Step::Done;
}

Step UiHarness::DialogSet(const Args& a) {
  int id = 0;
  if (a.size() != 2 || !ParseInt(a[0], id)) return Usage("dialog-set");
  QPointer<QWidget> w = DialogControl(id);
  if (!Check(w != nullptr, "dialog-set: the dialog has no control " + a[0])) return Step::Done;
  // Just a value starting with $ goes through Path. Path would put the work folder in front of any
  // other relative word, so that a plain "12" would no longer be a number.
  const QString value = QString::fromStdString(a[1].rfind('$', 0) == 0 ? Path(a[1]) : a[1]);
  if (auto* button = qobject_cast<QAbstractButton*>(w.data())) {
    bool on = false;
    if (!ParseFlag(a[1], on)) return Usage("dialog-set");
    // A click, as the user's, when the mark has to change: on the box or circle at the left, since
    // a wide button takes no click beyond its text.
    const QPoint at(std::min(8, button->width() / 2), button->height() / 2);
    // A click toggles a check box, so nothing is posted when the state is already the wanted one.
    // The point is 8 pixels from the left edge, or the middle of a button narrower than 16: a
    // width of 200 gives 8, a width of 10 gives 5.
    if (button->isChecked() != on)
      Post([w, at] {
        if (w) QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
      });
  } else if (auto* combo = qobject_cast<QComboBox*>(w.data())) {
    // The entry is looked up before anything is posted, so an unknown text fails the check and
    // leaves the combo as it was.
    const int index = combo->findText(value, Qt::MatchExactly);
    if (!Check(index >= 0, "dialog-set: no entry " + a[1] + " in " + a[0])) return Step::Done;
    Post([w, index] {
      if (auto* c = qobject_cast<QComboBox*>(w.data())) c->setCurrentIndex(index);
    });
  } else if (qobject_cast<QLineEdit*>(w.data())) {
    // setText emits textChanged but not textEdited, and it replaces the whole text at once.
    // DialogType sends keys one by one, for what depends on typing.
    Post([w, value] {
      if (auto* edit = qobject_cast<QLineEdit*>(w.data())) edit->setText(value);
    });
  } else {
    Check(false, "dialog-set: control " + a[0] + " takes no value");
  }
  return Step::Done;
}

Step UiHarness::DialogClick(const Args& a) {
  int id = 0;
  if (a.size() != 1 || !ParseInt(a[0], id)) return Usage("dialog-click");
  QPointer<QWidget> w = DialogControl(id);
  // The cast gives null for a missing control as well as for one that is not a button, so one
  // check covers both.
  if (!Check(qobject_cast<QAbstractButton*>(w.data()) != nullptr,
             "dialog-click: the dialog has no button " + a[0]))
    return Step::Done;
  // Without a position the click lands in the middle of the button. The pointer is tested again,
  // because the dialog may be gone by the time the action runs.
  Post([w] {
    if (w) QTest::mouseClick(w, Qt::LeftButton);
  });
  return Step::Done;
}

Step UiHarness::DialogFocus(const Args& a) {
  int id = 0;
  if (a.size() != 1 || !ParseInt(a[0], id)) return Usage("dialog-focus");
  QPointer<QWidget> w = DialogControl(id);
  if (!Check(w != nullptr, "dialog-focus: the dialog has no control " + a[0])) return Step::Done;
  // As Tab gives it: an edit's whole text is selected, also when it has the focus already.
  Post([w] {
    if (!w) return;
    w->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w.data())) edit->selectAll();
  });
  return Step::Done;
}

Step UiHarness::DialogType(const Args& a) {
  if (a.size() != 1) return Usage("dialog-type");
  const QString text = QString::fromStdString(a[0]);
  Post([text] {
    // The focus is read when the action runs, not when the line is read, so a dialog-focus on the
    // line before has taken effect. Without a focused widget the text is dropped and no check
    // fails.
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    // Each character as a key that types it, whatever the keyboard's layout would need.
    for (QChar ch : text) {
      // For ASCII the key code is that of the upper-case character: "a" gives Qt::Key_A and "5"
      // gives Qt::Key_5. Any other character is sent as an unknown key. The event's text carries
      // the character itself, in its own case, and that is what an edit inserts.
      const Qt::Key key = ch.unicode() < 0x80 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
      QTest::sendKeyEvent(QTest::Press, target, key, QString(ch), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, target, key, QString(ch), Qt::NoModifier);
    }
  });
  return Step::Done;
}

Step UiHarness::DialogSelect(const Args& a) {
  QTreeWidget* list = ChemicalList();
  if (!Check(list != nullptr, "dialog-select: no chemical list is open")) return Step::Done;
  // Every name is checked before the selection is touched, so a missing row leaves it unchanged.
  // Without names the command just clears the selection.
  for (const std::string& name : a)
    if (!Check(RowOf(list, name) != nullptr, "dialog-select: no row " + name)) return Step::Done;
  QPointer<QTreeWidget> target = list;
  const Args names = a;
  Post([target, names] {
    if (!target) return;
    target->clearSelection();
    // Rows are found again by name because an item pointer taken earlier would dangle if the list
    // had been refilled before the action ran.
    for (const std::string& name : names)
      if (QTreeWidgetItem* item = RowOf(target, name)) item->setSelected(true);
  });
  return Step::Done;
}

Step UiHarness::DialogClickRow(const Args& a) {
  if (a.empty() || a.size() > 2 || (a.size() == 2 && a[1] != "Ctrl" && a[1] != "Shift"))
    return Usage("dialog-click-row");
  QTreeWidget* list = ChemicalList();
  if (!Check(list != nullptr, "dialog-click-row: no chemical list is open")) return Step::Done;
  QTreeWidgetItem* item = RowOf(list, a[0]);
  if (!Check(item != nullptr, "dialog-click-row: no row " + a[0])) return Step::Done;
  const Qt::KeyboardModifiers modifiers = a.size() < 2     ? Qt::NoModifier
                                          : a[1] == "Ctrl" ? Qt::ControlModifier
                                                           : Qt::ShiftModifier;
  // visualItemRect is in the viewport's coordinates, so the click has to go to the viewport and
  // not to the list widget around it.
  const QPoint at = list->visualItemRect(item).center();
  QPointer<QWidget> viewport = list->viewport();
  Post([viewport, modifiers, at] {
    if (viewport) QTest::mouseClick(viewport, Qt::LeftButton, modifiers, at);
  });
  return Step::Done;
}

Step UiHarness::ExpectControl(const Args& a) {
  int id = 0;
  if (a.size() != 3 || !ParseInt(a[0], id)) return Usage("expect-control");
  QWidget* w = DialogControl(id);
  std::string value;
  const bool known = w && ControlProperty(w, a[1], value);
  // A property that an existing control does not have is a mistake in the script and stops it at
  // once. A missing control is retried instead, since its dialog may still be opening.
  if (w && !known) return Usage("expect-control");
  const std::string expected = a[2].rfind('$', 0) == 0 ? Path(a[2]) : a[2];
  if (known && value == expected) return Step::Done;
  // The comparison is repeated from the start at each retry, with the control looked up afresh,
  // and the failure is reported when the line's time is up.
  if (!TimedOut()) return Step::Again;
  Check(false, "control " + a[0] + " " + a[1] + ": " + (w ? "\"" + value + "\"" : "no such control") +
                   ", expected \"" + expected + "\"");
  return Step::Done;
}

Step UiHarness::ExpectColumns(const Args& a) {
  QTreeWidget* list = ChemicalList();
  std::vector<std::string> titles;
  if (list)
    for (int c = 0; c < list->columnCount(); ++c) titles.push_back(Utf8(list->headerItem()->text(c)));
  // Number, order and text of the titles must all match. The list is tested as well, so that a
  // closed dialog is not taken for a list without columns.
  if (list && titles == a) return Step::Done;
  if (!TimedOut()) return Step::Again;
  Check(false,
        "columns: " + (list ? Joined(titles) : std::string("no chemical list")) + ", expected " + Joined(a));
  return Step::Done;
}

Step UiHarness::ExpectRows(const Args& a) {
  QTreeWidget* list = ChemicalList();
  std::vector<std::string> names;
  if (list)
    for (int i = 0; i < list->topLevelItemCount(); ++i) names.push_back(Utf8(list->topLevelItem(i)->text(0)));
  // Without arguments this expects an open list with no rows; the test of `list` keeps a closed
  // dialog from passing for one.
  if (list && names == a) return Step::Done;
  if (!TimedOut()) return Step::Again;
  Check(false,
        "rows: " + (list ? Joined(names) : std::string("no chemical list")) + ", expected " + Joined(a));
  return Step::Done;
}

Step UiHarness::ExpectRow(const Args& a) {
  if (a.empty()) return Usage("expect-row");
  QTreeWidget* list = ChemicalList();
  QTreeWidgetItem* item = list ? RowOf(list, a[0]) : nullptr;
  // The texts of the columns after the name.
  std::vector<std::string> texts;
  if (item)
    for (int c = 1; c < list->columnCount(); ++c) texts.push_back(Utf8(item->text(c)));
  // The first argument names the row and the others are its columns from the second on:
  // "expect-row X 3 0.5" needs a row of exactly three columns, X, 3 and 0.5.
  const Args expected(a.begin() + 1, a.end());
  if (item && texts == expected) return Step::Done;
  if (!TimedOut()) return Step::Again;
  Check(false, "row " + a[0] + ": " + (item ? Joined(texts) : std::string("no such row")) + ", expected " +
                   Joined(expected));
  return Step::Done;
}

Step UiHarness::LibraryAdd(const Args& a) {
  int type = 0;
  bool known = false;
  double cost = 0, concentrate = 0, density = 0;
  std::string error;
  // The count is tested first, so the later conditions never index past the arguments. A number
  // that cannot be read stops the script before the library is touched.
  if (a.size() != 6 || !ParseInt(a[1], type) || !harness::ReadNumber(a[2], cost, error) ||
      !harness::ReadNumber(a[3], concentrate, error) || !harness::ReadNumber(a[4], density, error) ||
      !ParseFlag(a[5], known))
    return Usage("library-add");
  CQuorelApp* app = App();
  if (!Check(app && app->m_pChemicalLibrary, "library-add: no program")) return Step::Done;
  // Built directly in the application's library, without any dialog, and the check takes the
  // result of Add.
  auto chemical = std::make_unique<CChemical>();
  chemical->Name = a[0];
  chemical->Type = static_cast<uint8_t>(type);
  chemical->Cost = static_cast<float>(cost);
  chemical->Concentrate = static_cast<float>(concentrate);
  chemical->Density = static_cast<float>(density);
  chemical->PriceKnown = known ? 1 : 0;
  Check(app->m_pChemicalLibrary->Add(chemical), "library-add " + a[0]);
  return Step::Done;
}

Step UiHarness::ExpectLibrary(const Args& a) {
  CQuorelApp* app = App();
  if (!Check(app && app->m_pChemicalLibrary, "expect-library: no program")) return Step::Done;
  std::vector<std::string> names;
  const CChemicalLibrary& library = *app->m_pChemicalLibrary;
  for (size_t i = 0; i < library.GetSize(); ++i) names.push_back(library.GetAt(i)->Name.str());
  // Compares names in library order. It looks once and does not retry, so a change made through a
  // dialog has to be complete before this line runs.
  Check(names == a, "library: " + Joined(names) + ", expected " + Joined(a));
  return Step::Done;
}

Step UiHarness::ExpectChemical(const Args& a) {
  if (a.size() != 3) return Usage("expect-chemical");
  CQuorelApp* app = App();
  if (!Check(app && app->m_pChemicalLibrary, "expect-chemical: no program")) return Step::Done;
  const CChemical* c = app->m_pChemicalLibrary->FindByName(a[0]);
  if (!Check(c != nullptr, "expect-chemical: no chemical " + a[0])) return Step::Done;
  double expected = 0;
  std::string error;
  if (!harness::ReadNumber(a[2], expected, error)) return Usage("expect-chemical");
  double actual;
  if (a[1] == "type") {
    actual = c->Type;
  } else if (a[1] == "known") {
    actual = c->PriceKnown;
  } else if (a[1] == "index") {
    actual = c->Index;
  } else if (a[1] == "cost" || a[1] == "concentrate" || a[1] == "density") {
    const float value = a[1] == "cost" ? c->Cost : a[1] == "concentrate" ? c->Concentrate : c->Density;
    // The expected number as the float the library holds.
    expected = static_cast<float>(expected);
    actual = value;
  } else {
    return Usage("expect-chemical");
  }
  std::ostringstream text;
  // Nine significant digits tell any two different floats apart, so a failure message does not
  // show two equal-looking numbers for unequal values.
  text << std::setprecision(9) << actual;
  Check(actual == expected, "chemical " + a[0] + " " + a[1] + ": " + text.str() + ", expected " + a[2]);
  return Step::Done;
}

Step UiHarness::LibraryDump(const Args& a) {
  if (a.size() != 1) return Usage("library-dump");
  CQuorelApp* app = App();
  if (!Check(app && app->m_pChemicalLibrary, "library-dump: no program")) return Step::Done;
  std::ofstream out(Path(a[0]), std::ios::binary);
  const CChemicalLibrary& library = *app->m_pChemicalLibrary;
  for (size_t i = 0; i < library.GetSize(); ++i) {
    const CChemical& c = *library.GetAt(i);
    // One line for each chemical, in library order. The type is cast because a stream prints a
    // byte-sized integer as a character and not as a number.
    out << c.Index << ' ' << int(c.Type) << ' ' << c.Name.str() << ' ' << Bits(c.Cost) << ' '
        << Bits(c.Concentrate) << ' ' << Bits(c.Density) << ' ' << int(c.PriceKnown) << '\n';
  }
  // A stream that could not be opened or written stays in its failed state, so this one test after
  // the loop covers the earlier steps too.
  Check(static_cast<bool>(out), "library-dump " + a[0]);
  return Step::Done;
}

Step UiHarness::DialogScreenshot(const Args& a) {
  if (a.size() != 1) return Usage("dialog-screenshot");
  QWidget* dialog = OpenDialog();
  if (!Check(dialog != nullptr, "dialog-screenshot: no dialog is open")) return Step::Done;
  // Runs the event loop for 100 ms so that pending layout and painting reach the picture. No
  // further script line runs meanwhile, since RunStep sets its next timer after the handler has
  // returned.
  QTest::qWait(100);
  Check(dialog->grab().save(QString::fromStdString(Path(a[0]))), "dialog-screenshot " + a[0]);
  return Step::Done;
}

}  // namespace quorel::uiharness
