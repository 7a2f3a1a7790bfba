/*
 * Translates numeric box styles into QMessageBox settings and the pressed button back into a
 * numeric result. Calls pass from AfxMessageBox through ShowMessageBox to the implementation in
 * g_boxes, which is never null. ButtonsOf serves both directions, once to build the box and once
 * to read the answer, so a new button set is added there alone.
 */
#include "msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>
#include <vector>

namespace quorel {
namespace {

struct PromptText {
  uint32_t id;
  const char* text;
};

// A prompt id without a row here yields an empty text.
constexpr PromptText kPromptTexts[] = {
    {IDP_PARSE_INT, "Please enter an integer."},
    {IDP_PARSE_REAL, "Please enter a number."},
};

struct Button {
  QMessageBox::StandardButton button;
  int result;
};

std::vector<Button> ButtonsOf(uint32_t style) {
  // The mask drops the icon bits: 0x24 leaves 0x04, Yes and No. MB_OK and unlisted values get a
  // lone OK button.
  switch (style & MB_BUTTONMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNOCANCEL:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    default: return {{QMessageBox::Ok, IDOK}};
  }
}

class QtMessageBoxes : public IMessageBoxes {
 public:
  int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                     uint32_t style) override {
    std::unique_ptr<QMessageBox> box = BuildMessageBox(owner, text, caption, style);
    const int answer = box->exec();
    const std::vector<Button> buttons = ButtonsOf(style);
    for (const Button& b : buttons)
      if (answer == b.button) return b.result;
    // Closed without a button (Esc or the close box): the cancelling answer of the set.
    const QMessageBox::StandardButtons all = box->standardButtons();
    // A Yes/No box has no Cancel and so gives IDNO; a box with only OK gives IDOK.
    return (all & QMessageBox::Cancel) ? IDCANCEL : (all & QMessageBox::No) ? IDNO : IDOK;
  }
};

QtMessageBoxes g_qtBoxes;
// Points to the implementation in use without owning it.
IMessageBoxes* g_boxes = &g_qtBoxes;

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const std::string& text,
                                             const std::string& caption, uint32_t style) {
  auto box = std::make_unique<QMessageBox>(owner);
  box->setWindowTitle(QString::fromUtf8(caption.c_str()));
  // Texts carry file paths and names the user typed: never markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(QString::fromUtf8(text.c_str()));
  // Compared as a whole value, not bit by bit, since 0x30 (exclamation) contains the bits of both
  // 0x10 and 0x20.
  switch (style & MB_ICONMASK) {
    case MB_ICONERROR: box->setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box->setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box->setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box->setIcon(QMessageBox::Information); break;
    default: break;
  }
  QMessageBox::StandardButtons all;
  for (const Button& b : ButtonsOf(style)) all |= b.button;
  box->setStandardButtons(all);
  return box;
}

IMessageBoxes* SetMessageBoxes(IMessageBoxes* boxes) {
  IMessageBoxes* previous = g_boxes;
  // Handing back the pointer returned by an earlier call restores that state, the Qt default
  // included.
  g_boxes = boxes ? boxes : &g_qtBoxes;
  return previous;
}

int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption, uint32_t style) {
  return g_boxes->ShowMessageBox(owner, text, caption, style);
}

int AfxMessageBox(const std::string& text, uint32_t style) {
  // activeWindow is null when no window of the program is active; the box then has no owner.
  return ShowMessageBox(QApplication::activeWindow(), text, kAppCaption, style);
}

int AfxMessageBox(ClassLibraryPrompt prompt, uint32_t style) {
  return AfxMessageBox(ClassLibraryPromptText(prompt), style);
}

const char* ClassLibraryPromptText(uint32_t promptId) {
  // The returned texts are string literals, so callers may keep the pointer.
  for (const PromptText& p : kPromptTexts)
    if (p.id == promptId) return p.text;
  return "";
}

}  // namespace quorel
