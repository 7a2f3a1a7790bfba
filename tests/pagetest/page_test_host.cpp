/*
 * Runs a web page inside a real view and lets tests act on it and read it back. Load blocks in a
 * nested event loop until the page finishes or a time limit ends the wait. After that, most reads
 * and writes run fixed scripts that fetch their inputs from one shared argument list, exposed to
 * the page as window.__pagetestArgs. Each new call overwrites that list, so a method fills it
 * immediately before its own Eval. Keys and clicks instead go through QTest to the view, which
 * passes keys to whatever element has the focus.
 */
#include "page_test_host.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QTest>
#include <QTimer>
#include <QWebFrame>

#include "resource_access.h"

#ifndef QUOREL_PAGETEST_ARTIFACTS
// Used when the build defines no folder; being relative, it resolves against the test's working
// directory.
#define QUOREL_PAGETEST_ARTIFACTS "pagetest-artifacts"
#endif

namespace quorel {
namespace pagetest {
namespace {

constexpr int kLoadTimeoutMs = 10000;
constexpr char kProgramPath[] = "/opt/quorel/Quorel";

// Element lookup and reads by id, with the id passed as data.
constexpr char kById[] = "document.getElementById(window.__pagetestArgs.list[0])";

// A script that yields no list arrives here as an empty one and gives a null rectangle, as does
// any length other than four.
QRectF RectFromList(const QVariantList& r) {
  return r.size() == 4 ? QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble())
                       : QRectF();
}

}  // namespace

void RecordingPage::javaScriptConsoleMessage(const QString& message, int line, const QString& source) {
  consoleMessages << QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(message);
}

bool RecordingPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request,
                                            NavigationType type) {
  // Load keeps this flag off while it waits, since its own request passes through here too and
  // would otherwise be refused.
  if (recordNavigations) {
    navigationRequests << request.url();
    return false;  // the page under test stays loaded
  }
  return QWebPage::acceptNavigationRequest(frame, request, type);
}

// The base implementation opens a modal message box, which would hold up the test until someone
// closed it. Alerts join the console messages, told apart by their prefix.
void RecordingPage::javaScriptAlert(QWebFrame*, const QString& msg) {
  consoleMessages << "alert: " + msg;
}

QString ArtifactsFolder() {
  QString dir = QStringLiteral(QUOREL_PAGETEST_ARTIFACTS);
  QDir().mkpath(dir);
  return dir;
}

PageTestHost::PageTestHost() : access_(std::make_unique<CResourceNetworkAccess>()) {
  view_ = std::make_unique<QWebView>();
  page_ = new RecordingPage(view_.get());
  page_->setNetworkAccessManager(access_.get());
  view_->setPage(page_);
  view_->resize(1024, 768);
  connect(access_.get(), &QNetworkAccessManager::finished, this, [this](QNetworkReply* reply) {
    if (reply->error() != QNetworkReply::NoError) failedRequests_ << reply->url().toString();
  });
  // Each new document starts with a cleared window object, so the argument object has to be added
  // again every time; added once, it would be gone after the next load. The page sees the same C++
  // object, so later set() calls need no further registration.
  connect(page_->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
          [this] { page_->mainFrame()->addToJavaScriptWindowObject("__pagetestArgs", &arguments_); });
  view_->show();
  view_->activateWindow();
  view_->setFocus();
  QApplication::setActiveWindow(view_.get());
}

PageTestHost::~PageTestHost() {
  // The page is a child of the view and goes with it. Left to the implicit order, arguments_ and
  // failedRequests_ would be destroyed before the view, while the page could still use the one and
  // a finishing reply could append to the other.
  view_.reset();
}

bool PageTestHost::LoadPage(int id) {
  return Load(PageResourceUrl(QString::fromLatin1(kProgramPath), id));
}

bool PageTestHost::Load(const QUrl& url) {
  page_->recordNavigations = false;
  page_->consoleMessages.clear();
  page_->navigationRequests.clear();
  failedRequests_.clear();
  QEventLoop loop;
  bool ok = false;
  // Connected before the load starts so that the signal cannot be missed. The loop is the context
  // object, and the lambda writes to locals, so the connection must not outlive this call.
  auto conn = connect(page_->mainFrame(), &QWebFrame::loadFinished, &loop, [&](bool finished) {
    ok = finished;
    loop.quit();
  });
  // On a timeout the loop ends with ok still false, so a page that hangs reads as a failed load.
  // The loop is the timer's context too, so a timer still pending on return does nothing.
  QTimer::singleShot(kLoadTimeoutMs, &loop, &QEventLoop::quit);
  page_->mainFrame()->load(url);
  loop.exec();
  disconnect(conn);
  // From here on, a submitted form or followed link is noted and refused. This is set after a
  // failed load as well.
  page_->recordNavigations = true;
  view_->setFocus();
  return ok;
}

void PageTestHost::Resize(const QSize& size) {
  view_->resize(size);
  Wait(10);
}

QWebFrame* PageTestHost::Frame() const {
  return page_->mainFrame();
}

QUrl PageTestHost::Url() const {
  return page_->mainFrame()->url();
}

QVariant PageTestHost::Eval(const QString& script) {
  return Frame()->evaluateJavaScript(script);
}

// Slot 0 holds the function name and the rest its arguments: Call("AddOption", {name, name,
// "regcoagname"}) stores four entries, and slice(1) passes the last three. They all arrive as
// strings, so "5" is not a number to the page.
QVariant PageTestHost::Call(const QString& function, const QStringList& args) {
  QVariantList list;
  list << function;
  for (const QString& a : args) list << a;
  arguments_.set(list);
  return Eval(
      QStringLiteral("(function(){ var a = window.__pagetestArgs.list; var f = window[a[0]];"
                     " return f.apply(window, a.slice(1)); })()"));
}

bool PageTestHost::HasFunction(const QString& function) {
  arguments_.set({function});
  return Eval("typeof window[window.__pagetestArgs.list[0]] === 'function'").toBool();
}

// Compares the attribute itself instead of building a selector, so ids need no escaping. The match
// is case-sensitive, the first in document order wins, and a null element means none was found.
QWebElement PageTestHost::Element(const QString& id) const {
  for (const QWebElement& e : Frame()->documentElement().findAll("[id]"))
    if (e.attribute("id") == id) return e;
  return {};
}

int PageTestHost::CountById(const QString& id) {
  int n = 0;
  for (const QWebElement& e : Frame()->documentElement().findAll("[id]"))
    if (e.attribute("id") == id) ++n;
  return n;
}

// In the fallback, properties other than value and selectedIndex are treated as booleans: "true"
// or "1" sets them, and other text clears them. Plain assignment raises no change event.
void PageTestHost::Write(const QString& id, const QString& property, const QString& value) {
  arguments_.set({id, property, value});
  Eval(QStringLiteral(
      "(function(){ var a = window.__pagetestArgs.list;"
      " if (typeof hostWriteProperty === 'function') return hostWriteProperty(a[0], a[1], a[2]);"
      " var el = document.getElementById(a[0]);"
      " if (a[1] === 'value') el.value = a[2];"
      " else if (a[1] === 'selectedIndex') el.selectedIndex = parseInt(a[2], 10);"
      " else el[a[1]] = (a[2] === 'true' || a[2] === '1'); })()"));
}

QString PageTestHost::Value(const QString& id) {
  arguments_.set({id});
  return Eval(QString(kById) + ".value").toString();
}

bool PageTestHost::Checked(const QString& id) {
  arguments_.set({id});
  return Eval(QString(kById) + ".checked").toBool();
}

bool PageTestHost::Disabled(const QString& id) {
  arguments_.set({id});
  return Eval(QString(kById) + ".disabled").toBool();
}

// The DOM gives -1 when nothing is selected. A missing element makes the script throw, and the
// empty result converts to 0, the same as the first option; check Exists first where that matters.
int PageTestHost::SelectedIndex(const QString& id) {
  arguments_.set({id});
  return Eval(QString(kById) + ".selectedIndex").toInt();
}

QStringList PageTestHost::OptionTexts(const QString& id) {
  arguments_.set({id});
  return Eval(
             QString("(function(){ var s = ") + kById +
             ", r = []; for (var i = 0; i < s.options.length; i++) r.push(s.options[i].text); return r; })()")
      .toStringList()
      .replaceInStrings(QChar(0xA0), " ");
}

// Values come back untouched, whereas OptionTexts turns non-breaking blanks into ordinary ones.
QStringList PageTestHost::OptionValues(const QString& id) {
  arguments_.set({id});
  return Eval(QString("(function(){ var s = ") + kById +
              ", r = []; for (var i = 0; i < s.options.length; i++) r.push(s.options[i].value); return r; "
              "})()")
      .toStringList();
}

QString PageTestHost::Text(const QString& id) {
  arguments_.set({id});
  return Eval(QString(kById) + ".textContent").toString().replace(QChar(0xA0), ' ');
}

// Climbs from the element, itself included, to the nearest table cell and returns the text of span
// n inside it, nested spans counted in document order. With a single span, n = 0 gives its text
// and n = 1 gives null, which the callers turn into an empty string.
static const char kCellSpan[] =
    "(function(n){ var el = document.getElementById(window.__pagetestArgs.list[0]);"
    " while (el && !/^(TD|TH)$/.test(el.tagName)) el = el.parentNode;"
    " if (!el) return null; var s = el.getElementsByTagName('span');"
    " return s.length > n ? s[n].textContent : null; })";

QString PageTestHost::Tip(const QString& id) {
  arguments_.set({id});
  return Eval(QString(kCellSpan) + "(0)").toString().replace(QChar(0xA0), ' ');
}

QString PageTestHost::SecondTip(const QString& id) {
  arguments_.set({id});
  return Eval(QString(kCellSpan) + "(1)").toString().replace(QChar(0xA0), ' ');
}

QString PageTestHost::UnitCaption(const QString& labelId) {
  return Tip(labelId);
}

QString PageTestHost::ClassName(const QString& id) {
  arguments_.set({id});
  return Eval(QString(kById) + ".className").toString();
}

// Compares whole names, so "file" does not match a class called "filelist".
bool PageTestHost::HasClass(const QString& id, const QString& name) {
  return ClassName(id).split(' ', Qt::SkipEmptyParts).contains(name);
}

QString PageTestHost::ComputedStyle(const QString& id, const QString& property) {
  return Element(id).styleProperty(property, QWebElement::ComputedStyle);
}

// Display is not inherited, so each ancestor has to be checked for "none". Visibility is
// inherited, so the element's own computed value already reflects its ancestors.
bool PageTestHost::IsShown(const QString& id) {
  arguments_.set({id});
  return Eval(QString("(function(){ var el = ") + kById +
              "; if (!el) return false;"
              " for (var e = el; e && e.nodeType === 1; e = e.parentNode) {"
              "   var cs = window.getComputedStyle(e, null);"
              "   if (cs.display === 'none') return false; }"
              " return window.getComputedStyle(el, null).visibility !== 'hidden'; })()")
      .toBool();
}

QString PageTestHost::FocusedId() {
  return Eval("document.activeElement ? document.activeElement.id : ''").toString();
}

void PageTestHost::Focus(const QString& id) {
  arguments_.set({id});
  Eval(QString(kById) + ".focus()");
}

void PageTestHost::Blur(const QString& id) {
  arguments_.set({id});
  Eval(QString(kById) + ".blur()");
}

void PageTestHost::Type(const QString& id, const QString& text) {
  Focus(id);
  QTest::keyClicks(view_.get(), text);
}

// Selecting by script and deleting with a real key lets the page see the removal as user input. An
// empty text just leaves the field cleared.
void PageTestHost::ClearAndType(const QString& id, const QString& text) {
  Focus(id);
  arguments_.set({id});
  Eval(QString(kById) + ".select()");
  QTest::keyClick(view_.get(), Qt::Key_Delete);
  QTest::keyClicks(view_.get(), text);
}

void PageTestHost::PressEnter(const QString& id) {
  Focus(id);
  QTest::keyClick(view_.get(), Qt::Key_Return);
}

void PageTestHost::PressKey(int key) {
  QTest::keyClick(view_.get(), static_cast<Qt::Key>(key));
}

void PageTestHost::Click(const QString& id) {
  ClickElement(Element(id));
}

// Gives view coordinates, valid only until the next scroll or layout change. A box at left 100,
// top 40, 51 wide and 20 high gives (125, 50), fractions being cut off.
QPoint PageTestHost::ViewportCentre(QWebElement element) {
  // The rectangle from the page itself: it is laid out anew, and rows have one too.
  const QVariantList r = element
                             .evaluateJavaScript(
                                 "if (this.scrollIntoViewIfNeeded) this.scrollIntoViewIfNeeded(true);"
                                 " var r = this.getBoundingClientRect(); [r.left, r.top, r.width, r.height]")
                             .toList();
  if (r.size() != 4) return {};
  return QPoint(int(r[0].toDouble() + r[2].toDouble() / 2), int(r[1].toDouble() + r[3].toDouble() / 2));
}

// Adding the scroll offset makes the result independent of scrolling: a top of 40 in a page
// scrolled down by 600 gives 640.
QRectF PageTestHost::PageRect(const QString& id) {
  arguments_.set({id});
  return RectFromList(Eval(QString("(function(){ var r = ") + kById +
                           ".getBoundingClientRect();"
                           " return [r.left + window.pageXOffset, r.top + window.pageYOffset, r.width,"
                           " r.height]; })()")
                          .toList());
}

void PageTestHost::ClickElement(QWebElement element) {
  ClickAt(ViewportCentre(element));
}

void PageTestHost::ClickAt(const QPoint& point) {
  QTest::mouseClick(view_.get(), Qt::LeftButton, {}, point);
}

// The index travels as a number, not text. Setting selectedIndex by script raises no event, so
// change is dispatched by hand, bubbling so that handlers on ancestors see it.
void PageTestHost::SelectIndex(const QString& id, int index) {
  arguments_.set({id, index});
  Eval(QString("(function(){ var el = ") + kById +
       "; el.selectedIndex = window.__pagetestArgs.list[1];"
       " var e = document.createEvent('HTMLEvents'); e.initEvent('change', true, false); el.dispatchEvent(e);"
       " })()");
}

void PageTestHost::FireEvent(const QString& id, const QString& type) {
  arguments_.set({id, type});
  Eval(QString("(function(){ var el = ") + kById +
       "; var e = document.createEvent('HTMLEvents');"
       " e.initEvent(window.__pagetestArgs.list[1], true, true); el.dispatchEvent(e); })()");
}

// Events are processed at least once, even for 0 ms, and the wait can overrun when a handler takes
// long.
void PageTestHost::Wait(int ms) {
  QElapsedTimer t;
  t.start();
  do {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  } while (t.elapsed() < ms);
}

QString PageTestHost::SaveScreenshot(const QString& name) {
  // The whole page: the view grows to the page's height for the picture.
  const QSize size = view_->size();
  const int height = Eval("document.documentElement.scrollHeight").toInt();
  // Only ever grows: a page 1500 high in a 1024 by 768 view is pictured at 1024 by 1500, while a
  // shorter page keeps the view's size. The wait that follows lets the new layout be painted
  // before the grab.
  if (height > size.height()) view_->resize(size.width(), height);
  Wait(20);
  QString path = ArtifactsFolder() + "/" + name + ".png";
  view_->grab().save(path);
  // Restores the size so that later clicks and measurements see the layout the test had set.
  view_->resize(size);
  Wait(5);
  return path;
}

}  // namespace pagetest
}  // namespace quorel
