// CProgressDemoDlg: the small strip a design run shows while it works, a thin border round one
// CTextProgressCtrl and no caption or buttons, centred over the main window. It takes no input
// and cannot cancel the run.
//
// CProgressDlgHost is the document's IProgressHost: each design run gets a new strip, shown at
// once, and the strip goes when the run lets go of it.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "document_ui.h"
#include "text_progress_ctrl.h"

namespace quorel {

// The strip's size in dialog units, which follow the dialog's font.
constexpr int kProgressDialogWidthUnits = 186;
constexpr int kProgressDialogHeightUnits = 17;
constexpr int kProgressDialogFontPoints = 8;

class CProgressDemoDlg : public QDialog {
  Q_OBJECT
 public:
  // `mainWindow` owns the strip and is what it is centred over; none: the screen.
  explicit CProgressDemoDlg(QWidget* mainWindow = nullptr);

  CTextProgressCtrl& Progress() { return *progress_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void CenterWindow();

  CTextProgressCtrl* progress_;
};

class CProgressDlgHost : public IProgressHost {
 public:
  explicit CProgressDlgHost(QWidget* mainWindow) : mainWindow_(mainWindow) {}

  // A strip with the range 0 to 100, shown and already on the screen.
  std::unique_ptr<IProgress> CreateProgress() override;

 private:
  QPointer<QWidget> mainWindow_;
};

}  // namespace quorel
