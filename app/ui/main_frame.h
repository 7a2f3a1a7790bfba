// CMainFrame: the program's main window: the frame of all three templates, with its tool bar, its
// status bar (message pane, then the Caps Lock, Num Lock and Scroll Lock indicators) and the two
// commands that switch between the start page and the workspace.
#pragma once

#include "sdi_frame.h"

class QLabel;
class QStatusBar;
class QToolBar;

namespace quorel {

class CMainFrame : public CSDIFrameWnd {
  Q_OBJECT
 public:
  explicit CMainFrame(QWidget* parent = nullptr);
  ~CMainFrame() override;

  bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;
  void OnControlPanel();
  void OnUpdateControlPanel(CCmdUI* pCmdUI);
  void OnStartPage();
  void OnUpdateStartPage(CCmdUI* pCmdUI);

  QStatusBar* m_wndStatusBar = nullptr;
  QToolBar* m_wndToolBar = nullptr;

 protected:
  int OnCreate(CCreateContext* context) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateLockIndicators();

  QLabel* indicators_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace quorel
