// Inside the page host: the browser page, the bridge the program's own pages call, and the fixed
// scripts through which the program reads and writes the page. Only the page host's sources
// include this header (and its tests).
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <functional>
#include <memory>

#include "html_element.h"

namespace quorel {

// The name of the bridge object in the window of the program's own pages.
constexpr const char kBridgeName[] = "quorelHost";

// The bits a bridge call answers to the page's listener.
enum BridgeAnswer : int {
  kBridgeHandled = 1,
  kBridgeCancelDefault = 2,
  kBridgeStopPropagation = 4,
};

struct PageHostAccess {
  static CHtmlElement Wrap(const QWebElement& element);
  static QWebElement Unwrap(const CHtmlElement& element);
  static CHtmlDocument WrapDocument(QWebFrame* frame, std::weak_ptr<void> token);
  static QWebFrame* Frame(const CHtmlDocument& document);  // null when stale
};

// The browser page of one view.
class CHostPage : public QWebPage {
  Q_OBJECT
 public:
  explicit CHostPage(QObject* parent);

  // Called for a top-level navigation that will load a new document.
  std::function<void(const QUrl&)> onBeforeNavigate;

  // Counts the reasons to drop page events (shared with the view's event holds).
  std::shared_ptr<int> holdCounter = std::make_shared<int>(0);
  QStringList consoleMessages;

 protected:
  bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request,
                               NavigationType type) override;
  void javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceId) override;
};

// Holds off page events of the page an element or frame belongs to.
class PageEventHold {
 public:
  explicit PageEventHold(QWebFrame* frame);
  ~PageEventHold();
  PageEventHold(const PageEventHold&) = delete;
  PageEventHold& operator=(const PageEventHold&) = delete;

 private:
  std::shared_ptr<int> counter_;
};

// Where the bridge delivers the page's events.
class IPageEventSink {
 public:
  virtual ~IPageEventSink() = default;
  virtual int DocumentEvent(const QString& type, const QWebElement& target) = 0;
  virtual int ElementEvent(int generation, const QWebElement& sink, const QString& type,
                           const QWebElement& target) = 0;
  virtual int SinkGeneration() const = 0;
};

// The object the program's own pages see as window.quorelHost; it only carries events.
class CPageBridge : public QObject {
  Q_OBJECT
  Q_PROPERTY(int sinkGeneration READ sinkGeneration)
 public:
  CPageBridge(IPageEventSink* sink, QObject* parent) : QObject(parent), sink_(sink) {}
  int sinkGeneration() const { return sink_->SinkGeneration(); }

 public slots:
  int documentEvent(const QString& type, const QWebElement& target) {
    return sink_->DocumentEvent(type, target);
  }
  int elementEvent(int generation, const QWebElement& sink, const QString& type, const QWebElement& target) {
    return sink_->ElementEvent(generation, sink, type, target);
  }

 private:
  IPageEventSink* sink_;
};

// Installs the document-level listeners of a page that has the bridge.
void InstallDocumentListeners(QWebFrame* frame);
// Installs an element sink's listeners; false when the page has no bridge.
bool InstallElementListeners(QWebElement element);

// Calls a global function of the page with text arguments passed as data.
struct ScriptCallResult {
  enum Status { kOk, kNoScript, kUnknownName, kException } status = kNoScript;
  QVariant value;
};
ScriptCallResult CallPageFunction(QWebFrame* frame, const QString& name, const QStringList& arguments);

// Whether a property name may be read as this.<name>.
bool IsScriptIdentifier(const QString& name);

}  // namespace quorel
