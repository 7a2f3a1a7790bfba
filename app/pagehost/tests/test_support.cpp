/*
 * Tests drive a view through its real browser widget: script is evaluated in the main frame, mouse
 * input goes to the middle of an element, and waits run the event loop until a load is done. The
 * helpers that reach into the page need the browser to exist, so ShowView comes first.
 */
#include "test_support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include "page_host_internal.h"

namespace quorel::test {

void ShowView(CDHTMLView& view) {
  view.resize(800, 600);
  view.show();
  view.OnInitialUpdate();
  if (!QTest::qWaitForWindowExposed(&view)) qWarning("the view was never exposed");
}

bool LoadPage(CDHTMLView& view, int pageId) {
  if (!view.LoadFromResource(pageId)) return false;
  return QTest::qWaitFor([&] { return view.GetPageId() == pageId && !view.GetCurrentUrl().isEmpty(); }, 5000);
}

bool WaitForUrl(CDHTMLView& view, const QString& url) {
  QWebFrame* frame = MainFrame(view);
  bool finished = false, ok = false;
  auto connection = QObject::connect(frame, &QWebFrame::loadFinished, [&](bool success) {
    // Other loads may finish on the same frame meanwhile, so only the awaited address counts.
    if (frame->url().toString() == url) finished = true, ok = success;
  });
  const bool waited = QTest::qWaitFor([&] { return finished; }, 5000);
  // The slot refers to local variables, so it must be disconnected before either return, also
  // after a timeout.
  QObject::disconnect(connection);
  if (!waited) return false;
  QTest::qWait(10);  // let the view's own handler of the same signal run first
  return ok;
}

QWebFrame* MainFrame(CDHTMLView& view) {
  auto* browser = qobject_cast<QWebView*>(view.GetBrowserWindow());
  return browser ? browser->page()->mainFrame() : nullptr;
}

QVariant Eval(CDHTMLView& view, const QString& script) {
  return MainFrame(view)->evaluateJavaScript(script);
}

CHtmlElement FindElement(CDHTMLView& view, const QString& selector) {
  return PageHostAccess::Wrap(MainFrame(view)->findFirstElement(selector));
}

QPoint Centre(CDHTMLView& view, const QString& id) {
  // The element's position in the frame is used unchanged as a position in the widget, which holds
  // while the page is not scrolled.
  return MainFrame(view)->findFirstElement('#' + id).geometry().center();
}

void Click(CDHTMLView& view, const QString& id) {
  QTest::mouseClick(view.GetBrowserWindow(), Qt::LeftButton, Qt::NoModifier, Centre(view, id));
}

void MoveTo(CDHTMLView& view, const QString& id) {
  QWidget* browser = view.GetBrowserWindow();
  const QPoint at = Centre(view, id);
  QMouseEvent move(QEvent::MouseMove, at, browser->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // sendEvent delivers at once, so the page has handled the move when this returns.
  QApplication::sendEvent(browser, &move);
}

ScriptedMessageBoxes::ScriptedMessageBoxes() : previous_(SetMessageBoxes(this)) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
  // Putting the earlier boxes back means that nested instances must end in reverse order.
  SetMessageBoxes(previous_);
}

int ScriptedMessageBoxes::ShowMessageBox(QWidget*, const std::string& text, const std::string&, uint32_t) {
  texts.push_back(text);
  // The text is stored first, so the hook can count the box now open through texts.size().
  if (during) during();
  return answer;
}

}  // namespace quorel::test
