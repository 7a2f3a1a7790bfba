/*
 * Implements the element and document handles over WebKit. Handles share a small state object when
 * copied, and an empty one makes every call a no-op or an empty result. Reads go straight to the
 * element or through fixed scripts. Property writes travel as JSON in a temporary attribute that a
 * script picks up, with page events held meanwhile. A document handle also watches a token, so it
 * turns stale when the view navigates.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>

#include "page_host_internal.h"

namespace quorel {
namespace {

// The script below spells this attribute name out again, so the two must change together.
constexpr const char kWriteAttribute[] = "data-quorel-write";

// value, checked, indeterminate and selectedIndex go through the page's writer, which also runs
// the page's value-change handlers; other properties, and pages without the writer, are set directly.
constexpr const char kWritePropertyScript[] = R"JS(
(function (el) {
  var a = 'data-quorel-write', s = el.getAttribute(a);
  el.removeAttribute(a);
  if (s === null) return false;
  var w = JSON.parse(s);
  var hooked = w.n === 'value' || w.n === 'checked' || w.n === 'indeterminate' || w.n === 'selectedIndex';
  if (hooked && typeof window.hostWriteProperty === 'function') window.hostWriteProperty(el, w.n, w.v);
  else el[w.n] = w.v;
  return true;
})(this)
)JS";

constexpr const char kOptionTextsScript[] = R"JS(
(function (el) {
  var texts = [];
  if (el.tagName !== 'SELECT') return texts;
  for (var i = 0; i < el.options.length; ++i) texts.push(el.options[i].text);
  return texts;
})(this)
)JS";

}  // namespace

struct CHtmlElement::Impl {
  QWebElement element;
};

// The frame outlives the documents it shows, so the frame pointer alone cannot tell an old
// document from the current one; the token does that.
struct CHtmlDocument::Impl {
  QPointer<QWebFrame> frame;
  std::weak_ptr<void> token;  // expires when the view starts its next navigation
};

// A null element gets no state, so the handle tests null just like a default-constructed one.
CHtmlElement PageHostAccess::Wrap(const QWebElement& element) {
  CHtmlElement e;
  if (!element.isNull()) e.d_ = std::make_shared<CHtmlElement::Impl>(CHtmlElement::Impl{element});
  return e;
}

QWebElement PageHostAccess::Unwrap(const CHtmlElement& element) {
  return element.d_ ? element.d_->element : QWebElement();
}

CHtmlDocument PageHostAccess::WrapDocument(QWebFrame* frame, std::weak_ptr<void> token) {
  CHtmlDocument d;
  if (frame) d.d_ = std::make_shared<CHtmlDocument::Impl>(CHtmlDocument::Impl{frame, std::move(token)});
  return d;
}

// Null for a stale document even though its frame still exists, so callers cannot reach the next
// page through an old handle.
QWebFrame* PageHostAccess::Frame(const CHtmlDocument& document) {
  return document.IsCurrent() ? document.d_->frame.data() : nullptr;
}

CHtmlElement::CHtmlElement() = default;

bool CHtmlElement::IsNull() const {
  return !d_ || d_->element.isNull();
}

// Compares the underlying elements, so two handles wrapped separately around one node are equal,
// and so are two null handles.
bool CHtmlElement::operator==(const CHtmlElement& other) const {
  return PageHostAccess::Unwrap(*this) == PageHostAccess::Unwrap(other);
}

QString CHtmlElement::GetId() const {
  return GetAttribute(QStringLiteral("id"));
}

QString CHtmlElement::GetName() const {
  return GetAttribute(QStringLiteral("name"));
}

QString CHtmlElement::GetClassName() const {
  return GetAttribute(QStringLiteral("class"));
}

QString CHtmlElement::GetTagName() const {
  return IsNull() ? QString() : d_->element.tagName();
}

// Reads the DOM property instead of the attribute, so an input without a type attribute still
// reports "text".
QString CHtmlElement::GetType() const {
  if (GetTagName().compare(QLatin1String("INPUT"), Qt::CaseInsensitive) != 0) return QString();
  return GetProperty(QStringLiteral("type")).toString().toLower();
}

// The name becomes part of the script text, so the identifier check must come first: "value" runs
// as this.value, while "a.b" is refused.
QVariant CHtmlElement::GetProperty(const QString& name) const {
  if (IsNull() || !IsScriptIdentifier(name)) return QVariant();
  return d_->element.evaluateJavaScript(QStringLiteral("this.") + name);
}

// Writing true to "checked" stores {"n":"checked","v":true} in the attribute; the script removes
// it, parses it and returns true. If the script throws, the result converts to false.
bool CHtmlElement::SetProperty(const QString& name, const QVariant& value) {
  if (IsNull() || !IsScriptIdentifier(name)) return false;
  QWebElement& el = d_->element;
  QJsonObject write{{"n", name}, {"v", QJsonValue::fromVariant(value)}};
  el.setAttribute(kWriteAttribute, QString::fromUtf8(QJsonDocument(write).toJson(QJsonDocument::Compact)));
  // Lasts until return, so events fired by the page's value-change handlers are not taken for user
  // input.
  PageEventHold hold(el.webFrame());
  const bool written = el.evaluateJavaScript(QString::fromLatin1(kWritePropertyScript)).toBool();
  el.removeAttribute(kWriteAttribute);  // in case the script never ran
  return written;
}

QString CHtmlElement::GetAttribute(const QString& name) const {
  return IsNull() ? QString() : d_->element.attribute(name);
}

void CHtmlElement::SetAttribute(const QString& name, const QString& value) {
  if (!IsNull()) d_->element.setAttribute(name, value);
}

QString CHtmlElement::GetInnerText() const {
  return IsNull() ? QString() : d_->element.toPlainText();
}

void CHtmlElement::SetInnerHtml(const QString& html) {
  if (IsNull()) return;
  PageEventHold hold(d_->element.webFrame());
  d_->element.setInnerXml(html);
}

QString CHtmlElement::GetStyle(const QString& property) const {
  return IsNull() ? QString() : d_->element.styleProperty(property, QWebElement::InlineStyle);
}

void CHtmlElement::SetStyle(const QString& property, const QString& value) {
  if (!IsNull()) d_->element.setStyleProperty(property, value);
}

QStringList CHtmlElement::GetOptionTexts() const {
  if (IsNull()) return {};
  return d_->element.evaluateJavaScript(QString::fromLatin1(kOptionTextsScript)).toStringList();
}

// Moving the focus fires blur on the element that loses it; the hold keeps that from reaching the
// view's handlers.
void CHtmlElement::Focus() {
  if (IsNull()) return;
  PageEventHold hold(d_->element.webFrame());
  d_->element.setFocus();
}

void CHtmlElement::ScrollIntoView(bool alignToTop) {
  if (IsNull()) return;
  d_->element.evaluateJavaScript(alignToTop ? QStringLiteral("this.scrollIntoView(true)")
                                            : QStringLiteral("this.scrollIntoView(false)"));
}

QRect CHtmlElement::GetGeometry() const {
  return IsNull() ? QRect() : d_->element.geometry();
}

CHtmlDocument::CHtmlDocument() = default;

// The guarded frame pointer clears itself when the frame is destroyed, so this can become true
// later.
bool CHtmlDocument::IsNull() const {
  return !d_ || !d_->frame;
}

bool CHtmlDocument::IsCurrent() const {
  return !IsNull() && !d_->token.expired();
}

}  // namespace quorel
