// Script calls through CWebPage against the elements fixture page.
#include "web_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include "dhtml_view.h"
#include "test_support.h"

namespace quorel::test {
namespace {

// Each test starts with a shown view, the elements page loaded and a page object attached to it. A
// failed assertion in SetUp keeps the test body from running.
class WebPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowView(view);
    ASSERT_TRUE(LoadPage(view, kElementsPage));
    // Fetched only after the load has completed, because loading another page makes a document
    // handle stale.
    CHtmlDocument document;
    ASSERT_EQ(view.GetDHtmlDocument(&document), S_OK);
    ASSERT_TRUE(page.SetDocument(document));
  }

  CDHTMLView view;
  CWebPage page;
};

TEST_F(WebPage, ArgumentsArriveExactlyAsGiven) {
  // Texts that would end a string literal, a line or a script element if the call were pasted
  // together as source. The empty one checks that an argument without characters still counts as
  // an argument.
  const std::string texts[] = {
      "plain",
      "a'b\"c\\d",
      "line\nbreak\r\nand\ttab",
      "\xE2\x80\xA8 and \xE2\x80\xA9",  // U+2028 and U+2029, line breaks to an old script engine
      "x</script><script>window.hacked = 1</script>",
      "'); window.hacked = 1; //",
      "\xE7\xA1\xAB\xE9\x85\xB8 \xF0\x9F\x98\x80",  // Chinese and an emoji
      "",
  };
  for (const std::string& text : texts) {
    QVariant result;
    ASSERT_TRUE(page.CallJScript("echo", {text, "2nd"}, &result)) << text;
    // The reply is the arguments joined by '|', then '#' and their number: "" and "2nd" give
    // "|2nd#2". A lost, split or altered argument therefore shows.
    EXPECT_EQ(result.toString().toStdString(), text + "|2nd#2") << text;
  }
  // The variable would exist if any of the texts had run as script. One check after the loop is
  // enough, as all calls go to the same window.
  EXPECT_EQ(Eval(view, "typeof window.hacked").toString(), "undefined");
}

TEST_F(WebPage, ThreeTextArgumentsReachAddOption) {
  const std::string value = "a'b\"c\\";
  const std::string text = "x</script>y\xE2\x80\xA8z";
  ASSERT_TRUE(page.CallJScript("AddOption", value, text, "names"));
  // The same option is sent twice on purpose: the list must still hold one entry.
  ASSERT_TRUE(page.CallJScript("AddOption", value, text, "names"));
  EXPECT_EQ(Eval(view, "document.getElementById('names').options.length").toInt(), 1);
  EXPECT_EQ(Eval(view, "document.getElementById('names').options[0].value").toString().toStdString(), value);
  EXPECT_EQ(view.GetElementInterface("names").GetOptionTexts(), QStringList{QString::fromStdString(text)});
}

TEST_F(WebPage, CallsWithoutArgumentsAndWithoutResult) {
  QVariant result;
  ASSERT_TRUE(page.CallJScript("echo", std::vector<std::string>{}, &result));
  EXPECT_EQ(result.toString(), "#0");
  EXPECT_TRUE(page.CallJScript("echo"));
  // A successful call does not clear the error text, so an empty one means that nothing has failed
  // since the object was made.
  EXPECT_TRUE(page.GetErrorText().empty());
}

TEST_F(WebPage, FailuresLeaveTheirText) {
  struct Case {
    const char* func;
    const char* error;
  };
  // A name that exists but cannot be called is reported as an exception, not as an unknown name.
  const Case cases[] = {
      {"nosuch", "JSCall Error:\nUnknown name."},
      {"thrower", "JSCall Error:\nException occurred."},
      {"notAFunction", "JSCall Error:\nException occurred."},
  };
  for (const Case& c : cases) {
    // A marker value: a failed call must leave the caller's result alone.
    QVariant result("untouched");
    EXPECT_FALSE(page.CallJScript(c.func, std::vector<std::string>{}, &result)) << c.func;
    EXPECT_EQ(page.GetErrorText(), c.error) << c.func;
    EXPECT_EQ(result.toString(), "untouched") << c.func;
  }
}

TEST_F(WebPage, WithoutAUsableDocumentNothingIsCalled) {
  CWebPage detached;
  EXPECT_FALSE(detached.CallJScript("echo"));
  EXPECT_EQ(detached.GetErrorText(), "JSCall Error:\nCannot GetScript");
  EXPECT_FALSE(detached.SetDocument(CHtmlDocument()));
  EXPECT_EQ(detached.GetErrorText(), "JSCall Error:\nNULL pointer");

  // A second handle to the elements page. Loading the next page makes both this one and the one
  // held by the fixture's page object stale, though neither is null, so they reach other error
  // texts than a null document does.
  CHtmlDocument old;
  ASSERT_EQ(view.GetDHtmlDocument(&old), S_OK);
  ASSERT_TRUE(LoadPage(view, kSecondPage));
  EXPECT_FALSE(page.CallJScript("echo"));
  EXPECT_EQ(page.GetErrorText(), "JSCall Error:\nCannot GetScript");
  EXPECT_FALSE(detached.SetDocument(old));
  EXPECT_EQ(detached.GetErrorText(), "JSCall Error:\nFailed to get HTML document COM object");
}

TEST_F(WebPage, SystemMessagesForCodesWithoutOne) {
  EXPECT_EQ(CWebPage::GetSystemErrorMessage(12345), "FormatMessage Netive Error");
  EXPECT_EQ(CWebPage::GetSystemErrorMessage(DISP_E_UNKNOWNNAME), "Unknown name.");
}

}  // namespace
}  // namespace quorel::test
