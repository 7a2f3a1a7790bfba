// Event maps and their dispatch against the events fixture page, with real mouse input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include "events_view.h"
#include "test_support.h"
#include "web_page.h"

namespace quorel::test {
namespace {

using ::testing::ElementsAre;

class Events : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowView(view);
    ASSERT_TRUE(LoadPage(view, kEventsPage));
    view.calls.clear();
  }

  // Moves the focus from `from` to `to` the way a user tabbing on would.
  void Blur(const QString& from, const QString& to) {
    Eval(view,
         "document.getElementById('" + from + "').focus(); document.getElementById('" + to + "').focus();");
  }

  EventsView view;
};

TEST_F(Events, EachEntryKindServesItsElements) {
  struct Case {
    const char* element;
    const char* call;  // empty: no handler runs
  };
  const Case cases[] = {
      {"fpinext", "name-click:fpinext"},
      // Names compare exactly: another case falls through to the tag entry.
      {"FPINEXTX", "tag-click:FPINEXTX"},
      {"tagged", "tag-click:tagged"},
      // A class entry needs the whole class attribute.
      {"inner", ""},
      // A click on the content of a button is the button's.
      {"underlined", "button-click:ffwdnext"},
  };
  for (const Case& c : cases) {
    view.calls.clear();
    Click(view, c.element);
    if (*c.call)
      EXPECT_THAT(view.calls, ElementsAre(c.call)) << c.element;
    else
      EXPECT_TRUE(view.calls.empty()) << c.element;
  }
}

TEST_F(Events, AClassEntryNeedsTheWholeClassAttribute) {
  Eval(view,
       "document.querySelector('.NewUFFile').id = 'one';"
       "document.querySelectorAll('.NewUFFile')[1].id = 'two';");
  Click(view, "one");
  Click(view, "two");
  EXPECT_THAT(view.calls, ElementsAre("class-click:one", "tag-click:two"));
}

TEST_F(Events, FalseCancelsACheckBoxAndTrueLetsItChange) {
  view.results["box-click"] = S_FALSE;
  Click(view, "box");
  EXPECT_FALSE(Eval(view, "document.getElementById('box').checked").toBool());
  view.results["box-click"] = S_OK;
  Click(view, "box");
  EXPECT_TRUE(Eval(view, "document.getElementById('box').checked").toBool());
  EXPECT_THAT(view.calls, ElementsAre("box-click:box", "box-click:box"));
}

TEST_F(Events, FalseCancelsALinkAndTrueFollowsIt) {
  view.results["link-click"] = E_FAIL;
  view.navigation.clear();
  Click(view, "link");
  QTest::qWait(100);
  EXPECT_TRUE(view.navigation.empty());
  EXPECT_EQ(view.GetPageId(), kEventsPage);

  view.results["link-click"] = S_OK;
  Click(view, "link");
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.GetCurrentUrl().endsWith("/9002"); }, 5000));
  EXPECT_THAT(view.calls, ElementsAre("link-click:link", "link-click:link"));
}

TEST_F(Events, ThePagesOwnListenersRunFirst) {
  Eval(view, "document.getElementById('rounded').value = '2.6'");
  Blur("rounded", "other");
  EXPECT_THAT(view.calls, ElementsAre("rounded-blur=3:rounded"));
  Eval(view, "pageLog = []");
  view.inside = [&](const std::string&) { Eval(view, "note('program')"); };
  Click(view, "box");
  EXPECT_EQ(Eval(view, "pageLog.join(',')").toString(), "page-click,program");
}

TEST_F(Events, BlurReachesOnlyAnElementSink) {
  Blur("field", "other");
  // The name entry for the same blur never fires: blur does not reach the document.
  EXPECT_THAT(view.calls, ElementsAre("field-blur:field"));
}

TEST_F(Events, TwoEntriesForOneElementShareOneSink) {
  Eval(view,
       "var f = document.getElementById('field'); f.value = 'x';"
       "f.dispatchEvent(new Event('change', {bubbles: true}));");
  Blur("field", "other");
  EXPECT_THAT(view.calls, ElementsAre("field-change:field", "field-blur:field"));
}

TEST_F(Events, ASinkDispatchesByTheElementsExactId) {
  // "OTHER" finds the element "other" (lookup ignores case), but dispatch compares the id exactly.
  Blur("other", "field");
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(Events, ChangeOfASelectReachesItsSink) {
  Eval(view,
       "var s = document.getElementById('sel'); s.selectedIndex = 1;"
       "s.dispatchEvent(new Event('change', {bubbles: true}));");
  EXPECT_THAT(view.calls, ElementsAre("sel-change:sel"));
}

TEST_F(Events, MouseOverAndOutReachTheirEntries) {
  MoveTo(view, "hover");
  MoveTo(view, "bottom");
  EXPECT_THAT(view.calls, ElementsAre("hover-over:hover", "hover-out:hover"));
}

TEST_F(Events, ReconnectingOnOneDocumentKeepsOneDispatchPerEvent) {
  view.DisconnectDHtmlElementEvents();
  Blur("field", "other");
  EXPECT_TRUE(view.calls.empty());
  view.ConnectDHtmlElementEvents();
  view.ConnectDHtmlElementEvents();
  Blur("field", "other");
  EXPECT_THAT(view.calls, ElementsAre("field-blur:field"));
}

TEST_F(Events, AHandlersNestedEventsAreHeldOff) {
  view.inside = [&](const std::string& handler) {
    if (handler != "guarded-click") return;
    // What a modal box does: the page sees other events while the handler waits.
    Eval(view,
         "document.getElementById('fpinext').click();"
         "document.getElementById('field').focus(); document.getElementById('other').focus();");
  };
  Click(view, "guarded");
  EXPECT_THAT(view.calls, ElementsAre("guarded-click:guarded"));
  // Afterwards events flow again.
  Click(view, "fpinext");
  EXPECT_THAT(view.calls, ElementsAre("guarded-click:guarded", "name-click:fpinext"));
}

TEST_F(Events, AModalBoxInAHandlerHoldsOffTheView) {
  ScriptedMessageBoxes boxes;
  boxes.during = [&] {
    if (boxes.texts.size() < 5) Blur("field", "other");
  };
  view.inside = [&](const std::string& handler) {
    if (handler == "field-blur") view.MessageBox("question", kAppCaption, MB_OKCANCEL);
  };
  Blur("field", "other");
  Blur("field", "other");
  // One box per user blur: the blur that the box itself caused did not start another.
  EXPECT_EQ(boxes.texts.size(), 2u);
  EXPECT_THAT(view.calls, ElementsAre("field-blur:field", "field-blur:field"));
}

TEST_F(Events, TheCurrentEventExistsOnlyInsideAHandler) {
  EXPECT_EQ(view.GetEvent(), nullptr);
  DISPID seen = 0;
  QString source;
  view.inside = [&](const std::string&) {
    ASSERT_NE(view.GetEvent(), nullptr);
    seen = view.GetEvent()->GetEventId();
    source = view.GetEvent()->GetSrcElement().GetId();
  };
  Click(view, "fpinext");
  EXPECT_EQ(seen, DISPID_ONCLICK);
  EXPECT_EQ(source, "fpinext");
  EXPECT_EQ(view.GetEvent(), nullptr);
}

}  // namespace
}  // namespace quorel::test
