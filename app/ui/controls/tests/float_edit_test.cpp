// The numeric edit control as a user drives it: typed keys, the paste and drop paths of a line
// edit, input methods, and the values the chemical editor shows.
#include "float_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLocale>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Failure messages show texts as text.
void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace quorel {
namespace {

// A shown, focused control with the chemical editor's options and a value.
std::unique_ptr<CFloatEdit> MakeEdit(int decimals, bool grouping, double value) {
  auto edit = std::make_unique<CFloatEdit>();
  edit->SetGrouping(grouping);
  edit->SetValue(value);
  edit->SetDecimals(decimals);
  edit->SetValue(value);
  edit->show();
  edit->activateWindow();
  edit->setFocus();
  return edit;
}

// Texts written with '.' for the decimal separator and ',' for the thousands separator.
QString Localise(const CFloatEdit& edit, const QString& text) {
  QString out;
  for (QChar c : text) out += c == '.' ? edit.DecimalSeparator() : c == ',' ? edit.ThousandsSeparator() : c;
  return out;
}

// One user action on the control.
using Action = std::function<void(CFloatEdit&)>;

Action Keys(const char* text) {
  return [text](CFloatEdit& e) { QTest::keyClicks(&e, Localise(e, QString::fromLatin1(text))); };
}
Action Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [key, modifiers](CFloatEdit& e) { QTest::keyClick(&e, key, modifiers); };
}
// A key that types no text (the keyboard helper has no character for it).
Action TextlessKey(Qt::Key key) {
  return [key](CFloatEdit& e) { QTest::sendKeyEvent(QTest::Click, &e, key, QString(), Qt::NoModifier); };
}
Action Chord(char key, Qt::KeyboardModifiers modifiers) {
  return [key, modifiers](CFloatEdit& e) { QTest::keyClick(&e, key, modifiers); };
}

struct TypingCase {
  const char* what;
  int decimals;
  bool grouping;
  double value;
  std::vector<Action> actions;
  const char* text;
  double expectValue;
};

TEST(FloatEdit, TypedKeysGoThroughTheRules) {
  const TypingCase cases[] = {
      {"digits and the separator", 2, false, 0, {Keys("123.45")}, "123.45", 123.45},
      {"grouping while typing", 2, true, 0, {Keys("1234567.8")}, "1,234,567.80", 1234567.8},
      {"a digit past the fraction is dropped", 1, false, 0, {Keys("100.15")}, "100.1", 100.1},
      {"the 11th integer digit of a cost is refused",
       2,
       false,
       0,
       {Keys("12345678901")},
       "1234567890.00",
       1234567890},
      {"navigation and Delete at the separator",
       2,
       false,
       12.5,
       {Key(Qt::Key_Home), Key(Qt::Key_Right), Key(Qt::Key_Right), Key(Qt::Key_Delete)},
       "12.00",
       12},
      {"Backspace at the end", 2, false, 12.57, {Key(Qt::Key_End), Key(Qt::Key_Backspace)}, "12.50", 12.5},
      {"Backspace after the separator",
       2,
       false,
       12.5,
       {Key(Qt::Key_End), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Backspace)},
       "1.50",
       1.5},
      {"a typed digit replaces a selection",
       2,
       false,
       123.45,
       {Key(Qt::Key_End), Key(Qt::Key_Home, Qt::ShiftModifier), Keys("7")},
       "7.00",
       7},
      {"select all, then Backspace",
       2,
       false,
       123.45,
       {Chord('a', Qt::ControlModifier), Key(Qt::Key_Backspace)},
       ".00",
       0},
      {"letters, signs and blanks", 2, false, 12.5, {Key(Qt::Key_End), Keys("ab-+ e")}, "12.50", 12.5},
      {"the thousands separator",
       2,
       true,
       1234,
       {Key(Qt::Key_Home), Key(Qt::Key_Right), Keys(",")},
       "1,234.00",
       1234},
      {"no undo", 2, false, 5, {Key(Qt::Key_Home), Keys("3"), Chord('z', Qt::ControlModifier)}, "35.00", 35},
      {"no undo by Alt+Backspace",
       2,
       false,
       5,
       {Key(Qt::Key_Home), Keys("3"), Key(Qt::Key_Backspace, Qt::AltModifier)},
       "35.00",
       35},
      {"Ctrl+Backspace deletes no word",
       2,
       false,
       123.45,
       {Key(Qt::Key_End), Key(Qt::Key_Backspace, Qt::ControlModifier)},
       "123.45",
       123.45},
      {"Ctrl+Delete deletes one digit",
       2,
       false,
       123.45,
       {Key(Qt::Key_Home), Key(Qt::Key_Delete, Qt::ControlModifier)},
       "23.45",
       23.45},
      {"Ctrl+K deletes nothing",
       2,
       false,
       123.45,
       {Key(Qt::Key_Home), Chord('k', Qt::ControlModifier)},
       "123.45",
       123.45},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto edit = MakeEdit(c.decimals, c.grouping, c.value);
    for (const Action& act : c.actions) act(*edit);
    EXPECT_EQ(edit->text(), Localise(*edit, c.text));
    EXPECT_DOUBLE_EQ(edit->Value(), c.expectValue);
  }
}

// Every way a plain line edit takes text from the clipboard or gives it away by cutting.
TEST(FloatEdit, ClipboardKeysChangeNothing) {
  struct Case {
    const char* what;
    Action action;
  };
  const Case cases[] = {
      {"Ctrl+V", Chord('v', Qt::ControlModifier)}, {"Shift+Insert", Key(Qt::Key_Insert, Qt::ShiftModifier)},
      {"Paste key", TextlessKey(Qt::Key_Paste)},   {"Ctrl+X", Chord('x', Qt::ControlModifier)},
      {"Cut key", TextlessKey(Qt::Key_Cut)},       {"Ctrl+Insert", Key(Qt::Key_Insert, Qt::ControlModifier)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QApplication::clipboard()->setText(QStringLiteral("987"));
    auto edit = MakeEdit(2, false, 12.5);
    edit->selectAll();
    c.action(*edit);
    EXPECT_EQ(edit->text(), Localise(*edit, "12.50"));
    EXPECT_DOUBLE_EQ(edit->Value(), 12.5);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("987"));
  }
}

// Shift+Delete cuts in a plain edit; here it is Delete: the digits go, the clipboard keeps its text.
TEST(FloatEdit, ShiftDeleteDeletesWithoutCutting) {
  QApplication::clipboard()->setText(QStringLiteral("987"));
  auto edit = MakeEdit(2, false, 123.45);
  edit->setSelection(0, 2);
  QTest::keyClick(edit.get(), Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(edit->text(), Localise(*edit, "3.45"));
  EXPECT_DOUBLE_EQ(edit->Value(), 3.45);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("987"));
}

TEST(FloatEdit, DropsAreRefused) {
  auto edit = MakeEdit(2, false, 12.5);
  EXPECT_FALSE(edit->acceptDrops());
  QMimeData mime;
  mime.setText(QStringLiteral("987"));
  // At the start, where a line edit would put the text in front of the digits.
  const QPoint at(1, edit->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit.get(), &enter);
  EXPECT_FALSE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit.get(), &drop);
  EXPECT_EQ(edit->text(), Localise(*edit, "12.50"));
  EXPECT_DOUBLE_EQ(edit->Value(), 12.5);
}

TEST(FloatEdit, OffersNoContextMenu) {
  auto edit = MakeEdit(2, false, 12.5);
  bool menuOpened = false;
  // A menu would run its own loop; close it from there and remember that it was open.
  QTimer::singleShot(0, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      menuOpened = true;
      popup->close();
    }
  });
  QContextMenuEvent byMouse(QContextMenuEvent::Mouse, edit->rect().center());
  QApplication::sendEvent(edit.get(), &byMouse);
  QContextMenuEvent byKey(QContextMenuEvent::Keyboard, edit->rect().center());
  QApplication::sendEvent(edit.get(), &byKey);
  QApplication::processEvents();
  EXPECT_FALSE(menuOpened);
  EXPECT_EQ(edit->text(), Localise(*edit, "12.50"));
}

TEST(FloatEdit, InputMethodTextIsTyped) {
  struct Case {
    const char* what;
    const char* commit;
    const char* preedit;
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"digits", "12", "", "12.00", 12},
      {"digits and the separator", "3.5", "", "3.50", 3.5},
      {"letters are ignored", "1x2", "", "12.00", 12},
      {"what is being composed is not text", "", "99", ".00", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto edit = MakeEdit(2, false, 0);
    QInputMethodEvent event(Localise(*edit, c.preedit), {});
    event.setCommitString(Localise(*edit, c.commit));
    QApplication::sendEvent(edit.get(), &event);
    EXPECT_EQ(edit->text(), Localise(*edit, c.text));
    EXPECT_DOUBLE_EQ(edit->Value(), c.value);
  }
}

// The owner, or any path of the toolkit around the keys, may set a text; it is read and shown
// formatted, so the value never disagrees with what is shown.
TEST(FloatEdit, TextSetFromOutsideIsReformatted) {
  struct Case {
    const char* set;
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"12.345", "12.34", 12.34},
      {"1,234", "1234.00", 1234},
      {"abc", ".00", 0},
      {"", ".00", 0},
      {"1e300", "999999999999.", 999999999999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    auto edit = MakeEdit(2, false, 5);
    edit->setText(Localise(*edit, c.set));
    EXPECT_EQ(edit->text(), Localise(*edit, c.text));
    EXPECT_DOUBLE_EQ(edit->Value(), c.value);
  }
}

// The chemical editor rounds its members half away from zero before showing them; the control
// itself cuts, which for a single-precision member would show one digit less than meant.
TEST(FloatEdit, ChemicalEditorValuesShowRounded) {
  struct Case {
    float member;
    int decimals;
    const char* rounded;
    const char* cut;
  };
  const Case cases[] = {
      {0.7f, 1, ".7", ".6"},       {2.3f, 3, "2.300", "2.299"}, {100.0f, 1, "100.0", "100.0"},
      {1.0f, 3, "1.000", "1.000"}, {0.125f, 2, ".13", ".12"},   {12.345f, 2, "12.35", "12.34"},
      {99.95f, 1, "99.9", "99.9"}, {0.0f, 2, ".00", ".00"},     {1234.5f, 2, "1234.50", "1234.50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.member << " with " << c.decimals << " decimals");
    auto edit = MakeEdit(c.decimals, false, 0);
    edit->SetValue(RoundHalfAwayFromZero(c.member, c.decimals));
    EXPECT_EQ(edit->text(), Localise(*edit, c.rounded));
    EXPECT_DOUBLE_EQ(edit->Value(), RoundHalfAwayFromZero(c.member, c.decimals));
    EXPECT_EQ(edit->cursorPosition(), 0);
    edit->SetValue(c.member);
    EXPECT_EQ(edit->text(), Localise(*edit, c.cut));
  }
}

// The separators are the user's: run once as the environment gives them and once under a
// decimal-comma locale.
TEST(SystemLocale, TypedSeparatorIsTheUsers) {
  const QLocale user = QLocale::system();
  CFloatEdit edit;
  EXPECT_EQ(edit.DecimalSeparator(), user.decimalPoint());
  if (user.groupSeparator() != user.decimalPoint()) {
    EXPECT_EQ(edit.ThousandsSeparator(), user.groupSeparator());
  }
  if (qgetenv("LC_ALL").startsWith("de_DE")) {
    EXPECT_EQ(edit.DecimalSeparator(), QChar(','));
    EXPECT_EQ(edit.ThousandsSeparator(), QChar('.'));
  }
  edit.SetGrouping(false);
  edit.SetDecimals(1);
  edit.SetValue(0);
  edit.show();
  const QChar other = edit.DecimalSeparator() == ',' ? '.' : ',';
  QTest::keyClicks(&edit, QStringLiteral("1") + other + QStringLiteral("5"));
  EXPECT_EQ(edit.text(), QStringLiteral("15") + edit.DecimalSeparator() + QStringLiteral("0"));
  edit.SetValue(0);
  QTest::keyClicks(&edit, QStringLiteral("1") + edit.DecimalSeparator() + QStringLiteral("5"));
  EXPECT_EQ(edit.text(), QStringLiteral("1") + edit.DecimalSeparator() + QStringLiteral("5"));
  EXPECT_DOUBLE_EQ(edit.Value(), 1.5);
}

// X11 pastes its selection with the middle button; only a real X display has that selection.
TEST(Xvfb, MiddleButtonPastesNothing) {
  QClipboard* clipboard = QApplication::clipboard();
  if (!clipboard->supportsSelection()) GTEST_SKIP() << "no X selection on this platform";
  clipboard->setText(QStringLiteral("4242"), QClipboard::Selection);
  auto edit = MakeEdit(2, false, 12.5);
  QTest::mouseClick(edit.get(), Qt::MiddleButton, Qt::NoModifier, edit->rect().center());
  EXPECT_EQ(edit->text(), Localise(*edit, "12.50"));
  EXPECT_DOUBLE_EQ(edit->Value(), 12.5);
}

}  // namespace
}  // namespace quorel
