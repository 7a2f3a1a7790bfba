/*
 * Answers the browser's requests for "res:" addresses from compiled-in files and decides which
 * other schemes may load. createRequest lets ResolvePageResource turn the address into a resource
 * path and content type, then hands the bytes or an error to a StaticReply. A page number without
 * a file gets an empty page instead of an error. Allowed schemes other than "res" go on to Qt's
 * own manager, and the rest fail without reaching it.
 */
#include "resource_access.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

// Resources compiled into a static library are registered by hand.
static void InitPageResources() {
  // Each address resolution comes through here, and the flag keeps the registration to one run.
  // The function stands outside the namespace because Q_INIT_RESOURCE does not work inside one.
  static bool done = false;
  if (done) return;
  done = true;
  Q_INIT_RESOURCE(pages);
  Q_INIT_RESOURCE(generated);
}

namespace quorel {
namespace {

// Compares without regard to case, so "CSS" gives the same type as "css". An unlisted suffix gives
// the general binary type.
QByteArray MimeForSuffix(const QString& suffix) {
  static const struct {
    const char* suffix;
    const char* mime;
  } table[] = {
      {"html", "text/html; charset=utf-8"},
      {"htm", "text/html; charset=utf-8"},
      {"css", "text/css; charset=utf-8"},
      {"js", "application/javascript; charset=utf-8"},
      {"png", "image/png"},
      {"gif", "image/gif"},
      {"jpg", "image/jpeg"},
      {"bmp", "image/bmp"},
      {"svg", "image/svg+xml"},
  };
  for (const auto& row : table)
    if (suffix.compare(QLatin1String(row.suffix), Qt::CaseInsensitive) == 0) return row.mime;
  return "application/octet-stream";
}

// Resource names are plain words; anything else (a path, or a wildcard of the name filter below)
// names no resource.
bool IsResourceName(const QString& name) {
  // "104" passes, while "16?", "1*", ".." and the empty name do not. Without this check "*" would
  // match the first file of the folder.
  static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_]+$"));
  return word.match(name).hasMatch();
}

// Finds ":/res/<type>/<name>.<any extension>".
PageResource Lookup(const QString& type, const QString& name) {
  PageResource res;
  if (!IsResourceName(name)) return res;
  QDir dir(QStringLiteral(":/res/") + type);
  // The extension is left open, so "104" in the css folder can find 104.js; the content type then
  // follows the file found, not the folder. If several extensions match, the first in QDir's name
  // order is taken.
  const QStringList matches = dir.entryList({name + QStringLiteral(".*")}, QDir::Files);
  if (matches.isEmpty()) return res;
  res.path = dir.filePath(matches.first());
  res.mime = MimeForSuffix(QFileInfo(res.path).suffix());
  return res;
}

// A finished reply with the whole body in memory, or with an error.
class StaticReply : public QNetworkReply {
 public:
  // The base class leaves request, address and operation for a subclass to fill in.
  StaticReply(const QNetworkRequest& request, QNetworkAccessManager::Operation op, QObject* parent)
      : QNetworkReply(parent) {
    setRequest(request);
    setUrl(request.url());
    setOperation(op);
  }

  void Serve(const QByteArray& body, const QByteArray& mime) {
    body_ = body;
    setHeader(QNetworkRequest::ContentTypeHeader, mime);
    setHeader(QNetworkRequest::ContentLengthHeader, body_.size());
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // The signals wait for the event loop because the caller gets the reply only after
    // createRequest returns and could not have connected to it yet. With the reply as the timer's
    // context, deleting it first cancels the call.
    QTimer::singleShot(0, this, [this] {
      emit metaDataChanged();
      emit readyRead();
      // Set before the signal, so that a slot asking isFinished() gets true.
      setFinished(true);
      emit finished();
    });
  }

  void Fail(NetworkError code, const QString& text) {
    // Opened even though there is no body, so that a caller reading a failed reply meets the end
    // of the data and not a closed device.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setError(code, text);
    QTimer::singleShot(0, this, [this] {
      emit errorOccurred(error());
      setFinished(true);
      emit finished();
    });
  }

  // The body is already in memory, so there is no transfer to stop.
  void abort() override { close(); }
  // The base class adds what its own read buffer still holds.
  qint64 bytesAvailable() const override { return body_.size() - offset_ + QNetworkReply::bytesAvailable(); }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    qint64 n = qMin(maxSize, static_cast<qint64>(body_.size()) - offset_);
    // The end is reported as -1, and 0 means that nothing was asked for while bytes remain. A body
    // of 10 bytes read in eights gives 8, 2, then -1.
    if (n <= 0) return offset_ >= body_.size() ? -1 : 0;
    memcpy(data, body_.constData() + offset_, static_cast<size_t>(n));
    offset_ += n;
    return n;
  }

 private:
  QByteArray body_;
  qint64 offset_ = 0;
};

bool IsResourceScheme(const QUrl& url) {
  return url.scheme().compare(QLatin1String("res"), Qt::CaseInsensitive) == 0;
}

// "res:/css/#166": the type is the path, the id the fragment.
bool IsFragmentForm(const QUrl& url) {
  // An empty fragment counts as none, so a page address ending in a bare '#' is still a page
  // address.
  return url.hasFragment() && !url.fragment().isEmpty();
}

// "res://<program>/<id>": a page named by its number.
bool IsPageAddress(const QUrl& url, QString* name) {
  if (!IsResourceScheme(url) || IsFragmentForm(url)) return false;
  *name = url.path().section('/', -1);
  // Only the last path part counts: "/opt/quorel/Quorel/200" gives "200", a page, and ".../x"
  // gives none. The name is filled in either way, so it means something only after a true return.
  bool isNumber = false;
  name->toInt(&isNumber);
  return isNumber;
}

// What a page number without a page shows (page 0, the report, until its file is loaded).
const char kEmptyPage[] =
    "<!DOCTYPE html><html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
    "<title></title></head><body oncontextmenu=\"return false\"></body></html>";

}  // namespace

PageResource ResolvePageResource(const QUrl& url) {
  // Must come before any lookup, as the ":/res/" tree is not there until it is registered.
  InitPageResources();
  if (!IsResourceScheme(url)) return {};
  if (IsFragmentForm(url)) {
    // "/css/" becomes "css". The type is only compared with the two known names and the folder is
    // given as a literal, so text from the address does not pick a folder.
    QString type = url.path();
    type.remove('/');
    if (type.compare(QLatin1String("css"), Qt::CaseInsensitive) == 0) return Lookup("css", url.fragment());
    if (type.compare(QLatin1String("images"), Qt::CaseInsensitive) == 0)
      return Lookup("images", url.fragment());
    return {};
  }
  QString name;
  return IsPageAddress(url, &name) ? Lookup("html", name) : PageResource{};
}

QUrl PageResourceUrl(const QString& programPath, const QString& name) {
  // The path's own leading '/' gives "res:///...".
  QUrl url(QStringLiteral("res://"));
  // DecodedMode takes the path literally: a '#' or '?' is encoded as part of it and "%20" stays
  // those three characters. In the default mode "%20" would turn into a space.
  url.setPath(programPath + '/' + name, QUrl::DecodedMode);
  return url;
}

QUrl PageResourceUrl(const QString& programPath, int id) {
  return PageResourceUrl(programPath, QString::number(id));
}

CResourceNetworkAccess::CResourceNetworkAccess(QObject* parent) : QNetworkAccessManager(parent) {}

bool CResourceNetworkAccess::IsAllowedScheme(const QString& scheme) {
  static const char* const allowed[] = {"res", "file", "about", "data", "qrc"};
  for (const char* s : allowed)
    if (scheme.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) return true;
  return false;
}

QNetworkReply* CResourceNetworkAccess::createRequest(Operation op, const QNetworkRequest& request,
                                                     QIODevice* outgoingData) {
  const QUrl url = request.url();
  const QString scheme = url.scheme();
  if (scheme.compare(QLatin1String("res"), Qt::CaseInsensitive) == 0) {
    auto* reply = new StaticReply(request, op, this);
    PageResource res = ResolvePageResource(url);
    QFile file(res.path);
    QString pageName;
    // The order matters: an existing file first, then the empty page for a number without one,
    // such as page 0, and an error for what is left. Operations other than GET fail even for an
    // existing resource.
    if (op == GetOperation && !res.path.isEmpty() && file.open(QIODevice::ReadOnly))
      reply->Serve(file.readAll(), res.mime);
    else if (op == GetOperation && IsPageAddress(url, &pageName))
      reply->Serve(QByteArray(kEmptyPage), MimeForSuffix(QStringLiteral("html")));
    else
      reply->Fail(QNetworkReply::ContentNotFoundError, QStringLiteral("No such resource: ") + url.toString());
    return reply;
  }
  if (!IsAllowedScheme(scheme)) {
    auto* reply = new StaticReply(request, op, this);
    reply->Fail(QNetworkReply::ProtocolUnknownError, QStringLiteral("Refused: ") + url.toString());
    return reply;
  }
  return QNetworkAccessManager::createRequest(op, request, outgoingData);
}

}  // namespace quorel
