// The HTML page view: a view that fills itself with the program's browser, loads page resources
// by number, tracks the page shown, and connects each derived view's event map to the page.
//
// This layer is the only code of the program that knows the browser engine. Page events reach
// the handlers synchronously: a handler runs inside the page's event, after the page's own
// listeners, and its result decides the browser's default action. While a handler runs (a modal
// box included) or the program writes into the page, further events of the view are dropped.
// Only the program's own "res:" pages can send events at all; remote schemes are refused.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "dhtml_event_map.h"
#include "html_element.h"
#include "view.h"

namespace quorel {

class CDHTMLView : public CView {
  Q_OBJECT
 public:
  explicit CDHTMLView(QWidget* parent = nullptr);
  ~CDHTMLView() override;

  // Creates the browser on the first call, then shows GetInitialUrl (each new or opened project
  // blanks the page first).
  void OnInitialUpdate() override;

  // Navigates to page resource `pageId` of the program and records it as the requested page;
  // false when the program's own path cannot be had.
  virtual bool LoadFromResource(int pageId);
  // The same with a resource name; records no id.
  virtual bool LoadFromResource(const QString& resourceName);
  virtual QString GetInitialUrl() const;
  // Starts a navigation to a URL or an absolute file path; it goes on asynchronously.
  void Navigate(const QString& url);

  // The three steps of a top-level navigation. Overrides call the base first: before-navigate
  // disconnects the page events and drops the document; navigate-complete takes the new document
  // and connects its document-level events; document-complete connects the element sinks and
  // sets the page id to the requested one. A failed or aborted load never completes.
  virtual void OnBeforeNavigate(const QString& url);
  virtual void OnNavigateComplete(const QString& url);
  virtual void OnDocumentComplete(const QString& url);

  // The view's event map, ended by a DHTMLEVENTMAPENTRY_END entry; the base has none.
  virtual const DHtmlEventMapEntry* GetDHtmlEventMap() const;
  // S_OK with the current document, E_NOINTERFACE when there is none.
  HRESULT GetDHtmlDocument(CHtmlDocument* document) const;

  HRESULT ConnectDHtmlElementEvents();
  void DisconnectDHtmlEvents();
  void DisconnectDHtmlElementEvents();

  // The elements whose id or name equals `id` ignoring letter case, in document order; S_OK when
  // at least one matches (isCollection tells several), E_FAIL without a document or a match.
  HRESULT GetElement(const QString& id, CHtmlElementCollection* elements, bool* isCollection = nullptr) const;
  // The one element with that id or name; null when none or several match.
  CHtmlElement GetElementInterface(const QString& id) const;
  // A property of the one element `id` (invalid when there is no such element).
  QVariant GetElementProperty(const QString& id, const QString& property) const;
  // Ignored when there is no such element.
  void SetElementProperty(const QString& id, const QString& property, const QVariant& value);
  // The page event being handled; null outside a handler.
  CHtmlEvent* GetEvent() const;

  int GetPageId() const { return m_nPageId; }
  int GetRequestedPageId() const { return m_nRequestedPageId; }
  QString GetCurrentUrl() const;
  // The browser widget (child of the view), null before the first initial update.
  QWidget* GetBrowserWindow() const;
  // The page scripts' console messages since the view was created (errors included).
  QStringList GetConsoleMessages() const;

  // While one exists, page events of the view are dropped.
  class EventHold {
   public:
    explicit EventHold(CDHTMLView* view);
    ~EventHold();
    EventHold(const EventHold&) = delete;
    EventHold& operator=(const EventHold&) = delete;

   private:
    std::shared_ptr<int> counter_;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

  int m_nPageId = -1;           // the page shown: -1 before any, 0 the report, else its resource id
  int m_nRequestedPageId = -1;  // the id of the last successful LoadFromResource(int)

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace quorel
