// A few checks against the program's own pages, through the page host as the views use it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include "ddx.h"
#include "dhtml_view.h"
#include "test_support.h"
#include "web_page.h"

namespace quorel::test {
namespace {

using ::testing::ElementsAre;

constexpr int kStartPage = 199;
constexpr int kProjectInformation = 200;
constexpr int kProjectSetting = 113;
constexpr int kFeedWater = 201;
constexpr int kSystemParameters = 202;
constexpr int kSystemConfiguration = 154;

// Each test supplies its data exchange as a function, so one view serves all the pages. UpdateData
// reaches it through DoDataExchange: false writes the variables to the page, true reads the page
// into them.
class PageView : public CDHTMLView {
 public:
  std::function<void(CDataExchange*)> exchange;
  std::vector<std::string> calls;
  void DoDataExchange(CDataExchange* pDX) override {
    if (exchange) exchange(pDX);
  }
  HRESULT OnNewProject(const CHtmlElement& e) {
    calls.push_back("new:" + e.GetClassName().toStdString());
    return S_OK;
  }
  HRESULT OnExchange(const CHtmlElement& e) {
    calls.push_back("exchange:" + e.GetId().toStdString());
    // The exchange runs while the blur is still being dispatched, so it reads the field as the
    // page's own blur listener left it.
    UpdateData(true);
    return S_OK;
  }
  const DHtmlEventMapEntry* GetDHtmlEventMap() const override {
    static const DHtmlEventMapEntry map[] = {
        {DHTMLEVENTMAPENTRY_CLASS, DISPID_ONCLICK, "NewUFFile", DHtmlHandler(&PageView::OnNewProject)},
        {DHTMLEVENTMAPENTRY_ELEMENT, DISPID_ONBLUR, "daysofchemrefill", DHtmlHandler(&PageView::OnExchange)},
        {DHTMLEVENTMAPENTRY_END, 0, nullptr, nullptr},
    };
    return map;
  }
};

class RealPages : public ::testing::Test {
 protected:
  void SetUp() override { ShowView(view); }
  bool Write(std::function<void(CDataExchange*)> f) {
    // The function stays set after the call and usually refers to the test's local variables. They
    // must live as long as another exchange can happen, for example through a blur that reaches
    // OnExchange.
    view.exchange = std::move(f);
    return view.UpdateData(false);
  }
  bool Read(std::function<void(CDataExchange*)> f) {
    view.exchange = std::move(f);
    return view.UpdateData(true);
  }
  int Index(const char* id) { return view.GetElementProperty(id, "selectedIndex").toInt(); }

  PageView view;
  // Any message box is answered by script and its text kept, so an exchange that complains cannot
  // stop the test to wait for a user. Being declared after the view, it is destroyed first.
  ScriptedMessageBoxes boxes;
};

TEST_F(RealPages, EveryPageLoadsWithoutScriptErrors) {
  for (int id : {kStartPage, kProjectInformation, kProjectSetting, kFeedWater, kSystemParameters,
                 kSystemConfiguration}) {
    ASSERT_TRUE(LoadPage(view, id)) << id;
    EXPECT_FALSE(Eval(view, "document.title").toString().isEmpty()) << id;
    EXPECT_EQ(Eval(view, "typeof window.quorelHost").toString(), "object") << id;
  }
  // One view loads all the pages and its messages are checked once at the end, with their text
  // printed on failure.
  EXPECT_TRUE(view.GetConsoleMessages().isEmpty()) << view.GetConsoleMessages().join('\n').toStdString();
}

TEST_F(RealPages, TheStartPageAnswersItsLookupsAndClassEntries) {
  ASSERT_TRUE(LoadPage(view, kStartPage));
  EXPECT_FALSE(view.GetElementInterface("fileList").IsNull());
  // The class entry needs the whole class attribute: give the element an id to click it by.
  FindElement(view, ".NewUFFile").SetAttribute("id", "newproject");
  Click(view, "newproject");
  EXPECT_THAT(view.calls, ElementsAre("new:NewUFFile"));
}

TEST_F(RealPages, ProjectTextsRoundTripUnchanged) {
  ASSERT_TRUE(LoadPage(view, kProjectInformation));
  std::string name = "a'b\"c</script>\\\n'); alert(1);//";
  // Text outside ASCII and a line break, both of which this field must keep.
  std::string notes = "\xE8\xAE\xBE\xE8\xAE\xA1\xE8\xAF\xB4\xE6\x98\x8E\nsecond line";
  ASSERT_TRUE(Write([&](CDataExchange* dx) {
    DDX_DHtml_ElementText(dx, "projectname", name);
    DDX_DHtml_ElementText(dx, "prjnotes", notes);
  }));
  std::string nameBack, notesBack;
  ASSERT_TRUE(Read([&](CDataExchange* dx) {
    DDX_DHtml_ElementText(dx, "projectname", nameBack);
    DDX_DHtml_ElementText(dx, "prjnotes", notesBack);
  }));
  // A text field holds no line break; everything else arrives as written.
  EXPECT_EQ(nameBack, "a'b\"c</script>\\'); alert(1);//");
  EXPECT_EQ(notesBack, notes);
  EXPECT_TRUE(view.GetConsoleMessages().isEmpty()) << view.GetConsoleMessages().join('\n').toStdString();
}

TEST_F(RealPages, ProjectSettingRadioGroupAndPoreSize) {
  ASSERT_TRUE(LoadPage(view, kProjectSetting));
  int32_t system = 1;
  double pore = 250;
  ASSERT_TRUE(Write([&](CDataExchange* dx) {
    DDX_DHtml_Radio(dx, "unitssystem", system);
    DDX_StrainerPoreSize(dx, pore);
  }));
  // The radio value is a position in the group: 1 selects the button "usunits".
  EXPECT_TRUE(view.GetElementProperty("usunits", "checked").toBool());
  EXPECT_EQ(Index("strainporesize"), 4);
  // Both variables get values that differ from the page's, so the checks below pass only if the
  // read really fills them.
  system = -1;
  pore = 0;
  ASSERT_TRUE(Read([&](CDataExchange* dx) {
    DDX_DHtml_Radio(dx, "unitssystem", system);
    DDX_StrainerPoreSize(dx, pore);
  }));
  EXPECT_EQ(system, 1);
  EXPECT_EQ(pore, 250);
}

TEST_F(RealPages, ThePageRoundsAFieldBeforeTheProgramReadsIt) {
  ASSERT_TRUE(LoadPage(view, kProjectSetting));
  int32_t days = 0;
  view.exchange = [&](CDataExchange* dx) {
    DDX_DHtml_ElementTextWithFormat(dx, "daysofchemrefill", days, "%d");
  };
  Click(view, "daysofchemrefill");
  // The backspace removes a character of the existing content before 1.5 is typed. Moving the
  // focus away then raises the blur: the page rounds 1.5 to 2, and the exchange reads 2 with "%d".
  QTest::keyClicks(view.GetBrowserWindow(), "\b1.5");
  Eval(view, "document.getElementById('strainrecov').focus()");
  EXPECT_THAT(view.calls, ElementsAre("exchange:daysofchemrefill"));
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(days, 2);
}

TEST_F(RealPages, FeedWaterRangeSelectsUseTheGreaterOrEqualSign) {
  ASSERT_TRUE(LoadPage(view, kFeedWater));
  // Each number must select the text of its range: 4 gives "<5" and 301 the last bound. The sign's
  // bytes and "300" are separate literals because a hex escape would otherwise take the digits as
  // its own.
  for (const auto& [value, text] : {std::pair<float, const char*>{4, "<5"},
                                    {49, "<50"},
                                    {301,
                                     "\xE2\x89\xA5"
                                     "300"},
                                    {0, "Unknown"}}) {
    // The exchange takes a variable that it can also fill when reading, so the constant is copied
    // first.
    float v = value;
    ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_RangeSelect(dx, "feedwaterntu", v); }));
    const QStringList options = view.GetElementInterface("feedwaterntu").GetOptionTexts();
    // The index is -1 when nothing is selected, so this has to stop the test before the index is
    // used on the list.
    ASSERT_GE(Index("feedwaterntu"), 0) << value;
    EXPECT_EQ(options[Index("feedwaterntu")].toStdString(), text) << value;
  }
  Eval(view, "document.getElementById('feedwaterntu').selectedIndex = 2");  // "<10"
  float read = 0;
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_RangeSelect(dx, "feedwaterntu", read); }));
  // A range reads back as the whole number just below its bound: "<10" gives 9, in line with 4 for
  // "<5" and 49 for "<50" above.
  EXPECT_EQ(read, 9);
}

TEST_F(RealPages, ChemicalOptionsAddedByScriptAreSelectedByName) {
  ASSERT_TRUE(LoadPage(view, kSystemParameters));
  CHtmlDocument document;
  ASSERT_EQ(view.GetDHtmlDocument(&document), S_OK);
  CWebPage page;
  ASSERT_TRUE(page.SetDocument(document));
  const std::string name = "Acid \"A\" 'x'";
  ASSERT_TRUE(page.CallJScript("AddOption", name, name, "regacidname")) << page.GetErrorText();
  // The second call repeats the first on purpose: the count at the end must still be 1, so a name
  // already in the list is not added again.
  ASSERT_TRUE(page.CallJScript("AddOption", name, name, "regacidname")) << page.GetErrorText();
  // The name has 12 characters and fits the 16 bytes with its terminator. The exchange is given
  // the buffer's size along with it.
  char stored[16] = "Acid \"A\" 'x'";
  std::string model = "MB20";
  ASSERT_TRUE(Write([&](CDataExchange* dx) {
    DDX_SelectStringBuffer(dx, "regacidname", stored, sizeof stored);
    DDX_ModuleType(dx, model);
  }));
  EXPECT_GE(Index("regacidname"), 0);
  EXPECT_EQ(Index("moduletype"), 2);
  // The empty buffer makes the comparison below depend on what the read brings back.
  char back[16] = "";
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_SelectStringBuffer(dx, "regacidname", back, sizeof back); }));
  EXPECT_STREQ(back, stored);
  EXPECT_EQ(view.GetElementInterface("regacidname").GetOptionTexts().count(QString::fromStdString(name)), 1);
}

}  // namespace
}  // namespace quorel::test
