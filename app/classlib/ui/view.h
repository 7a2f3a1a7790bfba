// Views of the class library: a window that shows a document.
#pragma once

#include <cstdint>

#include "wnd.h"

namespace quorel {

class CDocument;  // the GUI-free half of the class library supplies both
class CObject;

class CView : public CWnd {
  Q_OBJECT
 public:
  explicit CView(QWidget* parent = nullptr);

  CDocument* GetDocument() const { return m_pDocument; }
  void SetDocument(CDocument* document) { m_pDocument = document; }

  // Sent each time a document is created or opened, before the view shows it; the base updates
  // the view as for any change.
  virtual void OnInitialUpdate();

  // The document changed (pSender: the view that changed it, or null); the base repaints.
  virtual void OnUpdate(CView* pSender, intptr_t lHint, CObject* pHint);

 protected:
  CDocument* m_pDocument = nullptr;
};

}  // namespace quorel
