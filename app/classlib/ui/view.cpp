#include "view.h"

namespace quorel {

CView::CView(QWidget* parent) : CWnd(parent) {}

void CView::OnInitialUpdate() {
  OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, intptr_t, CObject*) {
  update();
}

}  // namespace quorel
