// Dialogs of the class library: a modal window made from a dialog resource id.
#pragma once

#include <QDialog>

namespace quorel {

class CDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CDialog(unsigned dialogId, QWidget* parent = nullptr);

  unsigned GetDialogId() const { return m_nIDD; }

  // Shows the dialog modally: OnInitDialog first; the result is QDialog::Accepted for OK.
  int DoModal();

 protected:
  // Before the dialog is shown; the base does nothing.
  virtual void OnInitDialog() {}

  const unsigned m_nIDD;
};

}  // namespace quorel
