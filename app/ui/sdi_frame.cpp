/*
 * Creates the program's views up front and then shows them one side at a time. OnCreateClient
 * turns each template group into a splitter and each ungrouped template into a side of its own,
 * all stacked in one QStackedWidget. Each view made is recorded in its template's m_pView, and the
 * lookups by class or by view pointer work from that link. SwitchView uses them to find the target
 * and current templates, so it has nothing to switch to until OnCreateClient has made the views.
 */
#include "sdi_frame.h"

#include <QStackedWidget>

#include "frame_resources.h"
#include "quorel_view.h"

namespace quorel {

CSDIDocTemplate::CSDIDocTemplate(unsigned resourceId, DocumentFactory documentFactory,
                                 FrameFactory frameFactory, const QMetaObject* viewClass,
                                 ViewFactory viewFactory, int group, int row, int column)
    : CSingleDocTemplate(resourceId, std::move(documentFactory), std::move(frameFactory), viewClass,
                         std::move(viewFactory)),
      m_nGroup(group),
      m_nRow(row),
      m_nCol(column) {}

// Rebuilt from the document manager on each call, in the manager's order. Templates of other kinds
// are skipped, and without a manager the list is empty. The pointers are borrowed.
std::vector<CSDIDocTemplate*> CSDIWinApp::SdiTemplates() const {
  std::vector<CSDIDocTemplate*> templates;
  if (!m_pDocManager) return templates;
  for (const auto& t : m_pDocManager->Templates())
    if (auto* sdi = dynamic_cast<CSDIDocTemplate*>(t.get())) templates.push_back(sdi);
  return templates;
}

// A template whose view is not made yet, or already destroyed, is passed over, so a null result
// does not mean that the class was never registered.
CSDIDocTemplate* CSDIWinApp::GetTemplateByViewClass(const QMetaObject* viewClass) const {
  for (CSDIDocTemplate* t : SdiTemplates())
    if (t->m_pView && t->m_pView->metaObject()->inherits(viewClass)) return t;
  return nullptr;
}

CMySplitter::CMySplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
  setObjectName(QStringLiteral("workspaceSplitter"));
  setHandleWidth(kSplitterGapWidth);
  setChildrenCollapsible(false);
}

void CMySplitter::AddPane(QWidget* view, int column) {
  // The index is clamped to the panes present: column 1 added to an empty splitter lands at 0, and
  // column 0 added later goes in front of it.
  insertWidget(std::min(column, count()), view);
  if (column == 0) {
    view->setMaximumWidth(kFirstPaneMaxWidth);
    setStretchFactor(0, 0);
  } else {
    // Looked up because clamping may have placed the view at an index other than its column.
    // Factor 1 against the first pane's 0 sends extra width here when the frame grows.
    setStretchFactor(indexOf(view), 1);
  }
}

CSDIFrameWnd::CSDIFrameWnd(QWidget* parent) : CFrameWnd(parent) {}

CSDIFrameWnd::~CSDIFrameWnd() {
  // Drops only the records; Qt deletes the splitters as child widgets.
  m_splitInfo.clear();
}

bool CSDIFrameWnd::OnCreateClient(CCreateContext* context) {
  auto* app = dynamic_cast<CSDIWinApp*>(AfxGetApp());
  if (app == nullptr) return false;
  const std::vector<CSDIDocTemplate*> templates = app->SdiTemplates();
  CDocument* document = context ? context->m_pCurrentDoc : nullptr;
  // Makes one view, ties it to the document when there is one, and records it in the template. A
  // null view makes the whole client creation fail.
  auto made = [document](CSDIDocTemplate* t) -> CView* {
    CView* view = t->CreateView();
    if (view == nullptr) return nullptr;
    view->SetDocument(document);
    if (document) document->AddObserver(view);
    t->m_pView = view;
    return view;
  };

  sides_ = new QStackedWidget(this);
  sides_->setObjectName(QStringLiteral("frameSides"));
  setCentralWidget(sides_);
  for (CSDIDocTemplate* t : templates) {
    if (t->m_nGroup == kNoSplitterGroup) continue;
    // The first template of a group creates its entry. Sizes are the highest position plus one:
    // columns 0 and 1 give m_nCols 2.
    CSplitInfo& info = m_splitInfo[t->m_nGroup];
    info.m_nRows = std::max(info.m_nRows, t->m_nRow + 1);
    info.m_nCols = std::max(info.m_nCols, t->m_nCol + 1);
  }
  for (auto& [group, info] : m_splitInfo) {
    if (info.m_nRows == 0 || info.m_nCols == 0) continue;
    info.m_wndSplitter = new CMySplitter;
    // The program's groups have one row: the panes stand side by side by column.
    for (CSDIDocTemplate* t : templates) {
      if (t->m_nGroup != group) continue;
      CView* view = made(t);
      if (view == nullptr) return false;
      info.m_wndSplitter->AddPane(view, t->m_nCol);
    }
    if (info.m_wndSplitter->count() > 1) {
      QList<int> sizes;
      sizes << kFirstPaneMaxWidth;
      // A frame 1000 wide gives 220 and 780; one narrower than the first pane still gives 1, never
      // a negative size.
      for (int i = 1; i < info.m_wndSplitter->count(); ++i)
        sizes << std::max(1, width() - kFirstPaneMaxWidth);
      info.m_wndSplitter->setSizes(sizes);
    }
    sides_->addWidget(info.m_wndSplitter);
  }
  for (CSDIDocTemplate* t : templates) {
    if (t->m_nGroup != kNoSplitterGroup) continue;
    CView* view = made(t);
    if (view == nullptr) return false;
    sides_->addWidget(view);
  }

  // With no active view SwitchView finds no current template, so it cannot return early and does
  // bring the first side to the front.
  SetActiveView(nullptr, false);
  CCommandLineInfo info;
  ParseCommandLine(app->Arguments(), info);
  CSDIDocTemplate* first = info.m_nShellCommand == CCommandLineInfo::FileOpen
                               ? app->GetTemplateByViewClass(&CQuorelView::staticMetaObject)
                               : (templates.empty() ? nullptr : templates.front());
  if (first && first->m_pView) SwitchView(first->m_pView->metaObject());
  return true;
}

CSDIDocTemplate* CSDIFrameWnd::TemplateOfView(CView* view) const {
  auto* app = dynamic_cast<CSDIWinApp*>(AfxGetApp());
  if (app == nullptr || view == nullptr) return nullptr;
  for (CSDIDocTemplate* t : app->SdiTemplates())
    if (t->m_pView == view) return t;
  return nullptr;
}

void CSDIFrameWnd::SwitchView(const QMetaObject* viewClass) {
  auto* app = dynamic_cast<CSDIWinApp*>(AfxGetApp());
  CSDIDocTemplate* target = app ? app->GetTemplateByViewClass(viewClass) : nullptr;
  CSDIDocTemplate* current = TemplateOfView(GetActiveView());
  if (target == nullptr || target == current || !target->m_pView) return;
  // The shared splitter is already in front, so the stack is left alone.
  if (current && current->m_nGroup != kNoSplitterGroup && current->m_nGroup == target->m_nGroup) {
    ApplyTemplateResources(target);
    SetActiveView(target->m_pView, true);
    return;
  }
  QWidget* side = target->m_pView.data();
  if (target->m_nGroup != kNoSplitterGroup) {
    auto found = m_splitInfo.find(target->m_nGroup);
    // Leaves side, menu and active view as they were.
    if (found == m_splitInfo.end() || !found->second.m_wndSplitter) return;
    side = found->second.m_wndSplitter;
  }
  sides_->setCurrentWidget(side);
  ApplyTemplateResources(target);
  SetActiveView(target->m_pView, true);
}

void CSDIFrameWnd::ApplyTemplateResources(CSDIDocTemplate* docTemplate) {
  if (!LoadMenuResource(docTemplate->GetResourceId())) LoadMenuResource(IDR_MAIN_FRAME);
  m_nIDHelp = docTemplate->GetResourceId();
  std::string title;
  docTemplate->GetDocString(title, CDocTemplate::windowTitle);
  SetTitle(title);
  OnUpdateFrameTitle();
}

QWidget* CSDIFrameWnd::ShownSide() const {
  return sides_ ? sides_->currentWidget() : nullptr;
}

}  // namespace quorel
