// The fixed scripts of the page host. No text from the program or the user is ever part of a
// script: values travel as JSON in a transient attribute that the script reads and removes first.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "page_host_internal.h"

namespace quorel {
namespace {

constexpr const char kCallAttribute[] = "data-quorel-call";

// Listens on the window in the bubble phase, so every listener of the page runs first.
constexpr const char kDocumentListenersScript[] = R"JS(
(function (host) {
  if (!host) return;
  function sourceOf(ev) {
    var t = ev.target;
    while (t && t.nodeType !== 1) t = t.parentNode;
    return t;
  }
  function listen(type) {
    window.addEventListener(type, function (ev) {
      var r = host.documentEvent(type, sourceOf(ev));
      if (r & 2) ev.preventDefault();
      if (r & 4) ev.stopPropagation();
    }, false);
  }
  listen('click');
  listen('mouseover');
  listen('mouseout');
})(window.quorelHost);
)JS";

// Added after the page has loaded, so the page's own listeners on the element run first.
constexpr const char kElementListenersScript[] = R"JS(
(function (el, host) {
  if (!host) return false;
  var generation = host.sinkGeneration;
  function sourceOf(ev) {
    var t = ev.target;
    while (t && t.nodeType !== 1) t = t.parentNode;
    return t;
  }
  var types = ['click', 'change', 'blur', 'mouseover', 'mouseout'];
  for (var i = 0; i < types.length; ++i) {
    el.addEventListener(types[i], function (ev) {
      var r = host.elementEvent(generation, el, ev.type, sourceOf(ev));
      if (r & 2) ev.preventDefault();
      if (r & 4) ev.stopPropagation();
    }, false);
  }
  return true;
})(this, window.quorelHost)
)JS";

constexpr const char kCallScript[] = R"JS(
(function (root) {
  var a = 'data-quorel-call', s = root.getAttribute(a);
  root.removeAttribute(a);
  if (s === null) return { status: 'noscript' };
  var call = JSON.parse(s);
  if (!(call.f in window)) return { status: 'unknown' };
  var fn = window[call.f];
  if (typeof fn !== 'function') return { status: 'exception' };
  try {
    return { status: 'ok', value: fn.apply(window, call.a) };
  } catch (e) {
    return { status: 'exception', message: String(e) };
  }
})(this)
)JS";

}  // namespace

void InstallDocumentListeners(QWebFrame* frame) {
  frame->evaluateJavaScript(QString::fromLatin1(kDocumentListenersScript));
}

bool InstallElementListeners(QWebElement element) {
  return element.evaluateJavaScript(QString::fromLatin1(kElementListenersScript)).toBool();
}

ScriptCallResult CallPageFunction(QWebFrame* frame, const QString& name, const QStringList& arguments) {
  ScriptCallResult result;
  QWebElement root = frame ? frame->documentElement() : QWebElement();
  if (root.isNull()) return result;
  QJsonObject call{{"f", name}, {"a", QJsonArray::fromStringList(arguments)}};
  root.setAttribute(kCallAttribute, QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)));
  PageEventHold hold(frame);
  const QVariantMap answer = root.evaluateJavaScript(QString::fromLatin1(kCallScript)).toMap();
  root.removeAttribute(kCallAttribute);  // in case the script never ran
  const QString status = answer.value("status").toString();
  if (status == "ok") {
    result.status = ScriptCallResult::kOk;
    result.value = answer.value("value");
  } else if (status == "unknown") {
    result.status = ScriptCallResult::kUnknownName;
  } else if (status == "exception") {
    result.status = ScriptCallResult::kException;
  }
  return result;
}

bool IsScriptIdentifier(const QString& name) {
  static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
  return identifier.match(name).hasMatch();
}

}  // namespace quorel
