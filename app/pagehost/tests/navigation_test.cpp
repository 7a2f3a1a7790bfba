// The navigation steps of a page view: which documents complete, the page ids, and what the
// program's bridge reaches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "events_view.h"
#include "page_host_internal.h"
#include "test_support.h"

namespace quorel::test {
namespace {

using ::testing::ElementsAre;

std::string PageUrl(int id) {
  return "res://" + QCoreApplication::applicationFilePath().toStdString() + "/" + std::to_string(id);
}

// No page is loaded here, so a test can look at the ids before the first load. Showing the view
// already runs its initial update, whose steps are in the navigation log when a test begins.
class Navigation : public ::testing::Test {
 protected:
  void SetUp() override { ShowView(view); }
  EventsView view;
};

TEST_F(Navigation, APageIdChangesOnlyWhenItsDocumentCompletes) {
  EXPECT_EQ(view.GetPageId(), -1);
  EXPECT_EQ(view.GetRequestedPageId(), -1);
  view.navigation.clear();
  ASSERT_TRUE(view.LoadFromResource(kEventsPage));
  // The request is noted at once but the page id waits for completion, so right after the call the
  // two differ: kEventsPage against -1.
  EXPECT_EQ(view.GetRequestedPageId(), kEventsPage);
  EXPECT_EQ(view.GetPageId(), -1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.GetPageId() == kEventsPage; }, 5000));
  const std::string url = PageUrl(kEventsPage);
  EXPECT_THAT(view.navigation, ElementsAre("before " + url, "navigated " + url, "completed " + url));
  EXPECT_EQ(view.GetCurrentUrl().toStdString(), url);
  // The page's onload has run by the time the document completes.
  EXPECT_EQ(Eval(view, "pageLog.join(',')").toString(), "onload");
  EXPECT_TRUE(view.GetConsoleMessages().isEmpty()) << view.GetConsoleMessages().join('\n').toStdString();
}

TEST_F(Navigation, AnInitialUpdateBlanksThePageBeforeTheNextLoad) {
  ASSERT_TRUE(LoadPage(view, kEventsPage));
  view.navigation.clear();
  view.OnInitialUpdate();
  // Nothing waits between the update and this check: the blank page has to complete within the
  // OnInitialUpdate call itself.
  EXPECT_THAT(view.navigation,
              ElementsAre("before about:blank", "navigated about:blank", "completed about:blank"));
  // about:blank completes like any page and takes the last requested id.
  EXPECT_EQ(view.GetPageId(), kEventsPage);
  CHtmlElementCollection found;
  EXPECT_EQ(view.GetElement("field", &found), E_FAIL);

  ASSERT_TRUE(LoadPage(view, kEventsPage));
  view.calls.clear();
  Eval(view, "document.getElementById('field').focus(); document.getElementById('other').focus();");
  // The sinks of the earlier load are gone: one call, not two.
  EXPECT_THAT(view.calls, ElementsAre("field-blur:field"));
}

TEST_F(Navigation, AFailedLoadNeverCompletes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    std::function<void()> load;
    QString url;
  };
  // The directory exists and only the file is missing, so the load fails on the file and not on
  // its path.
  const QString missingFile = dir.filePath("missing.html");
  const Case cases[] = {
      {[&] { view.LoadFromResource(QStringLiteral("nosuch")); },
       "res://" + QCoreApplication::applicationFilePath() + "/nosuch"},
      {[&] { view.Navigate(missingFile); }, QUrl::fromLocalFile(missingFile).toString()},
  };
  // Each round starts from a completed page, which gives both ids a known value that the failed
  // load must leave alone. Neither load passes a page number, so even the requested id stays at
  // kEventsPage.
  for (const Case& c : cases) {
    ASSERT_TRUE(LoadPage(view, kEventsPage));
    view.navigation.clear();
    c.load();
    // WaitForUrl is false for a load that finished with an error and also for one that did not
    // finish in time. The log is therefore checked as well.
    EXPECT_FALSE(WaitForUrl(view, c.url)) << c.url.toStdString();
    EXPECT_EQ(view.GetPageId(), kEventsPage);
    EXPECT_EQ(view.GetRequestedPageId(), kEventsPage);
    for (const std::string& step : view.navigation) EXPECT_NE(step.rfind("completed", 0), 0u) << step;
  }
}

TEST_F(Navigation, APageNumberWithoutAPageCompletesEmpty) {
  // Page 0 (the report) is requested before the report file is shown; the page id follows it.
  ASSERT_TRUE(LoadPage(view, kEventsPage));
  ASSERT_TRUE(LoadPage(view, 0));
  EXPECT_EQ(Eval(view, "document.body.children.length").toInt(), 0);
}

TEST_F(Navigation, ASupersededLoadNeverCompletes) {
  view.navigation.clear();
  ASSERT_TRUE(view.LoadFromResource(kEventsPage));
  // The second request follows without running the event loop in between, so the first load is
  // still under way when it is replaced.
  ASSERT_TRUE(view.LoadFromResource(kSecondPage));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.GetPageId() == kSecondPage; }, 5000));
  // The second page is already complete here. The extra wait gives a late completion of the first
  // one the chance to show up in the log.
  QTest::qWait(50);
  std::vector<std::string> completed;
  for (const std::string& step : view.navigation)
    if (step.rfind("completed", 0) == 0) completed.push_back(step);
  EXPECT_THAT(completed, ElementsAre("completed " + PageUrl(kSecondPage)));
  EXPECT_EQ(Eval(view, "document.title").toString(), "Second");
}

TEST_F(Navigation, EventsOfTheOldDocumentStopAtBeforeNavigate) {
  ASSERT_TRUE(LoadPage(view, kEventsPage));
  view.calls.clear();
  // No wait follows, so the script below still runs in the old document. Its blur and click would
  // both match entries of the map if the view were still connected.
  ASSERT_TRUE(view.LoadFromResource(kSecondPage));
  // The old document is still shown until the new one arrives, but it is disconnected.
  Eval(view,
       "document.getElementById('field').focus(); document.getElementById('other').focus();"
       "document.getElementById('fpinext').click();");
  EXPECT_TRUE(view.calls.empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.GetPageId() == kSecondPage; }, 5000));
}

TEST_F(Navigation, AFragmentLinkKeepsTheDocumentConnected) {
  ASSERT_TRUE(LoadPage(view, kEventsPage));
  view.navigation.clear();
  view.calls.clear();
  Click(view, "anchor");
  QTest::qWait(100);
  // A jump within the page causes no navigation step, not even the "before" step at which a view
  // is disconnected. The click that follows shows that dispatch still works.
  EXPECT_TRUE(view.navigation.empty());
  Click(view, "fpinext");
  EXPECT_THAT(view.calls, ElementsAre("name-click:fpinext"));
}

TEST_F(Navigation, RemoteAddressesAreRefused) {
  ASSERT_TRUE(LoadPage(view, kEventsPage));
  view.navigation.clear();
  view.calls.clear();
  Click(view, "remote");
  // The click tries a remote address from inside the page, this call tries one from the program.
  // Both must leave the log empty and the current page in place.
  view.Navigate("https://127.0.0.1:1/");
  QTest::qWait(100);
  EXPECT_TRUE(view.navigation.empty());
  EXPECT_EQ(view.GetCurrentUrl().toStdString(), PageUrl(kEventsPage));
  Click(view, "fpinext");
  EXPECT_THAT(view.calls, ElementsAre("name-click:fpinext"));

  ASSERT_TRUE(LoadPage(view, kRemotePage));
  // The page starts its own remote requests and their outcome arrives later, so the test polls
  // until the value is no longer "pending".
  ASSERT_TRUE(QTest::qWaitFor([&] { return Eval(view, "remote.image").toString() != "pending"; }, 5000));
  EXPECT_EQ(Eval(view, "remote.image").toString(), "refused");
  EXPECT_EQ(Eval(view, "remote.script").toString(), "refused");
}

TEST_F(Navigation, OnlyTheProgramsOwnPagesGetTheBridge) {
  ASSERT_TRUE(LoadPage(view, kEventsPage));
  EXPECT_EQ(Eval(view, "typeof window.quorelHost").toString(), "object");

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The report reuses ids that the event map knows, so an empty call log shows that the view is
  // not connected to it, rather than that no entry matched.
  const QString report = dir.filePath("report.html");
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "<html><body><span id='fpinext' style='display:block;height:30px'>a report</span>"
      "<input id='field'><input id='other'></body></html>");
  // Closing writes out the buffered text, which must be on disk before the view loads the file.
  file.close();
  view.Navigate(report);
  ASSERT_TRUE(WaitForUrl(view, QUrl::fromLocalFile(report).toString()));
  EXPECT_EQ(view.GetCurrentUrl(), QUrl::fromLocalFile(report).toString());
  // A file has no page number, so the id remains that of the last numbered page although the
  // address has changed.
  EXPECT_EQ(view.GetPageId(), kEventsPage);
  EXPECT_EQ(Eval(view, "typeof window.quorelHost").toString(), "undefined");
  view.calls.clear();
  Click(view, "fpinext");
  Eval(view, "document.getElementById('field').focus(); document.getElementById('other').focus();");
  EXPECT_TRUE(view.calls.empty());

  view.Navigate("about:blank");
  EXPECT_EQ(Eval(view, "typeof window.quorelHost").toString(), "undefined");
}

TEST_F(Navigation, AViewWithoutADocumentHasNoElements) {
  // This view never had its initial update and so has no browser. Each lookup must report that
  // through its own empty result, and setting a property must simply do nothing.
  EventsView fresh;
  CHtmlDocument document;
  EXPECT_EQ(fresh.GetDHtmlDocument(&document), E_NOINTERFACE);
  EXPECT_TRUE(document.IsNull());
  CHtmlElementCollection found;
  EXPECT_EQ(fresh.GetElement("field", &found), E_FAIL);
  EXPECT_TRUE(fresh.GetElementInterface("field").IsNull());
  EXPECT_FALSE(fresh.GetElementProperty("field", "value").isValid());
  fresh.SetElementProperty("field", "value", "x");
  EXPECT_EQ(fresh.GetBrowserWindow(), nullptr);
}

}  // namespace
}  // namespace quorel::test
