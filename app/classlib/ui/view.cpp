/*
 * Gives views their default behaviour: the first showing and later document changes both end in
 * OnUpdate, which schedules a repaint.
 */
#include "view.h"

#include "frame_wnd.h"

namespace quorel {

CView::CView(QWidget* parent) : CWnd(parent) {}

CFrameWnd* CView::GetParentFrame() const {
  for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
    if (auto* frame = qobject_cast<CFrameWnd*>(w)) return frame;
  return nullptr;
}

void CView::OnInitialUpdate() {
  OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, intptr_t, CObject*) {
  update();
}

void CView::OnActivateView(bool, CView*, CView*) {}

void CView::OnDocumentUpdate(IDocObserver* pSender, intptr_t lHint, CObject* pHint) {
  // A sender that is null or not a view reaches OnUpdate as null.
  OnUpdate(dynamic_cast<CView*>(pSender), lHint, pHint);
}

}  // namespace quorel
