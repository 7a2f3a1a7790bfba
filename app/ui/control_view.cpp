/*
 * Fills a view with the page list and turns its signals and the page commands into calls on the
 * design pages view. That view is looked up through the application's templates at each call and
 * no pointer to it is kept, so it may come and go; while there is none, selections and commands do
 * nothing.
 */
#include "control_view.h"

#include <QPainter>

#include "frame_resources.h"
#include "quorel_view.h"
#include "sdi_frame.h"

namespace quorel {

CControlView::CControlView(QWidget* parent) : CView(parent), m_wndControlBox(new CControlBox(this)) {
  setObjectName(QStringLiteral("controlView"));
  m_wndControlBox->setObjectName(QStringLiteral("controlBox"));
  m_wndControlBox->setProperty("controlId", kControlBoxId);
  // The list takes the keyboard for the view, so that the panel can be the active view.
  setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(m_wndControlBox);
  // Sent while the selection is being made, as the list box sends its message.
  connect(m_wndControlBox, &CControlBox::PageSelected, this, &CControlView::OnSelectPage,
          Qt::DirectConnection);
  InitControlPanel();
}

// Adds to what the list holds, so a second call would list every page twice.
void CControlView::InitControlPanel() {
  if (m_wndControlBox) AddControlPanelEntries(*m_wndControlBox);
}

bool CControlView::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
  if (id != ID_PAGE_PREVIOUS && id != ID_PAGE_NEXT) return false;
  // With a pCmdUI the caller only asks about the command: it is claimed, but not run.
  if (!pCmdUI) id == ID_PAGE_NEXT ? OnNextPage() : OnPrevPage();
  return true;
}

CQuorelView* CControlView::DesignPagesView() {
  auto* app = dynamic_cast<CSDIWinApp*>(AfxGetApp());
  CSDIDocTemplate* pages = app ? app->GetTemplateByViewClass(&CQuorelView::staticMetaObject) : nullptr;
  return pages ? qobject_cast<CQuorelView*>(pages->m_pView.data()) : nullptr;
}

void CControlView::OnSelectPage(int pageId) {
  CQuorelView* view = DesignPagesView();
  if (!view) return;
  view->LoadFromResource(pageId);
  if (pageId == 0) view->ShowReport();
}

void CControlView::OnNextPage() {
  if (CQuorelView* view = DesignPagesView()) view->OnNextPage();
}

void CControlView::OnPrevPage() {
  if (CQuorelView* view = DesignPagesView()) view->OnPrevPage();
}

void CControlView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(kPanelColour));
}

void CControlView::resizeEvent(QResizeEvent* event) {
  CView::resizeEvent(event);
  // No layout manages the list, so it follows the view's size only through this call.
  if (m_wndControlBox) m_wndControlBox->setGeometry(rect());
}

}  // namespace quorel
