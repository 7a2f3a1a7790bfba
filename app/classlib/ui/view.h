// Views of the class library: a window that shows a document.
#pragma once

#include <cstdint>

#include "cmd_target.h"
#include "document.h"
#include "wnd.h"

namespace quorel {

class CFrameWnd;

// A view follows its document's changes (UpdateAllViews reaches OnUpdate) and takes part in the
// routing of commands while it is the frame's active view.
class CView : public CWnd, public CCmdTarget, public IDocObserver {
  Q_OBJECT
 public:
  explicit CView(QWidget* parent = nullptr);

  CDocument* GetDocument() const { return m_pDocument; }
  void SetDocument(CDocument* document) { m_pDocument = document; }
  // The frame the view lives in, or null.
  CFrameWnd* GetParentFrame() const;

  // Sent each time a document is created or opened, before the view shows it; the base updates
  // the view as for any change.
  virtual void OnInitialUpdate();

  // The document changed (pSender: the view that changed it, or null); the base repaints.
  virtual void OnUpdate(CView* pSender, intptr_t lHint, CObject* pHint);

  // The view became (`activate`) or stopped being the frame's active view.
  virtual void OnActivateView(bool activate, CView* pActivateView, CView* pDeactiveView);

  void OnDocumentUpdate(IDocObserver* pSender, intptr_t lHint, CObject* pHint) override;

 protected:
  CDocument* m_pDocument = nullptr;
};

}  // namespace quorel
