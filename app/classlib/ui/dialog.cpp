#include "dialog.h"

namespace quorel {

CDialog::CDialog(unsigned dialogId, QWidget* parent) : QDialog(parent), m_nIDD(dialogId) {
  setObjectName(QStringLiteral("dialog%1").arg(dialogId));
}

int CDialog::DoModal() {
  OnInitDialog();
  return exec();
}

}  // namespace quorel
