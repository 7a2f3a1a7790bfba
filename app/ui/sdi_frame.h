// The multi-view single-document framework: templates that know where their view goes (alone, or
// in which splitter group, row and column), an application that finds a template by its view's
// class, and a frame that creates every view once and switches between them.
//
// The views of one group share a splitter; a view alone fills the frame. Only one side is shown at
// a time: switching hides the current side and shows the target's, with the target template's
// menu and title. All views live from the frame's creation to its destruction.
#pragma once

#include <QSplitter>
#include <map>

#include "doc_manager.h"
#include "frame_wnd.h"
#include "winapp.h"

class QStackedWidget;

namespace quorel {

// The splitter group of a view that stands alone in the frame.
constexpr int kNoSplitterGroup = -1;
// The widest the first pane of a splitter can be dragged, and its width at creation.
constexpr int kFirstPaneMaxWidth = 220;
// The gap between the panes.
constexpr int kSplitterGapWidth = 7;

class CSDIDocTemplate : public CSingleDocTemplate {
 public:
  CSDIDocTemplate(unsigned resourceId, DocumentFactory documentFactory, FrameFactory frameFactory,
                  const QMetaObject* viewClass, ViewFactory viewFactory, int group, int row, int column);

  const int m_nGroup;
  const int m_nRow;
  const int m_nCol;
  // The view the frame made for this template; null until the frame's client exists. Not owned.
  QPointer<CView> m_pView;
};

class CSDIWinApp : public CWinApp {
 public:
  using CWinApp::CWinApp;

  // The first template, in registration order, whose view is of `viewClass` or derived from it.
  CSDIDocTemplate* GetTemplateByViewClass(const QMetaObject* viewClass) const;
  std::vector<CSDIDocTemplate*> SdiTemplates() const;
};

// The splitter of a group: the first pane is at most kFirstPaneMaxWidth wide, however the bar is
// dragged; it can be made narrower.
class CMySplitter : public QSplitter {
  Q_OBJECT
 public:
  explicit CMySplitter(QWidget* parent = nullptr);

  // Puts `view` into column `column` (0 the left pane).
  void AddPane(QWidget* view, int column);
};

struct CSplitInfo {
  int m_nRows = 0;
  int m_nCols = 0;
  CMySplitter* m_wndSplitter = nullptr;  // a child of the frame
};

class CSDIFrameWnd : public CFrameWnd {
  Q_OBJECT
 public:
  explicit CSDIFrameWnd(QWidget* parent = nullptr);
  ~CSDIFrameWnd() override;

  // Shows the view of that class (with its group) and makes it the active view; nothing when it
  // is already the active one; inside a group only the activation moves.
  void SwitchView(const QMetaObject* viewClass);
  // The template's menu (the frame's own when it has none), help id and window title.
  void ApplyTemplateResources(CSDIDocTemplate* docTemplate);

  // The side shown: the view standing alone, or the group's splitter.
  QWidget* ShownSide() const;
  const std::map<int, CSplitInfo>& SplitInfo() const { return m_splitInfo; }

 protected:
  // Creates every template's view; the workspace first when the command line opens a file, else
  // the first template's view.
  bool OnCreateClient(CCreateContext* context) override;

 private:
  CSDIDocTemplate* TemplateOfView(CView* view) const;

  std::map<int, CSplitInfo> m_splitInfo;
  QStackedWidget* sides_ = nullptr;
};

}  // namespace quorel
