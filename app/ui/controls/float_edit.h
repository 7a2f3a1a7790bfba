// The numeric edit control: a line edit whose text changes only through the rules of
// FloatEditModel (float_edit_model.h), with the separators of the user's locale.
#pragma once

#include <QLineEdit>

#include "float_edit_model.h"

namespace quorel {

class CFloatEdit : public QLineEdit {
  Q_OBJECT
 public:
  // Shows the value 0; the separators come from QLocale::system().
  explicit CFloatEdit(QWidget* parent = nullptr);

  // Shows the value cut to the decimals and reads it back, so Value() is what is shown; the caret
  // goes to the start.
  void SetValue(double value);
  double Value() const { return m_model.Value(); }

  // Both reformat the shown value; owners set them before the value.
  void SetGrouping(bool on);
  bool Grouping() const { return m_model.Grouping(); }
  void SetDecimals(int decimals);
  int Decimals() const { return m_model.Decimals(); }

  QChar DecimalSeparator() const { return QChar(m_model.Separators().decimal); }
  QChar ThousandsSeparator() const { return QChar(m_model.Separators().thousands); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void TakeSelection();
  void Show();
  void OnTextChanged(const QString& text);

  FloatEditModel m_model;
};

}  // namespace quorel
