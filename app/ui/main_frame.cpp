/*
 * Builds the tool bar and status bar, switches views for two commands and keeps the lock key
 * indicators current. OnCreate makes the bars, then installs the frame as an event filter on the
 * whole application; from then on key and activation events lead to UpdateLockIndicators, which
 * reads the key states and updates the labels. OnCmdMsg takes both state queries and commands, and
 * passes other ids to the base class.
 */
#include "main_frame.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

#include "app_icons.h"
#include "control_view.h"
#include "frame_resources.h"
#include "lock_keys.h"
#include "quorel_view.h"
#include "start_page_view.h"
#include "string_table.h"

namespace quorel {
namespace {

// Paired by index with kIndicatorKeys and indicators_: slot 1 is Num Lock in all three. A new key
// needs a place in each, and a higher bound in both loops.
constexpr unsigned kIndicators[] = {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
constexpr LockKey kIndicatorKeys[] = {LockKey::Caps, LockKey::Num, LockKey::Scroll};

// Compares the class itself, so a view of a derived class does not match, as it would with
// qobject_cast. No view gives false.
bool IsExactly(const CView* view, const QMetaObject& cls) {
  return view != nullptr && view->metaObject() == &cls;
}

}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : CSDIFrameWnd(parent) {
  setObjectName(QStringLiteral("mainFrame"));
}

CMainFrame::~CMainFrame() {
  // Undoes the install in OnCreate before the base classes are torn down; if none was made, this
  // does nothing.
  qApp->removeEventFilter(this);
}

int CMainFrame::OnCreate(CCreateContext* context) {
  if (CSDIFrameWnd::OnCreate(context) == -1) return -1;

  m_wndToolBar = new QToolBar(QStringLiteral("Standard"), this);
  m_wndToolBar->setObjectName(QStringLiteral("toolBar"));
  m_wndToolBar->setMovable(true);
  m_wndToolBar->setFloatable(true);
  m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
  m_wndToolBar->setIconSize(QSize(16, 15));
  m_wndToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (unsigned id : FrameToolBarButtons()) {
    if (id == ID_SEPARATOR) {
      m_wndToolBar->addSeparator();
      continue;
    }
    QAction* action = CommandAction(id);
    action->setIcon(ToolBarIcon(id));
    m_wndToolBar->addAction(action);
  }
  addToolBar(Qt::TopToolBarArea, m_wndToolBar);

  m_wndStatusBar = new QStatusBar(this);
  m_wndStatusBar->setObjectName(QStringLiteral("statusBar"));
  auto* idle = new QLabel(QString::fromUtf8(BuiltInString(IDS_IDLE_MESSAGE)), m_wndStatusBar);
  idle->setObjectName(QStringLiteral("idleMessage"));
  m_wndStatusBar->addWidget(idle, 1);
  for (int i = 0; i < 3; ++i) {
    const QString text = QString::fromUtf8(BuiltInString(kIndicators[i]));
    indicators_[i] = new QLabel(m_wndStatusBar);
    indicators_[i]->setObjectName(QStringLiteral("indicator%1").arg(kIndicators[i]));
    indicators_[i]->setAlignment(Qt::AlignCenter);
    indicators_[i]->setFrameShape(QFrame::StyledPanel);
    indicators_[i]->setFrameShadow(QFrame::Sunken);
    // Reserves room for the text while the label is blank, so the bar does not shift as keys
    // toggle: a text 30 pixels wide gives 42.
    indicators_[i]->setMinimumWidth(indicators_[i]->fontMetrics().horizontalAdvance(text) + 12);
    // Kept apart from the label's own text, which is emptied while the key is off.
    indicators_[i]->setProperty("indicatorText", text);
    m_wndStatusBar->addPermanentWidget(indicators_[i]);
  }
  setStatusBar(m_wndStatusBar);
  UpdateLockIndicators();
  // The lock keys change with key presses, also those of other windows the program is told of.
  qApp->installEventFilter(this);
  return 0;
}

bool CMainFrame::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
  // With a pCmdUI the call only updates the command's state; without one it runs the command. True
  // is returned either way.
  switch (id) {
    case ID_CONTROL_PANEL: pCmdUI ? OnUpdateControlPanel(pCmdUI) : OnControlPanel(); return true;
    case ID_START_PAGE: pCmdUI ? OnUpdateStartPage(pCmdUI) : OnStartPage(); return true;
    default: return CSDIFrameWnd::OnCmdMsg(id, pCmdUI);
  }
}

void CMainFrame::OnControlPanel() {
  SwitchView(&CControlView::staticMetaObject);
}

void CMainFrame::OnUpdateControlPanel(CCmdUI* pCmdUI) {
  CView* view = GetActiveView();
  pCmdUI->SetCheck(IsExactly(view, CControlView::staticMetaObject) ||
                   IsExactly(view, CQuorelView::staticMetaObject));
}

void CMainFrame::OnStartPage() {
  SwitchView(&CStartPageView::staticMetaObject);
}

void CMainFrame::OnUpdateStartPage(CCmdUI* pCmdUI) {
  pCmdUI->SetCheck(IsExactly(GetActiveView(), CStartPageView::staticMetaObject));
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    // Activation catches a lock key toggled while another program had the keyboard. No case
    // consumes the event; the base class decides.
    case QEvent::WindowActivate: UpdateLockIndicators(); break;
    default: break;
  }
  return CSDIFrameWnd::eventFilter(watched, event);
}

void CMainFrame::UpdateLockIndicators() {
  for (int i = 0; i < 3; ++i) {
    if (!indicators_[i]) continue;
    // An indicator shows its text while its key is locked, and stays blank otherwise.
    const QString text =
        IsLockKeyOn(kIndicatorKeys[i]) ? indicators_[i]->property("indicatorText").toString() : QString();
    // One key press can pass the filter several times on its way up the parents, so an unchanged
    // label is left alone.
    if (indicators_[i]->text() != text) indicators_[i]->setText(text);
  }
}

}  // namespace quorel
