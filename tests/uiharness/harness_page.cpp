// The harness commands on the page shown: which page, its elements, real mouse input on them.
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include "harness.h"
#include "harness_util.h"
#include "main_frame.h"
#include "quorel_app.h"
#include "quorel_view.h"
#include "start_page_view.h"

namespace quorel::uiharness {
namespace {

// A text as a script literal, so that the harness's own script never changes meaning with it.
QString ScriptLiteral(const QString& text) {
  // The text is wrapped in an array because a JSON document needs an array or an object at its
  // top. Cutting off the two brackets leaves the quoted string: ["a\"b"] becomes "a\"b".
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
  // JSON allows these two separators unescaped in a string, but older script engines take them as
  // line ends, which would break the literal.
  return literal.replace(QChar(0x2028), QLatin1String("\\u2028"))
      .replace(QChar(0x2029), QLatin1String("\\u2029"));
}

// Guards the names that are put into a selector or a script, so that a name cannot bring in other
// syntax such as a bracket, a quote or a blank.
bool IsIdentifier(const QString& name) {
  if (name.isEmpty() || name[0].isDigit()) return false;
  for (QChar c : name)
    if (!(c.isLetterOrNumber() || c == '_' || c == '-')) return false;
  return true;
}

// The point of the browser's window at the element's centre, once the element is in view.
QPoint ElementCentre(QWebFrame* frame, QWebElement element) {
  // Scrolling comes first because it changes the position subtracted below. Geometry counts from
  // the top of the page: a centre at y 900 with the page scrolled by 600 lies at y 300 in the
  // window.
  element.evaluateJavaScript(QStringLiteral("this.scrollIntoView(false)"));
  return element.geometry().center() - frame->scrollPosition();
}

void MoveMouse(QWidget* browser, const QPoint& at) {
  QMouseEvent move(QEvent::MouseMove, at, browser->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // Sent and not posted, so the browser has handled the move by the time this returns.
  QApplication::sendEvent(browser, &move);
}

}  // namespace

CDHTMLView* UiHarness::ShownPageView() const {
  CMainFrame* frame = Frame();
  if (!frame) return nullptr;
  // The start page comes first; the view of the CQuorelView template is returned when the side
  // shown is not a start page.
  if (auto* start = qobject_cast<CStartPageView*>(frame->ShownSide())) return start;
  CSDIDocTemplate* pages = app_->GetTemplateByViewClass(&CQuorelView::staticMetaObject);
  return pages ? qobject_cast<CDHTMLView*>(pages->m_pView.data()) : nullptr;
}

QWebFrame* UiHarness::PageFrame() const {
  CDHTMLView* view = ShownPageView();
  auto* browser = view ? qobject_cast<QWebView*>(view->GetBrowserWindow()) : nullptr;
  return browser ? browser->page()->mainFrame() : nullptr;
}

// Takes "#id", ".class", ".class[n]" and "css:" followed by any selector. Another form, a selector
// under two characters or a missing page gives an empty list and no error, so the callers that
// wait simply try again.
std::vector<QWebElement> UiHarness::Elements(const std::string& selector) const {
  std::vector<QWebElement> found;
  QWebFrame* frame = PageFrame();
  if (!frame || selector.size() < 2) return found;
  const QString text = QString::fromStdString(selector);
  if (selector[0] == '#') {
    // As the program looks an element up: by id or name, letter case ignored.
    const QString id = text.mid(1);
    // All candidates are fetched and compared here, since a "#" selector would not look at the
    // name attribute.
    for (const QWebElement& e : frame->findAllElements(QStringLiteral("[id],[name]")))
      if (e.attribute(QStringLiteral("id")).compare(id, Qt::CaseInsensitive) == 0 ||
          e.attribute(QStringLiteral("name")).compare(id, Qt::CaseInsensitive) == 0)
        found.push_back(e);
    return found;
  }
  if (selector[0] == '.') {
    QString name = text.mid(1);
    int index = 0;
    const int bracket = name.indexOf('[');
    // The index counts from 1: "row[3]" has its bracket at 3, so the one character between the
    // brackets gives 3 and the third element is taken. Without brackets the index stays 0, which
    // stands for all elements. A written index of 0 or one that is not a number finds nothing.
    if (bracket > 0 && name.endsWith(']')) {
      bool ok = false;
      index = name.mid(bracket + 1, name.size() - bracket - 2).toInt(&ok);
      if (!ok || index < 1) return found;
      name = name.left(bracket);
    }
    if (!IsIdentifier(name)) return found;
    const QWebElementCollection all = frame->findAllElements('.' + name);
    if (index == 0) {
      for (const QWebElement& e : all) found.push_back(e);
    } else if (index <= all.count()) {
      found.push_back(all.at(index - 1));
    }
    return found;
  }
  if (selector.rfind("css:", 0) == 0)
    for (const QWebElement& e : frame->findAllElements(text.mid(4))) found.push_back(e);
  return found;
}

// With several matches the first one is taken. `element` is set on success and `why` on failure,
// and the other is left as it was.
bool UiHarness::OneElement(const std::string& selector, QWebElement& element, std::string& why) const {
  const std::vector<QWebElement> found = Elements(selector);
  if (found.empty()) {
    why = "no element " + selector;
    return false;
  }
  element = found.front();
  return true;
}

Step UiHarness::ExpectPage(const Args& a) {
  int id;
  if (a.size() != 1 || !ParseInt(a[0], id)) return Usage("expect-page");
  CDHTMLView* view = ShownPageView();
  // The id alone is not enough: the view must also have an address, or the step keeps waiting.
  const bool shown = view && view->GetPageId() == id && !view->GetCurrentUrl().isEmpty();
  if (!shown && !TimedOut()) return Step::Again;
  Check(shown,
        "page " + a[0] + " is not shown (page " + std::to_string(view ? view->GetPageId() : -1) + " is)");
  return Step::Done;
}

Step UiHarness::ExpectPainted(const Args&) {
  CDHTMLView* view = ShownPageView();
  QWidget* browser = view ? view->GetBrowserWindow() : nullptr;
  // Done once for each run of the line. While there is no browser the phase stays 0, so a later
  // call can still install the filter.
  if (linePhase_ == 0 && browser) {
    // The next paint of the page's browser, now that its page has loaded.
    painted_ = false;
    browser->installEventFilter(this);
    // Asks for a paint, as a page that does not change might not be painted again by itself.
    browser->update();
    linePhase_ = 1;
  }
  if (!painted_ && !TimedOut()) return Step::Again;
  // Reached after a paint or a time-out, so the filter is removed in both cases.
  if (browser) browser->removeEventFilter(this);
  Check(painted_, "the page was never painted");
  return Step::Done;
}

bool UiHarness::eventFilter(QObject* watched, QEvent* event) {
  // Notes the first paint after ExpectPainted has cleared `painted_`, and a view whose page id is
  // not above 0 does not count. The event is then passed to the base class, which does not hold it
  // back, so the browser still paints.
  if (event->type() == QEvent::Paint && !painted_) {
    CDHTMLView* view = ShownPageView();
    if (view && watched == view->GetBrowserWindow() && view->GetPageId() > 0) {
      painted_ = true;
      paintedAtMs_ = static_cast<int>(clock_.elapsed());
    }
  }
  return QObject::eventFilter(watched, event);
}

Step UiHarness::Click(const Args& a) {
  if (a.size() != 1) return Usage("click");
  // A page still loading has not connected its events yet: a click then would go unheard.
  CDHTMLView* view = ShownPageView();
  // After the time-out the click is tried all the same, and a missing element is then reported
  // below.
  if (view && view->GetPageId() != view->GetRequestedPageId() && !TimedOut()) return Step::Again;
  QWebElement element;
  std::string why;
  QWebFrame* frame = PageFrame();
  if (!OneElement(a[0], element, why)) {
    if (!TimedOut()) return Step::Again;
    Check(false, why);
    return Step::Done;
  }
  // An element was found, so there is a page view with a browser at this point. The click happens
  // when the posted function runs, and the browser may be gone by then; the QPointer is null in
  // that case and nothing is clicked.
  QPointer<QWidget> browser = ShownPageView()->GetBrowserWindow();
  const QPoint at = ElementCentre(frame, element);
  Post([browser, at] {
    if (browser) QTest::mouseClick(browser, Qt::LeftButton, Qt::NoModifier, at);
  });
  return Step::Done;
}

Step UiHarness::Hover(const Args& a) {
  if (a.size() != 1) return Usage("hover");
  QWebElement element;
  std::string why;
  if (!OneElement(a[0], element, why)) {
    if (!TimedOut()) return Step::Again;
    Check(false, why);
    return Step::Done;
  }
  // Unlike the click, the move is sent within this step, so the next line of the script can
  // already look at its effect.
  MoveMouse(ShownPageView()->GetBrowserWindow(), ElementCentre(PageFrame(), element));
  return Step::Done;
}

Step UiHarness::Unhover(const Args&) {
  CDHTMLView* view = ShownPageView();
  if (Check(view && view->GetBrowserWindow(), "unhover: no page shown"))
    MoveMouse(view->GetBrowserWindow(), {2, 2});
  return Step::Done;
}

Step UiHarness::Set(const Args& a) {
  if (a.size() != 2) return Usage("set");
  QWebElement element;
  std::string why;
  // Does not wait: a missing element fails at once.
  if (!Check(OneElement(a[0], element, why), why)) return Step::Done;
  // Setting `value` from a script raises no change event, so one is dispatched by hand; it bubbles
  // so that handlers on enclosing elements receive it too.
  element.evaluateJavaScript(
      QStringLiteral("this.value = %1; this.dispatchEvent(new Event('change', {bubbles: true}))")
          .arg(ScriptLiteral(QString::fromStdString(a[1]))));
  return Step::Done;
}

Step UiHarness::ExpectElement(const Args& a) {
  if (a.size() != 3) return Usage("expect-element");
  QWebElement element;
  std::string why;
  std::string value;
  bool ok = OneElement(a[0], element, why);
  if (ok) {
    const QString property = QString::fromStdString(a[1]);
    // Splits at the first dot: "style.width" gives the kind "style" and the name "width". "text"
    // and "html" are compared whole and take no name.
    const int dot = property.indexOf('.');
    const QString kind = dot < 0 ? property : property.left(dot);
    const QString name = dot < 0 ? QString() : property.mid(dot + 1);
    if (property == QLatin1String("text")) {
      value = element.evaluateJavaScript(QStringLiteral("this.textContent")).toString().toStdString();
    } else if (property == QLatin1String("html")) {
      value = element.toInnerXml().toStdString();
    } else if (kind == QLatin1String("attr") && !name.isEmpty()) {
      // An attribute that is not there reads as an empty text, so it equals an expected "". The
      // name goes to a call and not into a script, and so is not held to IsIdentifier.
      value = element.attribute(name).toStdString();
    } else if (kind == QLatin1String("style") && IsIdentifier(name)) {
      value = element.styleProperty(name, QWebElement::InlineStyle).toStdString();
    } else if (kind == QLatin1String("computed") && IsIdentifier(name)) {
      value = element.styleProperty(name, QWebElement::ComputedStyle).toStdString();
    } else if (kind == QLatin1String("prop") && IsIdentifier(name)) {
      // String() gives values that are not text a written form to compare: a set `checked` reads
      // "true", and an unknown property reads "undefined".
      value =
          element.evaluateJavaScript(QStringLiteral("String(this.%1)").arg(name)).toString().toStdString();
    } else {
      return Usage("expect-element");
    }
    const std::string expected = a[2].rfind('$', 0) == 0 ? Path(a[2]) : a[2];
    ok = value == expected;
    // Rebuilt on each try, so after a time-out the message shows the value last seen.
    why = a[0] + " " + a[1] + " was \"" + value + "\"";
  }
  if (!ok && !TimedOut()) return Step::Again;
  Check(ok, why);
  return Step::Done;
}

Step UiHarness::ExpectCount(const Args& a) {
  int n;
  if (a.size() != 2 || !ParseInt(a[1], n)) return Usage("expect-count");
  const int count = static_cast<int>(Elements(a[0]).size());
  // Returns as soon as the count fits. An expected 0 is met at once when no page is shown, because
  // Elements then finds nothing.
  if (count != n && !TimedOut()) return Step::Again;
  Check(count == n, std::to_string(count) + " elements " + a[0]);
  return Step::Done;
}

}  // namespace quorel::uiharness
