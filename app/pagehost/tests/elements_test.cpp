// Element access of a page view against the elements fixture page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include "events_view.h"
#include "test_support.h"

namespace quorel::test {
namespace {

class Elements : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowView(view);
    ASSERT_TRUE(LoadPage(view, kElementsPage));
  }
  // The name is evaluated as a script expression, so it can be any list variable of the page.
  QStringList Log(const char* name) { return Eval(view, QString::fromLatin1(name)).toStringList(); }

  CDHTMLView view;
};

TEST_F(Elements, LookupMatchesIdOrNameIgnoringCase) {
  struct Case {
    const char* key;
    size_t count;
    // Empty for an element that has a name but no id.
    const char* firstId;
  };
  // Keys match in any letter case. "unitssystem" is the shared name of three elements, so the
  // count is 3 and the first in the list is metricunits.
  const Case cases[] = {
      {"fileList", 1, "filelist"},       {"FILELIST", 1, "filelist"}, {"nameonly", 1, ""},
      {"unitssystem", 3, "metricunits"}, {"UsUnits", 1, "usunits"},
  };
  for (const Case& c : cases) {
    CHtmlElementCollection found;
    // Starts as true, so the single matches prove that the call writes false.
    bool several = true;
    ASSERT_EQ(view.GetElement(c.key, &found, &several), S_OK) << c.key;
    ASSERT_EQ(found.size(), c.count) << c.key;
    EXPECT_EQ(several, c.count > 1) << c.key;
    EXPECT_EQ(found.front().GetId().toStdString(), c.firstId) << c.key;
  }
  CHtmlElementCollection found;
  // Nothing found is reported as E_FAIL with an empty collection, and the third argument may be
  // left out.
  EXPECT_EQ(view.GetElement("nosuch", &found), E_FAIL);
  EXPECT_TRUE(found.empty());
  // Several matches make no single element.
  EXPECT_TRUE(view.GetElementInterface("unitssystem").IsNull());
  // Found by its name alone, which is enough when the match is unique.
  EXPECT_EQ(view.GetElementInterface("nameonly").GetProperty("value").toString(), "by name");
}

TEST_F(Elements, ProgramWritesRunThePagesValueChangeHandlersAtOnce) {
  view.SetElementProperty("mintmaxtlimit", "value", "45");
  EXPECT_THAT(Log("changes"), ::testing::ElementsAre("mintmaxtlimit=45"));
  // The same value again changes nothing, so the page's handlers do not run again.
  view.SetElementProperty("mintmaxtlimit", "value", "45");
  EXPECT_THAT(Log("changes"), ::testing::ElementsAre("mintmaxtlimit=45"));
  // The page keeps two lists: this one records both writes, while the list of changes has a single
  // entry because the second value was equal.
  EXPECT_THAT(Log("writes"), ::testing::ElementsAre("mintmaxtlimit.value", "mintmaxtlimit.value"));
  // Checked states and selections go the same way; other properties are set directly.
  view.SetElementProperty("usunits", "checked", true);
  // Minus one clears the selection and takes the same route through the page as a value does.
  view.SetElementProperty("names", "selectedIndex", -1);
  view.SetElementProperty("mintmaxtlimit", "title", "tip");
  EXPECT_THAT(Log("writes"), ::testing::ElementsAre("mintmaxtlimit.value", "mintmaxtlimit.value",
                                                    "usunits.checked", "names.selectedIndex"));
  EXPECT_TRUE(view.GetElementProperty("usunits", "checked").toBool());
  // Checking one radio of the group makes the browser uncheck the other.
  EXPECT_FALSE(view.GetElementProperty("metricunits", "checked").toBool());
  EXPECT_EQ(view.GetElementProperty("mintmaxtlimit", "title").toString(), "tip");
  // No trace of the way the value came in.
  EXPECT_FALSE(view.GetElementInterface("mintmaxtlimit").GetAttribute("data-quorel-write").size());
}

TEST_F(Elements, AWriteWithoutThePagesWriterSetsThePropertyDirectly) {
  // This page does not provide the write function that the elements page has, so the view has to
  // fall back to setting the property itself.
  ASSERT_TRUE(LoadPage(view, kEventsPage));
  view.SetElementProperty("field", "value", "direct");
  view.SetElementProperty("box", "checked", true);
  EXPECT_EQ(Eval(view, "document.getElementById('field').value").toString(), "direct");
  EXPECT_TRUE(Eval(view, "document.getElementById('box').checked").toBool());
}

TEST_F(Elements, ValuesArriveAsData) {
  // Each text would break out of a quoted string, end a script block or split a line if it were
  // pasted into a script. Several would then set window.hacked, which the last check looks for.
  const QString texts[] = {
      "a'b\"c\\d",
      "x</script><script>window.hacked = 1</script>",
      "'); window.hacked = 1; //",
      QString::fromUtf8("line\xE2\x80\xA8sep\xE2\x80\xA9para"),
      QString::fromUtf8("中文 \xF0\x9F\x98\x80"),
      "",
  };
  for (const QString& text : texts) {
    view.SetElementProperty("mintmaxtlimit", "value", text);
    EXPECT_EQ(view.GetElementProperty("mintmaxtlimit", "value").toString(), text);
    // The added line breaks are tried on the title, and they must come back exactly, with the
    // carriage return kept.
    view.SetElementProperty("mintmaxtlimit", "title", text + "\n\r\n");
    EXPECT_EQ(view.GetElementProperty("mintmaxtlimit", "title").toString(), text + "\n\r\n");
  }
  EXPECT_EQ(Eval(view, "typeof window.hacked").toString(), "undefined");
}

TEST_F(Elements, PropertyNamesMustBePlainIdentifiers) {
  CHtmlElement field = view.GetElementInterface("mintmaxtlimit");
  // A name that is more than an identifier is refused before it can become part of a script: the
  // write returns false and a read gives an invalid value.
  EXPECT_FALSE(field.SetProperty("value = 'x'; window.hacked = 1; this.title", "y"));
  EXPECT_FALSE(field.GetProperty("value; window.hacked = 1").isValid());
  EXPECT_FALSE(field.GetProperty("").isValid());
  EXPECT_EQ(Eval(view, "typeof window.hacked").toString(), "undefined");
  EXPECT_FALSE(view.GetElementProperty("nosuch", "value").isValid());
  // Writing to an element that does not exist is silently ignored, so callers get no sign of a
  // mistyped id.
  view.SetElementProperty("nosuch", "value", "ignored");
}

TEST_F(Elements, ReadsAndWritesMarkupTextAndStyle) {
  CHtmlElement list = view.GetElementInterface("fileList");
  list.SetInnerHtml("<table class='tbitem'><tr><td><span class='file'>/a/b.qrl</span></td></tr></table>");
  EXPECT_EQ(list.GetInnerText().trimmed(), "/a/b.qrl");
  CHtmlElement span = FindElement(view, "span.file");
  ASSERT_FALSE(span.IsNull());
  EXPECT_EQ(span.GetClassName(), "file");
  // An HTML document reports tag names in capitals, however the markup spelled them.
  EXPECT_EQ(span.GetTagName(), "SPAN");
  span.SetStyle("text-decoration", "underline");
  span.SetStyle("color", "#ff0000");
  EXPECT_EQ(span.GetStyle("text-decoration"), "underline");
  // The browser returns colors in its own notation, so ff0000 comes back as 255, 0, 0. Comparing
  // with the text that was set would fail.
  EXPECT_EQ(span.GetStyle("color"), "rgb(255, 0, 0)");
  EXPECT_EQ(view.GetElementInterface("usunits").GetType(), "radio");
  // An element without a type property gives an empty string.
  EXPECT_EQ(list.GetType(), "");
}

TEST_F(Elements, FocusesAndScrolls) {
  view.GetElementInterface("mintmaxtlimit").Focus();
  EXPECT_EQ(Eval(view, "document.activeElement.id").toString(), "mintmaxtlimit");
  // Still at the top, so the scroll position checked below comes from ScrollIntoView alone.
  EXPECT_EQ(Eval(view, "window.scrollY").toInt(), 0);
  view.GetElementInterface("plain").ScrollIntoView(true);
  EXPECT_GT(Eval(view, "window.scrollY").toInt(), 1000);
}

TEST_F(Elements, ADocumentHandleGoesStaleWithTheNextNavigation) {
  CHtmlDocument document;
  ASSERT_EQ(view.GetDHtmlDocument(&document), S_OK);
  EXPECT_TRUE(document.IsCurrent());
  ASSERT_TRUE(view.LoadFromResource(kSecondPage));
  // The old handle is out of date but not null. Code that keeps a handle across a navigation has
  // to ask IsCurrent, since IsNull does not notice the change.
  EXPECT_FALSE(document.IsCurrent());
  EXPECT_FALSE(document.IsNull());
}

}  // namespace
}  // namespace quorel::test
