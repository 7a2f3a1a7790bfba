// CAboutDlg: the About box (dialog 100): the program's icon, name and version. Not translated.
#pragma once

#include "dialog.h"

namespace quorel {

constexpr unsigned kAboutDialogId = 100;

class CAboutDlg : public CDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace quorel
