// CQuorelView: the design pages view, the right pane of the workspace. For now it shows a blank
// page; Previous and Next are its commands.
#pragma once

#include "dhtml_view.h"

namespace quorel {

class CQuorelView : public CDHTMLView {
  Q_OBJECT
 public:
  explicit CQuorelView(QWidget* parent = nullptr);

  bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;
};

}  // namespace quorel
