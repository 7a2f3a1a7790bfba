// Texts from the user or from files reach the pages as text, never as markup or script: project
// texts written by the program, chemical names added as options, values of the configuration
// list, and recent-file paths in the start page's list.
#include <gtest/gtest.h>

#include <QWebFrame>

#include "page_test_host.h"

namespace quorel::pagetest {
namespace {

std::string S(const QString& s) {
  return s.toStdString();
}

const QStringList& HostileTexts() {
  static const QStringList texts = {
      QStringLiteral("a'b\"c</script>\\"),
      QStringLiteral("'); window.__pwned = 1; //"),
      QStringLiteral("<img src=x onerror=\"window.__pwned = 1\">"),
      QStringLiteral("<b>bold</b> & &amp; &lt;"),
      QStringLiteral("line\nbreak") + QChar(0x2028) + QStringLiteral("sep") + QChar(0x2029),
      QString::fromUtf8("聚合氯化铝 \"PAC\""),
  };
  return texts;
}

bool Pwned(PageTestHost& host) {
  return host.Eval("typeof window.__pwned !== 'undefined'").toBool();
}

int MarkupCount(PageTestHost& host) {
  return host.Eval("document.getElementsByTagName('img').length + document.getElementsByTagName('b').length")
      .toInt();
}

TEST(TextSafety, ProjectTextsWrittenByTheProgramStayText) {
  PageTestHost host;
  ASSERT_TRUE(host.LoadPage(200));
  const int markup = MarkupCount(host);
  for (const QString& text : HostileTexts()) {
    for (const char* id : {"projectname", "designer", "prjnotes"}) {
      host.WriteValue(id, text);
      host.Focus(id);
      host.Blur(id);
      const QString expected = QString(id) == "prjnotes" ? text : QString(text).remove('\n');
      EXPECT_EQ(host.Value(id), expected) << id;
    }
  }
  EXPECT_FALSE(Pwned(host));
  EXPECT_EQ(MarkupCount(host), markup);
}

TEST(TextSafety, ChemicalNamesBecomeOptionTextsAsTheyAre) {
  PageTestHost host;
  ASSERT_TRUE(host.LoadPage(202));
  const int markup = MarkupCount(host);
  for (const QString& name : HostileTexts()) host.Call("AddOption", {name, name, "regcoagname"});
  QStringList expected;
  for (const QString& name : HostileTexts())
    expected << QString(name).replace(QChar(0x2028), ' ').remove(QChar(0x2029));
  const QStringList values = host.OptionValues("regcoagname");
  ASSERT_EQ(values.size(), HostileTexts().size());
  for (int i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], HostileTexts()[i]);
  EXPECT_TRUE(host.OptionTexts("regcoagname").at(2).startsWith("<img src=x"));
  EXPECT_FALSE(Pwned(host));
  EXPECT_EQ(MarkupCount(host), markup);
}

TEST(TextSafety, ConfigurationListValuesStayText) {
  PageTestHost host;
  ASSERT_TRUE(host.LoadPage(154));
  const QString hostile = HostileTexts().at(2);
  host.Call("AddNewItem", {"configurationlist", hostile, "5", "4", "1", "200", "1"});
  EXPECT_EQ(host.Element("configurationlist").findAll("tbody td").at(1).toPlainText(), hostile);
  EXPECT_FALSE(Pwned(host));
  EXPECT_EQ(host.Element("configurationlist").findAll("img").count(), 0);
}

// The start page's list of recent projects, written the way the start page view writes it, with
// the path escaped: it shows the path exactly and its text reads back exactly.
TEST(TextSafety, RecentFilePathsAreShownAsText) {
  PageTestHost host;
  ASSERT_TRUE(host.LoadPage(199));
  const QStringList paths = {
      QStringLiteral("/home/u/a  b&<img src=x onerror=\"window.__pwned=1\">'.qrl"),
      QString::fromUtf8("/home/u/工程 1/</TABLE><script>window.__pwned=1</script>.qrl"),
      QStringLiteral("/home/u/plain.qrl"),
  };
  QString html = "<table class='tbitem'>\n";
  for (const QString& path : paths)
    html += QStringLiteral(
                "<tr><td width=20><img src='res:/images/#176'></td><td><span class=%1>%2</span></td></tr>")
                .arg("file", path.toHtmlEscaped().replace('\'', "&#39;"));
  html += "</TABLE>";
  // "fileList" as the view asks for it; the page's id is "filelist".
  QWebElement list;
  for (const QWebElement& e : host.Frame()->documentElement().findAll("[id]"))
    if (e.attribute("id").compare("fileList", Qt::CaseInsensitive) == 0) list = e;
  ASSERT_FALSE(list.isNull());
  list.setInnerXml(html);
  host.Wait(50);
  const QWebElementCollection rows = list.findAll("span.file");
  ASSERT_EQ(rows.count(), paths.size());
  for (int i = 0; i < paths.size(); ++i)
    EXPECT_EQ(S(rows.at(i).evaluateJavaScript("this.textContent").toString()), S(paths[i]));
  EXPECT_EQ(list.findAll("img").count(), paths.size()) << "only the bullets are images";
  EXPECT_FALSE(Pwned(host));
  EXPECT_TRUE(host.FailedRequests().isEmpty()) << S(host.FailedRequests().join("\n"));
  host.SaveScreenshot("page-199-recent");
}

}  // namespace
}  // namespace quorel::pagetest
