/*
 * Runs modal dialogs and moves values between controls and members. DoModal fills the controls
 * through OnInitDialog, then updates their enabled state once and again whenever its event loop is
 * about to wait. UpdateData sends one CDataExchange through DoDataExchange, and the DDX functions
 * take the direction from it. After a failure they do nothing, so later values stay as they were.
 */
#include "dialog.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "msgbox.h"

namespace quorel {

CDialog::CDialog(unsigned dialogId, QWidget* parent) : QDialog(parent), m_nIDD(dialogId) {
  setObjectName(QStringLiteral("dialog%1").arg(dialogId));
}

CDialog::~CDialog() {
  QObject::disconnect(idle_);
}

int CDialog::DoModal() {
  OnInitDialog();
  // Run once before the loop starts, so that the controls are already in the right state when
  // first shown.
  OnKickIdle();
  // The modal loop is idle when the event dispatcher is about to wait for more input.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    idle_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CDialog::OnAboutToBlock);
  const int result = exec();
  // Without this, a second DoModal would add another connection and run the idle update twice.
  QObject::disconnect(idle_);
  return result;
}

bool CDialog::UpdateData(bool saveAndValidate) {
  CDataExchange dx(nullptr, saveAndValidate);
  DoDataExchange(&dx);
  return !dx.HasFailed();
}

int CDialog::MessageBox(const std::string& text, const std::string& caption, uint32_t style) {
  return ShowMessageBox(this, text, caption, style);
}

void CDialog::OnInitDialog() {
  UpdateData(false);
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnAboutToBlock() {
  // Only the loop of this dialog: not while a box it opened runs its own.
  if (isVisible() && QApplication::activeModalWidget() == this) OnKickIdle();
}

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, std::string& value) {
  if (pDX->HasFailed() || !edit) return;
  if (pDX->m_bSaveAndValidate)
    value = edit->text().toStdString();
  else
    edit->setText(QString::fromStdString(value));
}

void DDX_Text(CDataExchange* pDX, QLabel* label, std::string& value) {
  if (pDX->HasFailed() || !label) return;
  if (pDX->m_bSaveAndValidate) {
    value = label->text().toStdString();
  } else {
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromStdString(value));
  }
}

void DDX_Check(CDataExchange* pDX, QAbstractButton* box, bool& value) {
  if (pDX->HasFailed() || !box) return;
  if (pDX->m_bSaveAndValidate)
    value = box->isChecked();
  else
    box->setChecked(value);
}

// Toward the control, an index outside the list clears the selection: 5 in a list of 3 becomes -1.
void DDX_CBIndex(CDataExchange* pDX, QComboBox* combo, int& index) {
  if (pDX->HasFailed() || !combo) return;
  if (pDX->m_bSaveAndValidate)
    index = combo->currentIndex();
  else
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void DDX_Radio(CDataExchange* pDX, std::initializer_list<QAbstractButton*> group, int& index) {
  if (pDX->HasFailed()) return;
  int position = 0;
  if (pDX->m_bSaveAndValidate) {
    index = -1;
    for (QAbstractButton* button : group) {
      if (button && button->isChecked()) {
        index = position;
        break;
      }
      // A null button still takes up a position: with {a, null, c} and c checked, the index is 2.
      ++position;
    }
    return;
  }
  for (QAbstractButton* button : group) {
    if (button) {
      // An exclusive button cannot be unchecked by itself: that is how none of them gets checked.
      const bool exclusive = button->autoExclusive();
      button->setAutoExclusive(false);
      // With index -1 no position matches, so every button ends up unchecked.
      button->setChecked(position == index);
      button->setAutoExclusive(exclusive);
    }
    ++position;
  }
}

void FocusAndSelectAll(QWidget* edit) {
  if (!edit) return;
  edit->setFocus(Qt::OtherFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(edit)) {
    // Moving the caret drops any selection, so this has to come before selectAll.
    line->setCursorPosition(line->text().size());
    line->selectAll();
  }
  edit->update();
}

}  // namespace quorel
