#include "quorel_view.h"

#include "frame_resources.h"

namespace quorel {

CQuorelView::CQuorelView(QWidget* parent) : CDHTMLView(parent) {
  setObjectName(QStringLiteral("designPagesView"));
}

bool CQuorelView::OnCmdMsg(unsigned id, CCmdUI*) {
  return id == ID_PAGE_PREVIOUS || id == ID_PAGE_NEXT;
}

}  // namespace quorel
