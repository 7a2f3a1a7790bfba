#include "control_view.h"

#include "frame_resources.h"
#include "quorel_view.h"
#include "sdi_frame.h"

namespace quorel {

CControlView::CControlView(QWidget* parent) : CView(parent) {
  setObjectName(QStringLiteral("controlView"));
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

bool CControlView::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
  if (id != ID_PAGE_PREVIOUS && id != ID_PAGE_NEXT) return false;
  auto* app = dynamic_cast<CSDIWinApp*>(AfxGetApp());
  CSDIDocTemplate* pages = app ? app->GetTemplateByViewClass(&CQuorelView::staticMetaObject) : nullptr;
  return pages && pages->m_pView && pages->m_pView->OnCmdMsg(id, pCmdUI);
}

}  // namespace quorel
