// A small browser host for tests: loads the program's pages from the compiled-in resources through
// the same "res:" scheme the program's page views use, and drives them the way a user does (typing,
// focus changes, clicks) or the way the program does (property writes, script calls with text
// arguments), then reads values and texts back.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWebElement>
#include <QWebPage>
#include <QWebView>
#include <memory>

namespace quorel {

class CResourceNetworkAccess;

namespace pagetest {

// Hands script arguments to the page as data: the page reads them from this object, so no
// argument text ever becomes script source.
class ScriptArguments : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList list READ list)
 public:
  QVariantList list() const { return list_; }
  void set(const QVariantList& list) { list_ = list; }

 private:
  QVariantList list_;
};

class RecordingPage : public QWebPage {
  Q_OBJECT
 public:
  using QWebPage::QWebPage;
  QStringList consoleMessages;
  QList<QUrl> navigationRequests;  // every request after the page's own load

  bool recordNavigations = false;

 protected:
  void javaScriptConsoleMessage(const QString& message, int line, const QString& source) override;
  bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request,
                               NavigationType type) override;
  void javaScriptAlert(QWebFrame* frame, const QString& msg) override;
};

class PageTestHost : public QObject {
  Q_OBJECT
 public:
  PageTestHost();
  ~PageTestHost() override;

  // Loads page `id` ("res://<program>/<id>") and waits for it; false when it failed to load.
  bool LoadPage(int id);
  bool Load(const QUrl& url);

  QWebView& View() { return *view_; }
  // The view's size, as the program's page pane gives it (1024 by 768 until set).
  void Resize(const QSize& size);
  QWebFrame* Frame() const;
  QUrl Url() const;

  // Script errors reported by the page, and resources that could not be fetched.
  QStringList ConsoleMessages() const { return page_->consoleMessages; }
  QStringList FailedRequests() const { return failedRequests_; }
  // Navigations the page asked for after it had loaded (a submitted form, a followed link).
  int NavigationRequestCount() const { return page_->navigationRequests.size(); }

  // Trusted test script only; never built from the texts under test.
  QVariant Eval(const QString& script);
  // Calls a page function with its arguments passed as data.
  QVariant Call(const QString& function, const QStringList& args = {});
  // Whether the page defines a global function of that name.
  bool HasFunction(const QString& function);

  QWebElement Element(const QString& id) const;
  bool Exists(const QString& id) const { return !Element(id).isNull(); }
  int CountById(const QString& id);

  // The program's write of a property (value, checked, indeterminate, selectedIndex), through the
  // form script's contract function, or a plain assignment on pages without it.
  void Write(const QString& id, const QString& property, const QString& value);
  void WriteValue(const QString& id, const QString& value) { Write(id, "value", value); }

  QString Value(const QString& id);
  bool Checked(const QString& id);
  bool Disabled(const QString& id);
  int SelectedIndex(const QString& id);
  QStringList OptionTexts(const QString& id);
  QStringList OptionValues(const QString& id);
  QString Text(const QString& id);              // textContent, non-breaking blanks as blanks
  QString Tip(const QString& id);               // the field's tip span (first span of its cell)
  QString SecondTip(const QString& id);         // the recommended-value span (second span of its cell)
  QString UnitCaption(const QString& labelId);  // first span of the label's cell
  QString ClassName(const QString& id);
  bool HasClass(const QString& id, const QString& name);
  QString ComputedStyle(const QString& id, const QString& property);
  bool IsShown(const QString& id);  // rendered: not hidden by display or visibility up the tree
  QString FocusedId();

  // User actions. Typing sends real key events to the view, so the page sees key, input and
  // keyup events; Focus and Blur move the focus by script, as a tab or a click elsewhere does.
  void Focus(const QString& id);
  void Blur(const QString& id);
  void Type(const QString& id, const QString& text);
  void ClearAndType(const QString& id, const QString& text);
  void PressEnter(const QString& id);
  void PressKey(int key);
  // A real mouse click at the centre of the element, scrolled into view first; or at a point of the
  // view.
  void Click(const QString& id);
  void ClickElement(QWebElement element);
  void ClickAt(const QPoint& point);
  // Where the element's centre is in the view, after scrolling it into view.
  QPoint ViewportCentre(QWebElement element);
  // The element's box in page coordinates, as laid out now.
  QRectF PageRect(const QString& id);
  // Picks an option as the user does: selection, then the change event.
  void SelectIndex(const QString& id, int index);
  void FireEvent(const QString& id, const QString& type);

  // Lets timers and queued work of the page run.
  void Wait(int ms);

  // Saves a screenshot of the view under the test artifacts folder; returns the file path.
  QString SaveScreenshot(const QString& name);

 private:
  std::unique_ptr<CResourceNetworkAccess> access_;
  std::unique_ptr<QWebView> view_;
  RecordingPage* page_ = nullptr;
  ScriptArguments arguments_;
  QStringList failedRequests_;
};

// The folder screenshots are written to (created on demand).
QString ArtifactsFolder();

}  // namespace pagetest
}  // namespace quorel
