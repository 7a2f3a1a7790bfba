/*
 * Runs a QWebView inside a view and carries page events to the handlers in the view's event map. A
 * navigation passes through OnBeforeNavigate, OnNavigateComplete and OnDocumentComplete, driven by
 * a callback of the page and two signals of its main frame, and numbers in Impl tie the three
 * steps together. Page events arrive through the bridge in DocumentEvent or ElementEvent, which
 * pick a map entry and call its handler through Invoke. A shared counter drops events while a
 * handler runs, and a generation number silences listeners left on old elements.
 */
#include "dhtml_view.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWebView>
#include <QWhatsThis>
#include <vector>

#include "page_host_internal.h"
#include "resource_access.h"

Q_LOGGING_CATEGORY(lcPageHost, "quorel.pagehost", QtWarningMsg)

namespace quorel {
namespace {

struct EventName {
  const char* type;
  DISPID id;
};

// A type that is not in this table has no id, and both event paths answer 0 for it before they
// look at the map.
constexpr EventName kEventNames[] = {
    {"click", DISPID_ONCLICK},         {"change", DISPID_ONCHANGE},     {"blur", DISPID_ONBLUR},
    {"mouseover", DISPID_ONMOUSEOVER}, {"mouseout", DISPID_ONMOUSEOUT},
};

bool EventIdForType(const QString& type, DISPID* id) {
  for (const EventName& e : kEventNames)
    if (type == QLatin1String(e.type)) return *id = e.id, true;
  return false;
}

// The browser hit-tests a button's content as the button itself.
QWebElement SourceElement(const QWebElement& target) {
  // A click on an image inside a button with the id "ok" is looked up as "ok", not as the image.
  // The nearest enclosing button wins; without one the target itself is the source.
  for (QWebElement e = target; !e.isNull(); e = e.parent())
    if (e.tagName().compare(QLatin1String("BUTTON"), Qt::CaseInsensitive) == 0) return e;
  return target;
}

bool IsResourcePage(const QUrl& url) {
  return url.scheme().compare(QLatin1String("res"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Holds the browser state of one view and is the sink handed to the bridge. It dies with the view,
// so code that runs after a handler must not assume it still exists.
struct CDHTMLView::Impl : public IPageEventSink {
  explicit Impl(CDHTMLView* v) : view(v) {}

  CDHTMLView* view;
  QWebView* browser = nullptr;
  CHostPage* page = nullptr;
  CPageBridge* bridge = nullptr;
  // Shared with the page and with each EventHold, so that the count outlives the view if a handler
  // deletes it.
  std::shared_ptr<int> holdCounter = std::make_shared<int>(0);

  bool hasDocument = false;
  QString currentUrl;
  std::shared_ptr<int> documentToken;  // replaced at every before-navigate
  bool documentSinkConnected = false;
  std::vector<QWebElement> elementSinks;
  int sinkGeneration = 0;

  // Each top-level navigation gets a number; a document completes only for the navigation that
  // committed it, and only once.
  int navigation = 0;
  // Neither number may match before the first load. That load makes `navigation` 1, then
  // `committed` 1, then `completed` 1. When a second one raises `navigation` to 2, a late finish
  // of the first is turned away because `committed` is still 1.
  int committed = -1;
  int completed = -1;

  CHtmlEvent* currentEvent = nullptr;

  void EnsureBrowser();
  void OnCommitted();
  void OnLoadFinished(bool ok);

  QWebFrame* Frame() const { return page ? page->mainFrame() : nullptr; }
  bool EventsHeld() const { return *holdCounter > 0; }
  int Invoke(const DHtmlEventMapEntry& entry, DISPID id, const QWebElement& source);

  int DocumentEvent(const QString& type, const QWebElement& target) override;
  int ElementEvent(int generation, const QWebElement& sink, const QString& type,
                   const QWebElement& target) override;
  int SinkGeneration() const override { return sinkGeneration; }
};

void CDHTMLView::Impl::EnsureBrowser() {
  if (browser) return;
  browser = new QWebView(view);
  browser->setObjectName(QStringLiteral("browser"));
  // A drop belongs to the main window (a project file), never to a navigation of the page.
  browser->setAcceptDrops(false);
  page = new CHostPage(browser);
  page->holdCounter = holdCounter;
  browser->setPage(page);
  bridge = new CPageBridge(this, view);
  auto* layout = new QVBoxLayout(view);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
  browser->installEventFilter(view);

  page->onBeforeNavigate = [this](const QUrl& url) {
    ++navigation;
    view->OnBeforeNavigate(url.toString());
  };
  // A new document announces itself by clearing the script window, but only once the frame has
  // one: create it now, so that every later document (scripts or not) is announced before its
  // scripts run.
  QWebFrame* frame = page->mainFrame();
  // This has to run before the signals are connected: the window made here belongs to the initial
  // empty document, which must not be taken for a committed navigation.
  frame->evaluateJavaScript(QStringLiteral("void 0"));
  QObject::connect(frame, &QWebFrame::javaScriptWindowObjectCleared, view, [this] { OnCommitted(); });
  QObject::connect(frame, &QWebFrame::loadFinished, view, [this](bool ok) { OnLoadFinished(ok); });
}

void CDHTMLView::Impl::OnCommitted() {
  QWebFrame* frame = Frame();
  // The first clearing under a navigation number is the commit; a later one under the same number
  // is only a reset. `committed` is set before the view is told, so a clearing during
  // OnNavigateComplete already counts as a reset.
  const bool first = committed != navigation;
  committed = navigation;
  if (first) {
    view->OnNavigateComplete(frame->url().toString());
  } else if (documentSinkConnected && IsResourcePage(frame->url())) {
    // The same document cleared its window again: its bridge and listeners went with it.
    frame->addToJavaScriptWindowObject(QString::fromLatin1(kBridgeName), bridge);
    InstallDocumentListeners(frame);
  }
}

// The script call can run OnCommitted before it returns, which is why `committed` is compared a
// second time afterwards.
void CDHTMLView::Impl::OnLoadFinished(bool ok) {
  // Should a document have arrived unannounced, making its script window announces it now.
  if (ok && committed != navigation) Frame()->evaluateJavaScript(QStringLiteral("void 0"));
  // A failed or superseded load is not a completed document.
  if (!ok || committed != navigation || completed == navigation || !hasDocument) return;
  // Set before the call, so that another finish signal raised inside OnDocumentComplete is
  // refused.
  completed = navigation;
  view->OnDocumentComplete(currentUrl);
}

int CDHTMLView::Impl::Invoke(const DHtmlEventMapEntry& entry, DISPID id, const QWebElement& source) {
  // The handler may delete the view, and this Impl with it, so after the call no member may be
  // touched unless `alive` is still set. The hold keeps its own share of the counter, and its
  // destructor works either way.
  QPointer<CDHTMLView> alive(view);
  EventHold hold(view);
  CHtmlEvent event(id, PageHostAccess::Wrap(source));
  // The event lives on this stack frame, so the pointer GetEvent returns is good only until the
  // handler returns.
  CHtmlEvent* outer = currentEvent;
  currentEvent = &event;
  const HRESULT hr = (view->*entry.pfnEventFunc)(event.GetSrcElement());
  if (alive) currentEvent = outer;
  // S_OK without a cancelled bubble gives kBridgeHandled alone, and S_FALSE adds
  // kBridgeCancelDefault. Cancelling the bubble sets its own bit and does not by itself cancel the
  // default action.
  return kBridgeHandled | (hr == S_OK ? 0 : kBridgeCancelDefault) |
         (event.IsBubbleCancelled() ? kBridgeStopPropagation : 0);
}

int CDHTMLView::Impl::DocumentEvent(const QString& type, const QWebElement& target) {
  DISPID id;
  if (!documentSinkConnected || !EventIdForType(type, &id)) return 0;
  // Held events are dropped, not queued: the answer 0 carries neither the handled nor the cancel
  // bit, and no handler is called later.
  if (EventsHeld()) {
    qCDebug(lcPageHost) << "held off:" << type << target.attribute("id");
    return 0;
  }
  const DHtmlEventMapEntry* map = view->GetDHtmlEventMap();
  if (!map || target.isNull()) return 0;
  const QWebElement source = SourceElement(target);
  const QString elementId = source.attribute(QStringLiteral("id"));
  const QString className = source.attribute(QStringLiteral("class"));
  const QString tag = source.tagName();
  // The first matching entry takes the event, so order in the map matters: a NAME entry placed
  // after a TAG entry that fits the same element and event is not reached. ELEMENT and CONTROL
  // entries fall to the default case and do not match here.
  for (const DHtmlEventMapEntry* e = map; e->nType != DHTMLEVENTMAPENTRY_END; ++e) {
    if (e->dispId != id || !e->pfnEventFunc) continue;
    const QString name = QString::fromUtf8(e->szName);
    bool match = false;
    switch (e->nType) {
      case DHTMLEVENTMAPENTRY_NAME:
        // A missing id also reads as an empty string, so the attribute is tested for presence
        // before its value is compared.
        match = source.hasAttribute(QStringLiteral("id")) && elementId == name;
        break;
      case DHTMLEVENTMAPENTRY_CLASS: match = className == name; break;
      case DHTMLEVENTMAPENTRY_TAG: match = tag.compare(name, Qt::CaseInsensitive) == 0; break;
      default: break;
    }
    if (match) return Invoke(*e, id, source);
  }
  return 0;
}

int CDHTMLView::Impl::ElementEvent(int generation, const QWebElement& sink, const QString& type,
                                   const QWebElement& target) {
  DISPID id;
  // An element connected again after a disconnect has listeners of both generations. Only the
  // current one may answer, or the handler would run twice for one event.
  if (generation != sinkGeneration || !EventIdForType(type, &id)) return 0;
  bool known = false;
  for (const QWebElement& s : elementSinks) known = known || s == sink;
  if (!known) return 0;
  if (EventsHeld()) {
    qCDebug(lcPageHost) << "held off:" << type << sink.attribute("id");
    return 0;
  }
  const DHtmlEventMapEntry* map = view->GetDHtmlEventMap();
  if (!map) return 0;
  const QString sinkId = sink.attribute(QStringLiteral("id"));
  for (const DHtmlEventMapEntry* e = map; e->nType != DHTMLEVENTMAPENTRY_END; ++e) {
    // The sink's id must equal the entry's name exactly, although ConnectDHtmlElementEvents finds
    // elements by id or name in any letter case. The entry is chosen by the sink, but the handler
    // gets the element the event started at.
    if (e->nType == DHTMLEVENTMAPENTRY_ELEMENT && e->dispId == id && e->pfnEventFunc &&
        sinkId == QString::fromUtf8(e->szName))
      return Invoke(*e, id, SourceElement(target.isNull() ? sink : target));
  }
  return 0;
}

CDHTMLView::CDHTMLView(QWidget* parent) : CView(parent), d_(std::make_unique<Impl>(this)) {}

// The browser is deleted here because the QWidget base would delete it only after `d_` is gone.
// The signals, the callback and the event filter are taken off first, since each leads to code
// that uses `d_` and could still be set off while the browser is torn down.
CDHTMLView::~CDHTMLView() {
  DisconnectDHtmlEvents();
  if (d_->browser) {
    QObject::disconnect(d_->page->mainFrame(), nullptr, this, nullptr);
    d_->page->onBeforeNavigate = nullptr;
    d_->browser->removeEventFilter(this);
    delete d_->browser;
    d_->browser = nullptr;
    d_->page = nullptr;
  }
}

void CDHTMLView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  d_->EnsureBrowser();
  Navigate(GetInitialUrl());
}

bool CDHTMLView::LoadFromResource(int pageId) {
  const QString program = QCoreApplication::applicationFilePath();
  if (program.isEmpty()) return false;
  // Recorded first, so that even a document that completes at once takes this id.
  m_nRequestedPageId = pageId;
  Navigate(PageResourceUrl(program, pageId).toString());
  return true;
}

// m_nRequestedPageId keeps its earlier value, so OnDocumentComplete gives the new page that
// number.
bool CDHTMLView::LoadFromResource(const QString& resourceName) {
  const QString program = QCoreApplication::applicationFilePath();
  if (program.isEmpty()) return false;
  Navigate(PageResourceUrl(program, resourceName).toString());
  return true;
}

QString CDHTMLView::GetInitialUrl() const {
  return QStringLiteral("about:blank");
}

void CDHTMLView::Navigate(const QString& url) {
  d_->EnsureBrowser();
  const QUrl target = url.startsWith('/') ? QUrl::fromLocalFile(url) : QUrl(url);
  // load() returns before the page has arrived, so the wait cursor covers the start of the
  // navigation, not the whole load.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  d_->page->mainFrame()->load(target);
  QApplication::restoreOverrideCursor();
}

// From here until OnNavigateComplete the view has no document, and GetElement and GetDHtmlDocument
// fail. The token is dropped as well, so two documents do not share one.
void CDHTMLView::OnBeforeNavigate(const QString&) {
  DisconnectDHtmlEvents();
  d_->hasDocument = false;
  d_->documentToken.reset();
  d_->currentUrl.clear();
}

void CDHTMLView::OnNavigateComplete(const QString& url) {
  QWebFrame* frame = d_->Frame();
  d_->hasDocument = true;
  d_->documentToken = std::make_shared<int>(0);
  d_->currentUrl = url;
  // Only the program's own pages get the bridge, so nothing else can reach a handler.
  if (IsResourcePage(frame->url())) {
    frame->addToJavaScriptWindowObject(QString::fromLatin1(kBridgeName), d_->bridge);
    InstallDocumentListeners(frame);
  }
  // This is set for pages of other schemes too. They were given no bridge, and OnCommitted tests
  // the scheme again before it restores one.
  d_->documentSinkConnected = true;
}

// Element sinks wait for this step because at commit time the page's elements have yet to be
// parsed. m_nPageId changes only now, so it can differ from the requested id while a load is under
// way or after it has failed.
void CDHTMLView::OnDocumentComplete(const QString&) {
  ConnectDHtmlElementEvents();
  m_nPageId = m_nRequestedPageId;
}

const DHtmlEventMapEntry* CDHTMLView::GetDHtmlEventMap() const {
  return nullptr;
}

HRESULT CDHTMLView::GetDHtmlDocument(CHtmlDocument* document) const {
  if (!d_->hasDocument || !d_->Frame()) {
    if (document) *document = CHtmlDocument();
    return E_NOINTERFACE;
  }
  if (document) *document = PageHostAccess::WrapDocument(d_->Frame(), d_->documentToken);
  return S_OK;
}

// This can be called again when the page has gained elements, since those already connected are
// passed over. An entry whose element is missing or not unique is skipped without touching the
// result, which is that of the last installation tried.
HRESULT CDHTMLView::ConnectDHtmlElementEvents() {
  const DHtmlEventMapEntry* map = GetDHtmlEventMap();
  if (!map) return S_OK;
  HRESULT result = S_OK;
  for (const DHtmlEventMapEntry* e = map; e->nType != DHTMLEVENTMAPENTRY_END; ++e) {
    if (e->nType != DHTMLEVENTMAPENTRY_ELEMENT) continue;
    CHtmlElementCollection found;
    bool several = false;
    if (GetElement(QString::fromUtf8(e->szName), &found, &several) != S_OK || several) continue;
    const QWebElement element = PageHostAccess::Unwrap(found.front());
    bool connected = false;
    // One element may have several entries, say for click and for change. A single set of
    // listeners serves them all, because ElementEvent picks the entry by event type.
    for (const QWebElement& s : d_->elementSinks) connected = connected || s == element;
    if (connected) continue;
    if (InstallElementListeners(element)) {
      d_->elementSinks.push_back(element);
      result = S_OK;
    } else {
      result = E_NOINTERFACE;
    }
  }
  return result;
}

void CDHTMLView::DisconnectDHtmlEvents() {
  d_->documentSinkConnected = false;
  DisconnectDHtmlElementEvents();
}

void CDHTMLView::DisconnectDHtmlElementEvents() {
  // The listeners stay on the old elements but answer nothing from now on.
  ++d_->sinkGeneration;
  d_->elementSinks.clear();
}

HRESULT CDHTMLView::GetElement(const QString& id, CHtmlElementCollection* elements,
                               bool* isCollection) const {
  if (elements) elements->clear();
  if (isCollection) *isCollection = false;
  QWebFrame* frame = d_->Frame();
  if (!d_->hasDocument || !frame || id.isEmpty()) return E_FAIL;
  CHtmlElementCollection found;
  // The comparison is done in code because an attribute selector would match these values by exact
  // case. It also means `id` needs no escaping. An element whose id and name both match is added
  // once.
  for (const QWebElement& e : frame->findAllElements(QStringLiteral("[id],[name]"))) {
    if (e.attribute(QStringLiteral("id")).compare(id, Qt::CaseInsensitive) == 0 ||
        e.attribute(QStringLiteral("name")).compare(id, Qt::CaseInsensitive) == 0)
      found.push_back(PageHostAccess::Wrap(e));
  }
  if (found.empty()) return E_FAIL;
  // The size has to be read before `found` is moved from on the next line.
  if (isCollection) *isCollection = found.size() > 1;
  if (elements) *elements = std::move(found);
  return S_OK;
}

CHtmlElement CDHTMLView::GetElementInterface(const QString& id) const {
  CHtmlElementCollection found;
  bool several = false;
  // Radio buttons that share one name count as several and give a null element; GetElement returns
  // such a group whole.
  if (GetElement(id, &found, &several) != S_OK || several) return CHtmlElement();
  return found.front();
}

QVariant CDHTMLView::GetElementProperty(const QString& id, const QString& property) const {
  return GetElementInterface(id).GetProperty(property);
}

void CDHTMLView::SetElementProperty(const QString& id, const QString& property, const QVariant& value) {
  CHtmlElement element = GetElementInterface(id);
  element.SetProperty(property, value);
}

CHtmlEvent* CDHTMLView::GetEvent() const {
  return d_->currentEvent;
}

QString CDHTMLView::GetCurrentUrl() const {
  return d_->currentUrl;
}

QWidget* CDHTMLView::GetBrowserWindow() const {
  return d_->browser;
}

QStringList CDHTMLView::GetConsoleMessages() const {
  return d_->page ? d_->page->consoleMessages : QStringList();
}

// Holds nest: with two alive the count is 2, and events pass again only when both are gone.
CDHTMLView::EventHold::EventHold(CDHTMLView* view) : counter_(view->d_->holdCounter) {
  ++*counter_;
}

CDHTMLView::EventHold::~EventHold() {
  --*counter_;
}

namespace {

// Whether an enabled shortcut of the window holding `widget` takes this key.
bool FrameTakesKey(QWidget* widget, const QKeyEvent* key) {
  if (QWhatsThis::inWhatsThisMode()) return false;
  // Keypad keys carry an extra modifier, which would keep Ctrl with the keypad 5 from matching a
  // shortcut set as Ctrl+5.
  const int modifiers = key->modifiers() & ~Qt::KeypadModifier;
  const QKeySequence pressed(key->key() | modifiers);
  QWidget* window = widget->window();
  if (!window || window == widget) return false;
  // Shortcuts bound to a single widget are left out, as they depend on where the focus is. Asking
  // for an exact match also leaves out the first key of a longer sequence: Ctrl+K alone does not
  // match "Ctrl+K, Ctrl+C".
  auto takes = [&](const QList<QKeySequence>& sequences, Qt::ShortcutContext context) {
    if (context != Qt::WindowShortcut && context != Qt::ApplicationShortcut) return false;
    for (const QKeySequence& s : sequences)
      if (s.matches(pressed) == QKeySequence::ExactMatch) return true;
    return false;
  };
  // Actions are searched by widget and then by parent, because an action in a menu can have a
  // parent outside the window, and a child action need not have been added to a widget.
  // findChildren does not return the window itself, hence the prepend.
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets)
    for (QAction* a : w->actions())
      if (a->isEnabled() && takes(a->shortcuts(), a->shortcutContext())) return true;
  for (QAction* a : window->findChildren<QAction*>())
    if (a->isEnabled() && takes(a->shortcuts(), a->shortcutContext())) return true;
  for (QShortcut* s : window->findChildren<QShortcut*>())
    if (s->isEnabled() && takes({s->key()}, s->context())) return true;
  return false;
}

}  // namespace

bool CDHTMLView::eventFilter(QObject* watched, QEvent* event) {
  // The frame's accelerators come before the page: a key the frame takes is not offered to the
  // browser as an override, so the frame's shortcut fires even while a page field has the focus.
  if (watched == d_->browser && event->type() == QEvent::ShortcutOverride &&
      FrameTakesKey(d_->browser, static_cast<QKeyEvent*>(event))) {
    // An accepted ShortcutOverride tells Qt that the focused widget wants the key as ordinary
    // input, and the shortcut would not fire. Returning true keeps the browser from seeing the
    // event and accepting it.
    event->ignore();
    return true;
  }
  return CView::eventFilter(watched, event);
}

}  // namespace quorel
