// CControlView: the control panel, the left pane of the workspace. For now it holds no items; it
// takes the keyboard so that it can be the active view, and hands Previous and Next to the design
// pages view.
#pragma once

#include "view.h"

namespace quorel {

class CControlView : public CView {
  Q_OBJECT
 public:
  explicit CControlView(QWidget* parent = nullptr);

  bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;
};

}  // namespace quorel
