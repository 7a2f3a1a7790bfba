/*
 * Offers numbered commands to the active view, the frame and the application, and keeps the menu,
 * shortcuts, panes and caption in step with the program. LoadFrame reads the title, menu and
 * accelerators from the application's resources before the client is created. From then on
 * CommandAction's actions in actions_ are the shared state: a trigger runs OnCommand, and
 * OnIdleUpdateCmdUI asks the same handlers for each action's enabled and checked state. The active
 * view is tracked both through SetActiveView and through keyboard focus changes.
 */
#include "frame_wnd.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "view.h"
#include "winapp.h"

namespace quorel {
namespace {

QString Text(const std::string& text) {
  return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

// A command's prompt: the status bar text, then after a line feed the tool tip.
void SplitPrompt(const std::string& prompt, std::string& status, std::string& tip) {
  // "The view's own\nMine" gives the status "The view's own" and the tip "Mine". Without a line
  // feed the find yields npos, so the whole prompt becomes the status and the tip stays empty.
  const size_t feed = prompt.find('\n');
  status = prompt.substr(0, feed);
  tip = feed == std::string::npos ? std::string() : prompt.substr(feed + 1);
}

// The widget that should take the keyboard when a view is activated: its first child that takes
// the focus, else the view itself.
QWidget* FocusTarget(CView* view) {
  // isVisibleTo asks whether the child would show along with its view, so the choice also works
  // while the frame is still hidden.
  for (QWidget* w : view->findChildren<QWidget*>())
    if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(view)) return w;
  return view;
}

// A null `ui` runs the command, a non-null one only asks for its state. The chain stops at the
// first handler that returns true, and a missing view or application is passed over.
bool RouteCommand(CFrameWnd* frame, unsigned id, CCmdUI* ui) {
  CView* view = frame->GetActiveView();
  CWinApp* app = AfxGetApp();
  return (view && view->OnCmdMsg(id, ui)) || frame->OnCmdMsg(id, ui) || (app && app->OnCmdMsg(id, ui));
}

}  // namespace

CView* ViewOf(QWidget* widget) {
  // A null widget skips the loop and gives null, which OnFocusChanged relies on when the focus
  // leaves the application.
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
    if (auto* view = qobject_cast<CView*>(w)) return view;
  return nullptr;
}

CFrameWnd::CFrameWnd(QWidget* parent) : QMainWindow(parent) {
  // The signal covers the whole application, so OnFocusChanged has to sort out views of other
  // frames. The connection is kept for the destructor to cut.
  focusConnection_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

CFrameWnd::~CFrameWnd() {
  // The widgets' own destruction moves the focus; by then this is no frame any more.
  disconnect(focusConnection_);
}

bool CFrameWnd::LoadFrame(unsigned resourceId, CCreateContext* context) {
  m_nIDHelp = resourceId;
  if (CWinApp* app = AfxGetApp()) {
    const std::string docString = app->LoadString(resourceId);
    // Only the text before the first line feed is the title: "Test - V1\n\nTest" gives "Test -
    // V1". An empty first part falls back to the application's title.
    m_strTitle = docString.substr(0, docString.find('\n'));
    const std::string appTitle = app->AppTitle();
    if (m_strTitle.empty()) m_strTitle = appTitle;
  }
  LoadMenuResource(resourceId);
  LoadAccelTable(resourceId);
  return OnCreate(context) != -1;
}

int CFrameWnd::OnCreate(CCreateContext* context) {
  return OnCreateClient(context) ? 0 : -1;
}

bool CFrameWnd::OnCreateClient(CCreateContext* context) {
  if (context == nullptr || context->m_pNewDocTemplate == nullptr) return false;
  CView* view = context->m_pNewDocTemplate->CreateView();
  if (view == nullptr) return false;
  // The document may be null here; the view is then created without one and is registered nowhere
  // as an observer.
  view->SetDocument(context->m_pCurrentDoc);
  if (context->m_pCurrentDoc) context->m_pCurrentDoc->AddObserver(view);
  // This hands ownership of the view to the frame and makes it a child, which is how findChildren
  // reaches it later.
  setCentralWidget(view);
  return true;
}

void CFrameWnd::SetActiveView(CView* view, bool notify) {
  CView* old = m_pViewActive;
  if (view != old) {
    // Stored before the two notifications, so a view that asks for the active view from within
    // them gets the new one. A null `view` only deactivates the old one.
    m_pViewActive = view;
    if (old) old->OnActivateView(false, view, old);
    if (view) view->OnActivateView(true, view, old);
  }
  // This also runs when the view was active already, so the keyboard can be brought back to it.
  // The resulting focus signal finds the view active and changes nothing.
  if (view && notify) FocusTarget(view)->setFocus(Qt::OtherFocusReason);
}

CDocument* CFrameWnd::GetActiveDocument() const {
  if (m_pViewActive) return m_pViewActive->GetDocument();
  // With no active view yet, the first view that has a document supplies it, so the caption can
  // name the document before any activation.
  for (CView* view : findChildren<CView*>())
    if (view->GetDocument()) return view->GetDocument();
  return nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, bool makeVisible) {
  // Hidden views too: each of them shows the new document when it is next shown.
  for (CView* view : findChildren<CView*>()) view->OnInitialUpdate();
  if (makeVisible && !isVisible()) show();
  OnUpdateFrameTitle();
}

void CFrameWnd::OnUpdateFrameTitle() {
  const CDocument* document = GetActiveDocument();
  const std::string caption = document ? document->GetTitle() + " - " + m_strTitle : m_strTitle;
  const QString text = Text(caption);
  // Idle updates come through here again and again, so the title is set only when it differs.
  if (windowTitle() != text) setWindowTitle(text);
}

QAction* CFrameWnd::CommandAction(unsigned id) {
  auto found = actions_.find(id);
  if (found != actions_.end()) return found->second;
  // The frame is the parent, so clearing a menu takes the action out without deleting it, and the
  // pointer in actions_ stays good across menu loads.
  auto* action = new QAction(this);
  action->setObjectName(QStringLiteral("command%1").arg(id));
  action->setData(id);
  if (CWinApp* app = AfxGetApp()) {
    std::string status, tip;
    SplitPrompt(app->LoadString(id), status, tip);
    action->setStatusTip(Text(status));
    action->setToolTip(Text(tip));
  }
  connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
  actions_[id] = action;
  return action;
}

void CFrameWnd::OnCommand(unsigned id) {
  // A command such as closing the program may destroy the frame while it runs; the guarded pointer
  // then skips the update.
  QPointer<CFrameWnd> alive(this);
  RouteCommand(this, id, nullptr);
  if (alive) OnIdleUpdateCmdUI();
}

void CFrameWnd::OnIdleUpdateCmdUI() {
  for (const auto& [id, action] : actions_) {
    CCmdUI ui(id);
    const bool handled = RouteCommand(this, id, &ui);
    // An unhandled id is disabled whatever its fresh CCmdUI says.
    action->setEnabled(handled && ui.m_bEnabled);
    if (ui.m_bCheckable && !action->isCheckable()) action->setCheckable(true);
    // Qt flips a checkable action by itself on a click, and this puts back what the handler
    // reports. setChecked does not emit triggered, so no command runs from here.
    if (action->isCheckable() && action->isChecked() != ui.m_bChecked) action->setChecked(ui.m_bChecked);
  }
  OnUpdateFrameTitle();
}

QMenu* CFrameWnd::PopupMenu(const std::string& title) {
  // The reference points into the map, so a new menu is stored by the assignment below. Menus are
  // kept by title and reused by later loads.
  QMenu*& menu = popups_[title];
  if (menu == nullptr) {
    menu = new QMenu(Text(title), this);
    connect(menu, &QMenu::aboutToShow, this, &CFrameWnd::OnIdleUpdateCmdUI);
  }
  return menu;
}

bool CFrameWnd::LoadMenuResource(unsigned id) {
  CWinApp* app = AfxGetApp();
  const MenuResource* resource = app ? app->FindMenuResource(id) : nullptr;
  if (resource == nullptr) return false;
  QMenuBar* bar = menuBar();
  // Reached only once the resource is found, so an unknown id leaves the present menu standing.
  bar->clear();
  auto commandItem = [this](const MenuItemResource& item) {
    QAction* action = CommandAction(item.id);
    action->setText(Text(item.text));
    return action;
  };
  for (const MenuItemResource& top : *resource) {
    // A top-level entry without items becomes a command directly on the bar.
    if (top.items.empty()) {
      bar->addAction(commandItem(top));
      continue;
    }
    QMenu* menu = PopupMenu(top.text);
    // A reused pop-up may still hold the items of an earlier load. Its separators belong to the
    // menu and are deleted; command actions belong to the frame and survive.
    menu->clear();
    for (const MenuItemResource& item : top.items) {
      if (item.id == ID_SEPARATOR)
        menu->addSeparator();
      else
        menu->addAction(commandItem(item));
    }
    bar->addMenu(menu);
  }
  menuId_ = id;
  ++menuLoads_;
  return true;
}

void CFrameWnd::LoadAccelTable(unsigned id) {
  // Deleting an action also removes it from the frame, so keys of the previous table stop working
  // even when no application supplies a new one.
  for (QAction* a : accelerators_) delete a;
  accelerators_.clear();
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return;
  for (const AcceleratorResource& entry : app->Accelerators(id)) {
    auto* action = new QAction(this);
    action->setObjectName(QStringLiteral("accelerator%1").arg(entry.id));
    action->setShortcut(entry.key);
    action->setShortcutContext(Qt::WindowShortcut);
    const unsigned command = entry.id;
    // A key runs its command only while the command is enabled, as its menu item would.
    connect(action, &QAction::triggered, this, [this, command] {
      // These actions are separate from those in actions_, so idle updates do not disable them;
      // the state is asked at the key press instead.
      CCmdUI ui(command);
      if (RouteCommand(this, command, &ui) && ui.m_bEnabled) OnCommand(command);
    });
    addAction(action);
    accelerators_.push_back(action);
  }
}

bool CFrameWnd::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
  if (id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR) {
    QWidget* bar = id == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(findChild<QToolBar*>())
                                         : static_cast<QWidget*>(findChild<QStatusBar*>());
    if (bar == nullptr) return false;
    // isHidden reflects the bar's own setting, whereas isVisible would also be false while the
    // frame itself is not shown.
    if (pCmdUI)
      pCmdUI->SetCheck(!bar->isHidden());
    else
      bar->setVisible(bar->isHidden());
    return true;
  }
  if (id == ID_NEXT_PANE || id == ID_PREV_PANE) {
    auto* splitter = m_pViewActive ? qobject_cast<QSplitter*>(m_pViewActive->parentWidget()) : nullptr;
    // Returning false with fewer than two panes lets the application be asked, and leaves the
    // command disabled if nobody takes it.
    if (splitter == nullptr || splitter->count() < 2) return false;
    if (pCmdUI == nullptr) ActivateNextPane(id == ID_PREV_PANE);
    return true;
  }
  return false;
}

void CFrameWnd::ActivateNextPane(bool previous) {
  auto* splitter = m_pViewActive ? qobject_cast<QSplitter*>(m_pViewActive->parentWidget()) : nullptr;
  if (splitter == nullptr) return;
  const int count = splitter->count();
  int index = splitter->indexOf(m_pViewActive);
  for (int step = 0; step < count; ++step) {
    // Adding count - 1 steps back without going negative: with three panes, previous from 0 gives
    // (0 + 2) % 3 = 2. After `count` steps the search is back at its start and the activation
    // stays put.
    index = (index + (previous ? count - 1 : 1)) % count;
    CView* view = ViewOf(splitter->widget(index));
    if (view && view != m_pViewActive && !view->isHidden()) {
      SetActiveView(view, true);
      return;
    }
  }
}

void CFrameWnd::OnFocusChanged(QWidget* now) {
  // A view that takes the keyboard becomes the active view, as one clicked would.
  CView* view = ViewOf(now);
  // `notify` is false because the focus is already where the user put it; true could move it to
  // another child of the view.
  if (view && view != m_pViewActive && view->GetParentFrame() == this) SetActiveView(view, false);
}

void CFrameWnd::closeEvent(QCloseEvent* event) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr || app->m_pMainWnd != this) {
    QMainWindow::closeEvent(event);
    return;
  }
  // The main window goes with the documents, once their changes are saved or given up.
  event->ignore();
  // A cancelled save question makes SaveAllModified false, and the window stays open because the
  // event was ignored.
  if (app->SaveAllModified()) app->OnMainWindowClosed();
}

void CFrameWnd::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* data = event->mimeData();
  if (!data->hasUrls()) return;
  // One address that is not a local file turns the whole drag down.
  for (const QUrl& url : data->urls())
    if (!url.isLocalFile()) return;
  event->acceptProposedAction();
}

void CFrameWnd::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
  event->acceptProposedAction();
  // Once the drop has ended, as the desktop's drop message would arrive: opening may ask questions.
  QTimer::singleShot(0, this, [paths] {
    // The paths were copied into the lambda because the drop event is gone by now. With the frame
    // as context, the call is dropped if the frame dies first.
    for (const std::string& path : paths)
      if (CWinApp* app = AfxGetApp()) app->OpenDocumentFile(path);
  });
}

}  // namespace quorel
