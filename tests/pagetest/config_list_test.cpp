// The configuration list of the System Configuration page: its headings, numbered rows of six
// values, emptying, and a row click that fills the skid fields.
#include <gtest/gtest.h>

#include <QWebFrame>

#include "page_test_host.h"

namespace quorel::pagetest {
namespace {

// Google Test prints a std::string as readable text when a comparison fails.
std::string S(const QString& s) {
  return s.toStdString();
}

// Each test gets its own fixture and so its own host, and no rows carry over. A failed load in
// SetUp skips the test body.
class ConfigList : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.LoadPage(154)); }
  // Reads textContent, which keeps outer blanks; that is why the first heading is expected as
  // "Item " with its trailing space.
  QStringList Headings() {
    return host
        .Eval(
            "(function(){ var r = [], h = "
            "document.getElementById('configurationlist').getElementsByTagName('th');"
            " for (var i = 0; i < h.length; i++) r.push(h[i].textContent); return r; })()")
        .toStringList();
  }
  QStringList Row(int index) {
    QWebElement row = host.Element("configurationlist").findAll("tbody tr").at(index);
    QStringList cells;
    for (const QWebElement& cell : row.findAll("td")) cells << cell.toPlainText();
    return cells;
  }
  int RowCount() { return host.Element("configurationlist").findAll("tbody tr").count(); }
  // The list's id goes first, then the six values. The row's label is not passed: the page numbers
  // the rows itself.
  void Add(const QStringList& values) {
    QStringList args{"configurationlist"};
    args << values;
    host.Call("AddNewItem", args);
  }
  PageTestHost host;
};

TEST_F(ConfigList, AnEmptyListShowsTheSevenHeadings) {
  EXPECT_EQ(Headings(), (QStringList{"Item ", "Module(s) per Skid", "Total Skid(s)", "Operating Skid(s)",
                                     "Standby Skid(s) for Large-Scale System", "Total Module(s)",
                                     "Skid(s) Backwashing Simultaneously"}));
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(S(host.ComputedStyle("configurationlist", "width")), "710px");
  EXPECT_EQ(S(host.ComputedStyle("configurationlist", "height")), "160px");
}

TEST_F(ConfigList, AddsNumberedRowsAndEmptiesThem) {
  // The sample rows are consistent: 40 modules on 5 skids make 200, and the 5 skids are 4
  // operating and 1 standby.
  Add({"40", "5", "4", "1", "200", "1"});
  Add({"36", "6", "5", "1", "216", "1"});
  ASSERT_EQ(RowCount(), 2);
  EXPECT_EQ(Row(0), (QStringList{"Case 1", "40", "5", "4", "1", "200", "1"}));
  EXPECT_EQ(Row(1), (QStringList{"Case 2", "36", "6", "5", "1", "216", "1"}));
  host.SaveScreenshot("page-154-list");
  host.Call("deleteAllItem");
  // The headings must outlive the emptying, so both counts are checked.
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(Headings().size(), 7);
  Add({"10", "2", "2", "0", "20", "1"});
  EXPECT_EQ(S(Row(0).first()), "Case 1") << "numbering starts again";
}

TEST_F(ConfigList, ARowClickFillsTheSkidFieldsAndFocusesModulesPerSkid) {
  host.Write("largesystem", "checked", "true");
  Add({"40", "5", "4", "1", "200", "1"});
  // The six values all differ, so two fields filled in the wrong order would show; the last one is
  // 2 to tell this row from the first.
  Add({"36", "6", "5", "1", "216", "2"});
  QWebElement second = host.Element("configurationlist").findAll("tbody tr").at(1);
  host.ClickElement(second);
  // The cells after "Case 2" land in the fields in column order, from modules per skid to skids
  // backwashing together.
  EXPECT_EQ(S(host.Value("perskidmodulenumber")), "36");
  EXPECT_EQ(S(host.Value("totalskids")), "6");
  EXPECT_EQ(S(host.Value("skidsnumber")), "5");
  EXPECT_EQ(S(host.Value("backupskids")), "1");
  EXPECT_EQ(S(host.Value("totalmodules")), "216");
  EXPECT_EQ(S(host.Value("bwracks")), "2");
  EXPECT_EQ(S(host.FocusedId()), "perskidmodulenumber");
  EXPECT_TRUE(second.hasClass("selected"));
  EXPECT_EQ(S(host.Tip("totalskids")), "");
  // Another row moves the selection.
  QWebElement first = host.Element("configurationlist").findAll("tbody tr").at(0);
  host.ClickElement(first);
  EXPECT_TRUE(first.hasClass("selected"));
  // The handle was taken before the second click, so this looks at the same row element and sees
  // its class removed.
  EXPECT_FALSE(second.hasClass("selected"));
  EXPECT_EQ(S(host.Value("perskidmodulenumber")), "40");
  // A click on the headings selects nothing.
  QWebElement heading = host.Element("configurationlist").findFirst("th");
  host.ClickElement(heading);
  // The first row's 40 is still there, so the heading click did not overwrite the fields.
  EXPECT_EQ(S(host.Value("perskidmodulenumber")), "40");
}

}  // namespace
}  // namespace quorel::pagetest
