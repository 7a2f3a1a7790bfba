// Dialogs of the class library: a modal window made from a dialog resource id, with the data
// exchange of the class library's windows and the idle-time update of its controls.
#pragma once

#include <QDialog>
#include <QMetaObject>
#include <initializer_list>
#include <string>

#include "wnd.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;

namespace quorel {

class CDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CDialog(unsigned dialogId, QWidget* parent = nullptr);
  ~CDialog() override;

  unsigned GetDialogId() const { return m_nIDD; }

  // Shows the dialog modally: OnInitDialog first; the result is QDialog::Accepted for OK.
  int DoModal();

  // Runs DoDataExchange in the given direction; false when one of its operations failed.
  bool UpdateData(bool saveAndValidate = true);

  // A message box owned by this dialog; returns one of MessageBoxResult (msgbox.h).
  int MessageBox(const std::string& text, const std::string& caption, uint32_t style);

  // What the modal loop runs each time it has no more input to handle: OnKickIdle.
  void KickIdle() { OnKickIdle(); }

 protected:
  // Before the dialog is shown; the base moves the members into the controls.
  virtual void OnInitDialog();
  // The dialog's exchange operations, in order; the base exchanges nothing.
  virtual void DoDataExchange(CDataExchange* pDX);
  // The enabling and disabling of the controls, run while the dialog is the active modal window
  // and its loop is idle; the base does nothing.
  virtual void OnKickIdle() {}

  const unsigned m_nIDD;

 private:
  void OnAboutToBlock();

  QMetaObject::Connection idle_;
};

// The exchange of a dialog's controls with its members (texts in UTF-8). A static text's value
// is shown as plain text, never as markup.
void DDX_Text(CDataExchange* pDX, QLineEdit* edit, std::string& value);
void DDX_Text(CDataExchange* pDX, QLabel* label, std::string& value);
void DDX_Check(CDataExchange* pDX, QAbstractButton* box, bool& value);
// The position of the selected entry of a list combo; -1 for none.
void DDX_CBIndex(CDataExchange* pDX, QComboBox* combo, int& index);
// The position in `group` of its checked button, -1 for none; toward the controls a value outside
// the group checks none of them.
void DDX_Radio(CDataExchange* pDX, std::initializer_list<QAbstractButton*> group, int& index);

// Selects the whole text of a line edit (or of the edit of an editable combo) that is given the
// focus back after a refused value, with its caret at the end scrolled into view.
void FocusAndSelectAll(QWidget* edit);

}  // namespace quorel
