#include <QLoggingCategory>
#include <QNetworkRequest>
#include <QWebSettings>

#include "page_host_internal.h"
#include "resource_access.h"

Q_LOGGING_CATEGORY(lcPageScript, "quorel.pagehost.script", QtWarningMsg)

namespace quorel {
namespace {

// WebKit scrolls within the document instead of loading one when only the fragment changes.
bool IsFragmentNavigation(const QUrl& current, const QUrl& target, QWebPage::NavigationType type) {
  if (type == QWebPage::NavigationTypeFormSubmitted || type == QWebPage::NavigationTypeFormResubmitted ||
      type == QWebPage::NavigationTypeReload)
    return false;
  return target.hasFragment() && !current.isEmpty() &&
         current.adjusted(QUrl::RemoveFragment) == target.adjusted(QUrl::RemoveFragment);
}

}  // namespace

CHostPage::CHostPage(QObject* parent) : QWebPage(parent) {
  setNetworkAccessManager(new CResourceNetworkAccess(this));
  // Two views load their pages at once (the start page and the design pages at start-up and after
  // every New and Open). With WebKit's shared memory cache, a resource both pages fetch could let
  // one page report its load finished while its document was still being read, so the program
  // found its elements missing. The resources are in memory already; nothing is lost without it.
  QWebSettings::setObjectCacheCapacities(0, 0, 0);
  QWebSettings* s = settings();
  s->setAttribute(QWebSettings::JavascriptEnabled, true);
  s->setAttribute(QWebSettings::PluginsEnabled, false);
  s->setAttribute(QWebSettings::JavaEnabled, false);
  s->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
  s->setAttribute(QWebSettings::JavascriptCanCloseWindows, false);
  s->setAttribute(QWebSettings::JavascriptCanAccessClipboard, false);
  s->setAttribute(QWebSettings::DeveloperExtrasEnabled, false);
  s->setAttribute(QWebSettings::LocalStorageEnabled, false);
  s->setAttribute(QWebSettings::OfflineStorageDatabaseEnabled, false);
  s->setAttribute(QWebSettings::OfflineWebApplicationCacheEnabled, false);
  s->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
}

bool CHostPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request,
                                        NavigationType type) {
  const QUrl url = request.url();
  // Refused here as well as by the network access, so that the page shown stays intact.
  if (!CResourceNetworkAccess::IsAllowedScheme(url.scheme())) return false;
  if (frame && frame == mainFrame() && !IsFragmentNavigation(frame->url(), url, type) && onBeforeNavigate)
    onBeforeNavigate(url);
  return true;
}

void CHostPage::javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceId) {
  const QString line = sourceId + ':' + QString::number(lineNumber) + ": " + message;
  consoleMessages.append(line);
  qCInfo(lcPageScript).noquote() << line;
}

PageEventHold::PageEventHold(QWebFrame* frame) {
  if (auto* page = frame ? qobject_cast<CHostPage*>(frame->page()) : nullptr) {
    counter_ = page->holdCounter;
    ++*counter_;
  }
}

PageEventHold::~PageEventHold() {
  if (counter_) --*counter_;
}

}  // namespace quorel
