#include "float_edit.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>

namespace quorel {
namespace {

FloatEditSeparators UserSeparators() {
  const QLocale locale = QLocale::system();
  return SeparatorsFromLocale(locale.decimalPoint().unicode(), locale.groupSeparator().unicode());
}

// Keys that only move the caret or the selection, and the ones the dialog acts on: these work as in
// a plain line edit.
bool PassesToTheEdit(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return true;
    default: return event->matches(QKeySequence::SelectAll);
  }
}

}  // namespace

CFloatEdit::CFloatEdit(QWidget* parent) : QLineEdit(parent), m_model(UserSeparators()) {
  // Text must not arrive by any path around the editing rules: no drops, no dragging text out (a
  // move would cut it), no context menu with its Paste.
  setAcceptDrops(false);
  setDragEnabled(false);
  setContextMenuPolicy(Qt::PreventContextMenu);
  connect(this, &QLineEdit::textChanged, this, &CFloatEdit::OnTextChanged);
  Show();
}

void CFloatEdit::SetValue(double value) {
  m_model.SetValue(value);
  Show();
}

void CFloatEdit::SetGrouping(bool on) {
  m_model.SetGrouping(on);
  Show();
}

void CFloatEdit::SetDecimals(int decimals) {
  m_model.SetDecimals(decimals);
  Show();
}

void CFloatEdit::TakeSelection() {
  if (hasSelectedText())
    m_model.SetSelection(selectionStart(), selectionEnd());
  else
    m_model.SetCaret(cursorPosition());
}

void CFloatEdit::Show() {
  // Every edit of the model ends without a selection; one still there means the key was ignored and
  // the user's selection stays as it is.
  if (m_model.HasSelection()) return;
  const QString text = QString::fromStdU16String(m_model.Text());
  if (text != this->text()) setText(text);
  setCursorPosition(m_model.Caret());
}

// A text set from outside (by the owner or a toolkit path) is read and shown again formatted, so
// the value always matches what is shown.
void CFloatEdit::OnTextChanged(const QString& text) {
  if (text.toStdU16String() == m_model.Text()) return;
  m_model.SetTextAndParse(text.toStdU16String(), cursorPosition());
  m_model.SetValue(m_model.Value());
  Show();
}

void CFloatEdit::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  if (event->key() == Qt::Key_Delete) {
    // Whatever the modifiers: Shift+Delete would cut, Ctrl+Delete delete a word.
    TakeSelection();
    m_model.HandleKeyDown(FloatEditKey::Delete);
    Show();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Insert) {
    // Shift+Insert pastes and Ctrl+Insert copies in a plain edit.
    m_model.HandleKeyDown(FloatEditKey::Insert);
    event->accept();
    return;
  }
  if (PassesToTheEdit(event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (event->key() == Qt::Key_Backspace) {
    // With a modifier it would delete a word or undo.
    if (!(event->modifiers() & commandModifiers)) {
      TakeSelection();
      m_model.HandleChar(u'\b');
      Show();
    }
    event->accept();
    return;
  }
  const QString text = event->text();
  if (text.isEmpty()) {
    // Function keys and the like: not for the edit, perhaps for its dialog.
    event->ignore();
    return;
  }
  // Command keys (paste, cut, undo, ...) are characters the rules ignore.
  if (!(event->modifiers() & commandModifiers)) {
    TakeSelection();
    for (QChar ch : text) m_model.HandleChar(ch.unicode());
    Show();
  }
  event->accept();
}

// Characters committed by an input method are typed keys; what it is composing is not shown.
void CFloatEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (!commit.isEmpty()) {
    TakeSelection();
    for (QChar ch : commit) m_model.HandleChar(ch.unicode());
    Show();
  }
  event->accept();
}

// The right button does nothing; the middle one would paste the X selection.
void CFloatEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void CFloatEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void CFloatEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->accept();
    return;
  }
  QLineEdit::mouseDoubleClickEvent(event);
}

void CFloatEdit::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
}

void CFloatEdit::dragEnterEvent(QDragEnterEvent* event) {
  event->ignore();
}

void CFloatEdit::dragMoveEvent(QDragMoveEvent* event) {
  event->ignore();
}

void CFloatEdit::dropEvent(QDropEvent* event) {
  event->ignore();
}

}  // namespace quorel
