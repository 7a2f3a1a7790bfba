// CControlView: the control panel, the left pane of the workspace. It holds the owner-drawn list
// of the pages (CControlBox) over its whole client area; selecting a page item shows that page in
// the design pages view, and the report item also runs the design and shows the report. While
// the panel is the active view it hands the Previous and Next commands to the design pages view.
#pragma once

#include "control_box.h"
#include "view.h"

namespace quorel {

class CQuorelView;

// The list box's control id.
constexpr int kControlBoxId = 100;

class CControlView : public CView {
  Q_OBJECT
 public:
  explicit CControlView(QWidget* parent = nullptr);

  bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

  CControlBox& GetControlBox() { return *m_wndControlBox; }

  // The header and the six page items.
  void InitControlPanel();
  // The selection of a page item (WM_SELECT_PAGE): the design pages view loads page `pageId`, and
  // for 0 then shows the report. Nothing without a design pages view.
  void OnSelectPage(int pageId);
  void OnNextPage();
  void OnPrevPage();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The design pages view of the first template that has one; null when there is none.
  static CQuorelView* DesignPagesView();

  CControlBox* m_wndControlBox;
};

}  // namespace quorel
