/*
 * Checks address resolution on its own and then whole requests through the network manager,
 * against the resources compiled into the program. Fetch makes an asynchronous request look like a
 * plain call by running an event loop until the reply has finished, which is why main creates an
 * application object first.
 */
#include "resource_access.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkReply>

namespace quorel {
namespace {

struct Fetched {
  QNetworkReply::NetworkError error;
  QByteArray mime;
  QByteArray body;
};

Fetched Fetch(const QUrl& url) {
  CResourceNetworkAccess access;
  QNetworkReply* reply = access.get(QNetworkRequest(url));
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // The resource replies finish from the event loop, so connecting after get() misses nothing. A
  // reply that had already finished would not emit again, and the loop would wait forever.
  if (!reply->isFinished()) loop.exec();
  Fetched f{reply->error(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
            reply->readAll()};
  // Deleted here, after its data has been copied out, while the manager that made it still exists.
  delete reply;
  return f;
}

TEST(ResourceAccess, ResolvesFragmentAndPageForms) {
  // The folder comes from the address and the content type from the file's suffix, so a script in
  // the css folder is served as a script.
  EXPECT_EQ(ResolvePageResource(QUrl("res:/css/#104")).path.toStdString(), ":/res/css/104.js");
  EXPECT_EQ(ResolvePageResource(QUrl("res:/css/#104")).mime.toStdString(),
            "application/javascript; charset=utf-8");
  // Names no resource has, wildcards of the resource lookup among them, resolve to nothing.
  for (const char* url : {"res:/css/#999", "res:/css/#..", "res:/other/#104", "http://example.com/css/#104",
                          "res:/css/#16?", "res:/css/#1*", "res:/images/#10[6]", "res:/css/#*"})
    EXPECT_TRUE(ResolvePageResource(QUrl(url)).path.isEmpty()) << url;
  QUrl page = PageResourceUrl("/opt/quorel/Quorel", 200);
  EXPECT_EQ(page.path().toStdString(), "/opt/quorel/Quorel/200");
  // The pages' references resolve against a page address to the fragment form.
  EXPECT_EQ(page.resolved(QUrl("res:/css/#166")).toString().toStdString(), "res:/css/#166");
}

TEST(ResourceAccess, NoCharacterOfTheProgramPathChangesThePage) {
  for (const char* path : {"/opt/quorel/Quorel", "/home/u/my #1 ?tools%20/Quorel", "/x/#166/Quorel"}) {
    // Goes through text and back, so the encoding must survive being handed on as a string.
    // Unencoded, "/x/#166/Quorel" would become path "/x/" with a fragment.
    const QUrl url(PageResourceUrl(path, 200).toString());
    EXPECT_EQ(url.path().toStdString(), std::string(path) + "/200") << path;
    EXPECT_EQ(ResolvePageResource(url).path.toStdString(), ":/res/html/200.html") << path;
  }
  // Three slashes: an empty host, then the absolute path.
  EXPECT_EQ(PageResourceUrl("/opt/quorel/Quorel", 200).toString(), "res:///opt/quorel/Quorel/200");
}

TEST(ResourceAccess, ServesPrototypeFromTheResources) {
  Fetched f = Fetch(QUrl("res:/css/#104"));
  EXPECT_EQ(f.error, QNetworkReply::NoError);
  EXPECT_EQ(f.mime.toStdString(), "application/javascript; charset=utf-8");
  EXPECT_TRUE(f.body.contains("Prototype"));
}

TEST(ResourceAccess, PageNumbersWithoutAPageGiveAnEmptyPage) {
  // Neither number has a page file, yet both are numbers, so the reply is a success with an empty
  // body element.
  for (const char* url : {"res:///opt/quorel/Quorel/0", "res:///opt/quorel/Quorel/12345"}) {
    Fetched f = Fetch(QUrl(url));
    EXPECT_EQ(f.error, QNetworkReply::NoError) << url;
    EXPECT_EQ(f.mime.toStdString(), "text/html; charset=utf-8") << url;
    EXPECT_TRUE(f.body.contains("<body")) << url;
  }
}

TEST(ResourceAccess, MissingResourceAndRemoteSchemesFail) {
  // The last address ends in a word, not a number, so it gets an error where a missing page number
  // would get the empty page.
  for (const char* url :
       {"res:/css/#999", "res:/images/#999", "res:/other/#104", "res:///opt/quorel/Quorel/x"})
    EXPECT_EQ(Fetch(QUrl(url)).error, QNetworkReply::ContentNotFoundError) << url;
  // This error, and not one about a connection, shows that the request was refused before any was
  // tried.
  for (const char* url : {"http://127.0.0.1:1/x", "https://example.com/", "ftp://example.com/x"})
    EXPECT_EQ(Fetch(QUrl(url)).error, QNetworkReply::ProtocolUnknownError) << url;
}

}  // namespace
}  // namespace quorel

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
