// Serves the program's page resources under the "res:" scheme.
//
// A page is addressed as "res://<program path>/<id>" and the resources it references as
// "res:/<type>/#<id>" (type "css" or "images"); both resolve to the compiled-in resource
// ":/res/<type>/<id>.<ext>", pages being of type "html". Remote schemes are refused, so nothing
// shown in the program's browsers reaches the network.
#pragma once

#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

namespace quorel {

struct PageResource {
  QString path;     // compiled-in resource path, empty when the URL names no resource
  QByteArray mime;  // content type for the browser
};

// The resource a "res:" URL names.
PageResource ResolvePageResource(const QUrl& url);

// "res://<program path>/<name>", the URL of a page of the program at `programPath`, built part by
// part so that no character of the path (a '#' or '?' in a folder name) can change what it means.
QUrl PageResourceUrl(const QString& programPath, const QString& name);
QUrl PageResourceUrl(const QString& programPath, int id);

class CResourceNetworkAccess : public QNetworkAccessManager {
  Q_OBJECT
 public:
  explicit CResourceNetworkAccess(QObject* parent = nullptr);

  // Whether a URL with this scheme may be loaded at all.
  static bool IsAllowedScheme(const QString& scheme);

 protected:
  QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                               QIODevice* outgoingData) override;
};

}  // namespace quorel
