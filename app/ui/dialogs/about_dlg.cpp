/*
 * Builds the whole box in its constructor: an icon, three fixed text lines and an OK button that
 * accepts the dialog.
 */
#include "about_dlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace quorel {

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(kAboutDialogId, parent) {
  setWindowTitle(QStringLiteral("About Quorel"));
  auto* icon = new QLabel(this);
  // With no application icon set, the pixmap is null and the label stays blank.
  icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);
  auto* version = new QLabel(QStringLiteral("Quorel Version 3.0"), this);
  version->setObjectName(QStringLiteral("versionText"));
  auto* line = new QLabel(QStringLiteral("Ultrafiltration plant design"), this);
  auto* copyright = new QLabel(QStringLiteral("Copyright (C) Quorel"), this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->setHorizontalSpacing(16);
  layout->addWidget(icon, 0, 0, 3, 1);
  layout->addWidget(version, 0, 1);
  layout->addWidget(line, 1, 1);
  layout->addWidget(copyright, 2, 1);
  // Spans all three text rows, so the button's height does not stretch the first one alone.
  layout->addWidget(buttons, 0, 2, 3, 1, Qt::AlignTop);
  // Holds the box at the layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace quorel
