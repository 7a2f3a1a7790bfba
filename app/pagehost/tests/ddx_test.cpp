// The page field exchange against the exchange fixture page: every operation in both directions,
// and the failure path.
#include "ddx.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "dhtml_view.h"
#include "test_support.h"

namespace quorel::test {
namespace {

using ::testing::ElementsAre;

// A view whose field list can be swapped at run time: UpdateData ends up in DoDataExchange, which
// passes its exchange object on to the stored function.
class ExchangeView : public CDHTMLView {
 public:
  std::function<void(CDataExchange*)> exchange;
  void DoDataExchange(CDataExchange* pDX) override {
    // Calling an empty std::function throws, so a view without a field list exchanges nothing
    // instead.
    if (exchange) exchange(pDX);
  }
};

// Every test gets its own fixture object, and with it a newly loaded page, so values left in
// fields do not carry over between tests.
class Exchange : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowView(view);
    ASSERT_TRUE(LoadPage(view, kExchangePage));
  }

  // Writes into the page, then reads back.
  template <typename F>
  bool Write(F&& f) {
    // The lambda stays stored after the call and usually refers to locals of the test. Write and
    // Read replace it before each exchange; a later UpdateData from elsewhere would run it with
    // variables that may be gone.
    view.exchange = std::forward<F>(f);
    return view.UpdateData(false);
  }
  template <typename F>
  bool Read(F&& f) {
    view.exchange = std::forward<F>(f);
    // True means page to variables, false means variables to page. The result is false when a
    // field could not be read.
    return view.UpdateData(true);
  }

  QString Value(const char* id) { return view.GetElementProperty(id, "value").toString(); }
  // The text travels through an attribute instead of being pasted into the script, so quotes and
  // backslashes need no escaping. The id is pasted in and therefore has to be a plain one.
  void SetValue(const char* id, const QString& text) {
    view.GetElementInterface(id).SetAttribute("data-test", text);
    Eval(view,
         QString("var e = document.getElementById('%1'); e.value = e.getAttribute('data-test');").arg(id));
  }
  void SetIndex(const char* id, int index) {
    Eval(view, QString("document.getElementById('%1').selectedIndex = %2;").arg(id).arg(index));
  }
  // A missing element gives an invalid value, which turns into 0 here and false in Checked. An
  // expected 0 or false therefore does not prove that the element exists.
  int Index(const char* id) { return view.GetElementProperty(id, "selectedIndex").toInt(); }
  bool Checked(const char* id) { return view.GetElementProperty(id, "checked").toBool(); }

  ExchangeView view;
  // Collects the texts of the message boxes, so that a test can check which prompts came up and
  // how many.
  ScriptedMessageBoxes boxes;
};

TEST_F(Exchange, TextsRoundTripExactly) {
  // Mixes both quote characters, a closing script tag, a backslash and two three-byte UTF-8
  // characters, all of which would suffer if the value were pasted into script or markup
  // unescaped.
  std::string text = "a'b\"c</script>\\ \xE7\xA1\xAB\xE9\x85\xB8";
  // U+2028 is a line terminator to JavaScript, so it has to come through as well as the ordinary
  // line break.
  std::string notes = "first line\nsecond \xE2\x80\xA8 line";
  ASSERT_TRUE(Write([&](CDataExchange* dx) {
    DDX_DHtml_ElementText(dx, "text1", text);
    DDX_DHtml_ElementText(dx, "notes", notes);
  }));
  EXPECT_EQ(Value("text1").toStdString(), text);
  // The last two start as "old" so that an untouched variable cannot pass for a successful read.
  std::string back, notesBack, missing = "old", title = "old";
  view.SetElementProperty("text1", "title", "a tip");
  ASSERT_TRUE(Read([&](CDataExchange* dx) {
    // The id is matched without regard to letter case.
    DDX_DHtml_ElementText(dx, "TEXT1", back);
    DDX_DHtml_ElementText(dx, "notes", notesBack);
    DDX_DHtml_ElementText(dx, "nosuch", missing);
    // The last argument picks another property of the element in place of its value.
    DDX_DHtml_ElementText(dx, "text1", title, "title");
  }));
  EXPECT_EQ(back, text);
  EXPECT_EQ(notesBack, notes);
  // A missing text field reads as empty and does not fail the exchange, unlike a missing number
  // field.
  EXPECT_EQ(missing, "");
  EXPECT_EQ(title, "a tip");
}

TEST_F(Exchange, NumbersAreWrittenLocaleFreeWithThreeExponentDigits) {
  int32_t i = -42;
  int32_t formatted = 7;
  float f = 1e8f;
  double d = 0.1;
  float small = 0.1f;
  ASSERT_TRUE(Write([&](CDataExchange* dx) {
    DDX_DHtml_ElementText(dx, "int1", i);
    DDX_DHtml_ElementTextWithFormat(dx, "int2", formatted, "%ld");
    DDX_DHtml_ElementText(dx, "real1", f);
    DDX_DHtml_ElementText(dx, "real2", d);
  }));
  EXPECT_EQ(Value("int1"), "-42");
  EXPECT_EQ(Value("int2"), "7");
  EXPECT_EQ(Value("real1"), "1e+008");
  EXPECT_EQ(Value("real2"), "0.1");
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_DHtml_ElementText(dx, "real1", small); }));
  EXPECT_EQ(Value("real1"), "0.1");
  // The same number in both types shows the different digit counts: the float is cut to six
  // significant digits and moves to exponent form, while the double is written in full.
  f = 1234567.0f;
  d = 1234567.0;
  ASSERT_TRUE(Write([&](CDataExchange* dx) {
    DDX_DHtml_ElementText(dx, "real1", f);
    DDX_DHtml_ElementText(dx, "real2", d);
  }));
  EXPECT_EQ(Value("real1"), "1.23457e+006");
  EXPECT_EQ(Value("real2"), "1234567");
}

TEST_F(Exchange, NumbersAreReadByTheRules) {
  SetValue("int1", " 42 ");
  SetValue("int2", "-7");
  SetValue("real1", "1e3");
  // Thirteen significant digits are more than a float can hold, so the value would come back wrong
  // if the double were read by way of a float.
  SetValue("real2", "0.000000000001234567890123");
  int32_t i = 0, j = 0;
  float f = 0;
  double d = 0;
  ASSERT_TRUE(Read([&](CDataExchange* dx) {
    DDX_DHtml_ElementText(dx, "int1", i);
    DDX_DHtml_ElementTextWithFormat(dx, "int2", j, "%d");
    DDX_DHtml_ElementText(dx, "real1", f);
    DDX_DHtml_ElementText(dx, "real2", d);
  }));
  EXPECT_EQ(i, 42);
  EXPECT_EQ(j, -7);
  EXPECT_EQ(f, 1000.0f);
  EXPECT_DOUBLE_EQ(d, 1.234567890123e-12);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Exchange, AFailedReadPromptsFocusesAndAbandonsTheExchange) {
  // The integer text goes into int2 and the real text into real1. The first five rows fail at
  // int2; the other four have a valid 5 there and fail one field later.
  struct Case {
    const char* intText;
    const char* realText;
    const char* prompt;
    const char* focused;
  };
  const Case cases[] = {
      {"42a", "1", "Please enter an integer.", "int2"},
      {"4 2", "1", "Please enter an integer.", "int2"},
      {"", "1", "Please enter an integer.", "int2"},
      {"+0", "1", "Please enter an integer.", "int2"},
      {"99999999999", "1", "Please enter an integer.", "int2"},
      {"5", "1,5", "Please enter a number.", "real1"},
      {"5", ".0", "Please enter a number.", "real1"},
      {"5", "nan", "Please enter a number.", "real1"},
      {"5", "1e39", "Please enter a number.", "real1"},
  };
  for (const Case& c : cases) {
    boxes.texts.clear();
    SetValue("text1", "stored");
    SetValue("int1", "1");
    SetValue("int2", c.intText);
    SetValue("real1", c.realText);
    SetValue("real2", "2.5");
    // Puts the focus on a field that does not fail, so that finding it on the bad field afterwards
    // can only be the work of the failure path.
    Eval(view, "document.getElementById('text1').focus()");
    std::string text = "old";
    int32_t before = -1, failing = -1;
    float real = -1;
    double after = -1;
    // The fields after the failing one hold valid texts in part: real1 is "1" in the int2 rows and
    // real2 is always "2.5". Had the exchange gone on, those variables would have changed from -1.
    EXPECT_FALSE(Read([&](CDataExchange* dx) {
      DDX_DHtml_ElementText(dx, "text1", text);
      DDX_DHtml_ElementText(dx, "int1", before);
      DDX_DHtml_ElementText(dx, "int2", failing);
      DDX_DHtml_ElementText(dx, "real1", real);
      DDX_DHtml_ElementText(dx, "real2", after);
    })) << c.intText
        << ' ' << c.realText;
    // Exactly one prompt, which also shows that no later field was examined and complained about.
    EXPECT_THAT(boxes.texts, ElementsAre(c.prompt)) << c.intText << ' ' << c.realText;
    EXPECT_EQ(Eval(view, "document.activeElement.id").toString(), c.focused);
    // Stored up to the failing field; it and every later one keep their values.
    EXPECT_EQ(text, "stored");
    EXPECT_EQ(before, 1);
    // When int2 is the bad field it keeps -1. In the real1 rows it was already stored, so it holds
    // 5; there is no rollback.
    EXPECT_EQ(failing, std::string(c.focused) == "int2" ? -1 : 5);
    EXPECT_EQ(real, -1);
    EXPECT_EQ(after, -1);
  }
}

TEST_F(Exchange, AMissingNumberFieldFails) {
  int32_t i = 3;
  float f = 4;
  // An absent element offers no text that is a number, so the read fails with the same prompt as a
  // bad entry.
  EXPECT_FALSE(Read([&](CDataExchange* dx) { DDX_DHtml_ElementText(dx, "nosuch", i); }));
  EXPECT_FALSE(Read([&](CDataExchange* dx) { DDX_DHtml_ElementText(dx, "nosuch", f); }));
  EXPECT_THAT(boxes.texts, ElementsAre("Please enter an integer.", "Please enter a number."));
  EXPECT_EQ(i, 3);
  EXPECT_EQ(f, 4);
}

TEST_F(Exchange, TheFailurePathShowsElementsThatTakeNoFocus) {
  int32_t i = 0;
  EXPECT_FALSE(Read([&](CDataExchange* dx) { DDX_DHtml_ElementTextWithFormat(dx, "plain", i, "%d"); }));
  // The element lies more than 1000 pixels down the page, so the scroll position shows that it was
  // brought into view even though it cannot take the focus.
  EXPECT_GT(Eval(view, "window.scrollY").toInt(), 1000);
  EXPECT_FALSE(Read([&](CDataExchange* dx) { DDX_DHtml_ElementText(dx, "alink", i); }));
  EXPECT_EQ(Eval(view, "document.activeElement.id").toString(), "alink");
}

TEST_F(Exchange, CheckBoxBits) {
  // The value 3 shows the box as checked and indeterminate at once; 1 stands for checked alone.
  int32_t bits = 3;
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_DHtml_CheckBox(dx, "check1", bits); }));
  EXPECT_TRUE(Checked("check1"));
  EXPECT_TRUE(view.GetElementProperty("check1", "indeterminate").toBool());
  bits = 0;
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_DHtml_CheckBox(dx, "check1", bits); }));
  EXPECT_EQ(bits, 3);
  // The box is still indeterminate from the first write. Writing 1 has to clear that state, or the
  // next read would give 3 again.
  bits = 1;
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_DHtml_CheckBox(dx, "check1", bits); }));
  bits = 0;
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_DHtml_CheckBox(dx, "check1", bits); }));
  EXPECT_EQ(bits, 1);
  // A select bound as a check box, or a missing one, exchanges nothing.
  int32_t untouched = 7;
  ASSERT_TRUE(Read([&](CDataExchange* dx) {
    DDX_DHtml_CheckBox(dx, "sel1", untouched);
    DDX_DHtml_CheckBox(dx, "nosuch", untouched);
  }));
  EXPECT_EQ(untouched, 7);
}

TEST_F(Exchange, RadioGroups) {
  // Starts at a value the group cannot give, so the -1 below must come from the read; it means
  // that no radio is checked.
  int32_t index = 5;
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_DHtml_Radio(dx, "grp", index); }));
  EXPECT_EQ(index, -1);
  index = 1;
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_DHtml_Radio(dx, "grp", index); }));
  EXPECT_TRUE(Checked("grp1"));
  // Indexes count from 0 in the group, so 2 is the element grp2. Checking it makes the browser
  // uncheck grp1.
  index = 2;
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_DHtml_Radio(dx, "GRP", index); }));
  EXPECT_FALSE(Checked("grp1"));
  index = -1;
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_DHtml_Radio(dx, "grp", index); }));
  EXPECT_EQ(index, 2);
  // An index outside the group checks nothing.
  index = 3;
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_DHtml_Radio(dx, "grp", index); }));
  // The radio checked by the earlier write stays checked; an index outside the group does not
  // clear the selection.
  EXPECT_TRUE(Checked("grp2"));
  // A single radio is no group.
  index = 9;
  // Checked beforehand, so a read that did treat it as a group would replace the 9 with an index.
  view.SetElementProperty("single", "checked", true);
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_DHtml_Radio(dx, "single", index); }));
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_DHtml_Radio(dx, "nosuch", index); }));
  EXPECT_EQ(index, 9);
}

TEST_F(Exchange, SelectsByIndexAndByText) {
  int32_t index = 2, value = 0;
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_DHtml_SelectIndex(dx, "sel1", index); }));
  EXPECT_EQ(Index("sel1"), 2);
  SetIndex("sel1", -1);
  // Neither a real index nor the expected one, so the -1 has to be stored by the read.
  index = 7;
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_SelectIndexInt(dx, "sel1", index); }));
  EXPECT_EQ(index, -1);

  // The first option with exactly the text, letter case included.
  for (const auto& [text, expected] :
       {std::pair<std::string, int>{"alpha", 1}, {"Alpha", 0}, {"Beta", 2}, {"beta", -1}, {"", -1}}) {
    // The exchange functions work in both directions and need a variable they can store into, so
    // the constant text is copied.
    std::string t = text;
    // No case expects index 3, so both a match and a cleared selection are visible. "beta" and the
    // empty text match no option and give -1, although "Beta" exists.
    SetIndex("sel1", 3);
    ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_DHtml_SelectString(dx, "sel1", t); }));
    EXPECT_EQ(Index("sel1"), expected) << text;
  }
  std::string read = "old";
  SetIndex("sel1", 2);
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_DHtml_SelectString(dx, "sel1", read); }));
  EXPECT_EQ(read, "Beta");
  SetIndex("sel1", -1);
  // With nothing selected the read stores an empty text over the earlier "Beta".
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_DHtml_SelectString(dx, "sel1", read); }));
  EXPECT_EQ(read, "");
  // A text field bound as a select exchanges nothing.
  read = "old";
  value = 4;
  ASSERT_TRUE(Read([&](CDataExchange* dx) {
    DDX_DHtml_SelectString(dx, "text1", read);
    DDX_DHtml_SelectIndex(dx, "text1", value);
  }));
  EXPECT_EQ(read, "old");
  EXPECT_EQ(value, 4);
}

TEST_F(Exchange, SelectTextIntoABufferIsCutAtACharacterBoundary) {
  char buffer[16] = "HCl";
  SetIndex("names", -1);
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_SelectStringBuffer(dx, "names", buffer, sizeof buffer); }));
  EXPECT_EQ(Index("names"), 0);
  SetIndex("names", 1);  // four times a two-character name: 24 bytes
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_SelectStringBuffer(dx, "names", buffer, sizeof buffer); }));
  // The 16 bytes leave 15 for text beside the terminator. At three bytes a character that is five
  // whole characters out of the eight.
  EXPECT_STREQ(buffer, "\xE7\xA1\xAB\xE9\x85\xB8\xE7\xA1\xAB\xE9\x85\xB8\xE7\xA1\xAB");
  // A missing select empties the buffer instead of leaving the old text in it.
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_SelectStringBuffer(dx, "nosuch", buffer, sizeof buffer); }));
  EXPECT_STREQ(buffer, "");
}

TEST_F(Exchange, ElectricityPrice) {
  float price = 0.5f;
  int32_t known = 1;
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_ElecPrice(dx, price, known); }));
  EXPECT_EQ(Value("elecprice"), "0.500000");
  // The flag decides: the price is still 0.5, but the field shows "Unknown".
  known = 0;
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_ElecPrice(dx, price, known); }));
  EXPECT_EQ(Value("elecprice"), "Unknown");
  // The trailing blank makes this no number for a price. The read then stores known as 0 and
  // leaves the price at 2.
  SetValue("elecprice", "0.5 ");
  price = 2;
  known = 1;
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_ElecPrice(dx, price, known); }));
  EXPECT_EQ(known, 0);
  EXPECT_EQ(price, 2);
  SetValue("elecprice", "0.08");
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_ElecPrice(dx, price, known); }));
  EXPECT_EQ(known, 1);
  EXPECT_EQ(price, 0.08f);
  // An unreadable price is a valid answer meaning unknown, so no prompt appears, in contrast to
  // the plain number fields.
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Exchange, LargeSystemAndFlagCheckBoxes) {
  uint8_t large = 1;
  // One bit of the mask 0x6 is set, which is enough to show the box checked.
  int32_t word = 0x2;
  ASSERT_TRUE(Write([&](CDataExchange* dx) {
    DDX_LargeSystem(dx, large);
    DDX_CheckBoxFlag(dx, "doseinceb", word, 0x6);
  }));
  EXPECT_TRUE(Checked("largesystem"));
  EXPECT_TRUE(Checked("doseinceb"));
  view.SetElementProperty("largesystem", "checked", false);
  ASSERT_TRUE(Read([&](CDataExchange* dx) {
    DDX_LargeSystem(dx, large);
    DDX_CheckBoxFlag(dx, "doseinceb", word, 0x6);
  }));
  EXPECT_EQ(large, 0);
  // Writing and reading back is not neutral for a partly set mask: 0x2 went in, and the checked
  // box sets both bits.
  EXPECT_EQ(word, 0x6);
  view.SetElementProperty("doseinceb", "checked", false);
  word = 0x7;
  // The same exchange function is used with a bool here and with a uint8_t above.
  bool flag = false;
  view.SetElementProperty("largesystem", "checked", true);
  ASSERT_TRUE(Read([&](CDataExchange* dx) {
    DDX_LargeSystem(dx, flag);
    DDX_CheckBoxFlag(dx, "doseinceb", word, 0x6);
  }));
  EXPECT_TRUE(flag);
  // The unchecked box clears 0x2 and 0x4 from 0x7 and keeps the unrelated bit 0x1.
  EXPECT_EQ(word, 0x1);
}

TEST_F(Exchange, ModuleType) {
  std::string code = "MB20";
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_ModuleType(dx, code); }));
  EXPECT_EQ(Index("moduletype"), 2);
  SetIndex("moduletype", 3);
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_ModuleType(dx, code); }));
  EXPECT_EQ(code, "MB30");
  // A code the select does not offer selects nothing and survives the next read.
  code = "MA10";
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_ModuleType(dx, code); }));
  EXPECT_EQ(Index("moduletype"), -1);
  // The index is still -1 from the write, and a read at -1 leaves the variable alone. Without that
  // rule, opening and storing a page would lose a code it cannot show.
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_ModuleType(dx, code); }));
  EXPECT_EQ(code, "MA10");
}

TEST_F(Exchange, RangeSelects) {
  struct Case {
    float value;
    int index;
  };
  // Zero and -1 select the "Unknown" option at index 0, whereas 141 has no option in this select
  // and clears the selection.
  const Case writes[] = {{4, 1}, {49, 3}, {301, 5}, {0, 0}, {-1, 0}, {9, 2}, {141, -1}};
  for (const Case& c : writes) {
    float value = c.value;
    ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_RangeSelect(dx, "feedwaterntu", value); }));
    EXPECT_EQ(Index("feedwaterntu"), c.index) << c.value;
  }
  // In this table the value is the expected result. The last row has nothing selected and reads as
  // 0, the same as "Unknown".
  const Case reads[] = {{0, 0}, {4, 1}, {9, 2}, {299, 4}, {301, 5}, {0, -1}};
  for (const Case& c : reads) {
    SetIndex("feedwaterntu", c.index);
    float value = 77;
    ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_RangeSelect(dx, "feedwaterntu", value); }));
    EXPECT_EQ(value, c.value) << c.index;
  }
  float missing = 77;
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_RangeSelect(dx, "nosuch", missing); }));
  // A missing select also stores 0 and the exchange still succeeds, so the old value is not kept.
  EXPECT_EQ(missing, 0);
}

TEST_F(Exchange, StrainerPoreSize) {
  double size = 250;
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_StrainerPoreSize(dx, size); }));
  EXPECT_EQ(Index("strainporesize"), 4);
  size = 0;
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_StrainerPoreSize(dx, size); }));
  EXPECT_EQ(size, 250);
  // A size that is not offered selects the first entry, unlike a range or module type, which
  // clears the selection.
  size = 140;
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_StrainerPoreSize(dx, size); }));
  EXPECT_EQ(Index("strainporesize"), 0);
  SetIndex("strainporesize", -1);
  ASSERT_TRUE(Read([&](CDataExchange* dx) { DDX_StrainerPoreSize(dx, size); }));
  // No selection reads as 0, which replaces the 140.
  EXPECT_EQ(size, 0);
}

TEST_F(Exchange, ProgramWritesRunThePagesValueChangeHandlers) {
  std::string text = "new";
  int32_t index = 2;
  int32_t bits = 1;
  // Empties the list in which the page's handlers record the ids of changed fields, so that it
  // holds the results of the writes below alone.
  Eval(view, "changes = []");
  ASSERT_TRUE(Write([&](CDataExchange* dx) {
    DDX_DHtml_ElementText(dx, "text1", text);
    DDX_DHtml_SelectIndex(dx, "sel1", index);
    DDX_DHtml_CheckBox(dx, "check1", bits);
  }));
  // Writes the text the field already has. The list below still names text1 once, so an equal
  // value does not run the handlers.
  ASSERT_TRUE(Write([&](CDataExchange* dx) { DDX_DHtml_ElementText(dx, "text1", text); }));
  EXPECT_EQ(Eval(view, "changes.join(',')").toString(), "text1,sel1,check1");
}

TEST_F(Exchange, NothingIsExchangedWithoutADocument) {
  // Never loads a page. With a page present, a missing text field would be emptied and a missing
  // integer would prompt; without a document the exchange reports success and touches neither
  // variable.
  ExchangeView fresh;
  std::string text = "kept";
  int32_t i = 5;
  fresh.exchange = [&](CDataExchange* dx) {
    DDX_DHtml_ElementText(dx, "text1", text);
    DDX_DHtml_ElementText(dx, "int1", i);
  };
  EXPECT_TRUE(fresh.UpdateData(true));
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(i, 5);
  EXPECT_TRUE(boxes.texts.empty());
}

// A view whose handlers run the exchange, as the design pages do.
class HandlerView : public ExchangeView {
 public:
  std::vector<std::string> calls;
  // Returns S_OK whatever UpdateData says, so when a failed exchange stops the event, that does
  // not come from this return value.
  HRESULT OnExchange(const CHtmlElement& e) {
    calls.push_back("exchange:" + e.GetId().toStdString());
    UpdateData(true);
    return S_OK;
  }
  HRESULT OnDocumentClick(const CHtmlElement& e) {
    calls.push_back("document:" + e.GetId().toStdString());
    return S_OK;
  }
  const DHtmlEventMapEntry* GetDHtmlEventMap() const override {
    // The same click on badclick has an element entry and a name entry; the tests expect the
    // element's handler first and the other one as the event bubbles. The table is static because
    // the caller gets a pointer to it, and the last row marks its end.
    static const DHtmlEventMapEntry map[] = {
        {DHTMLEVENTMAPENTRY_ELEMENT, DISPID_ONCLICK, "badclick", DHtmlHandler(&HandlerView::OnExchange)},
        {DHTMLEVENTMAPENTRY_NAME, DISPID_ONCLICK, "badclick", DHtmlHandler(&HandlerView::OnDocumentClick)},
        {DHTMLEVENTMAPENTRY_ELEMENT, DISPID_ONBLUR, "int1", DHtmlHandler(&HandlerView::OnExchange)},
        {DHTMLEVENTMAPENTRY_ELEMENT, DISPID_ONBLUR, "int2", DHtmlHandler(&HandlerView::OnExchange)},
        {DHTMLEVENTMAPENTRY_END, 0, nullptr, nullptr},
    };
    return map;
  }
};

class ExchangeInEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowView(view);
    ASSERT_TRUE(LoadPage(view, kExchangePage));
    // Set once for the whole test, since here the event handlers start the exchange. It stores
    // into members of the fixture, so the variables last as long as the handlers can run.
    view.exchange = [&](CDataExchange* dx) {
      DDX_DHtml_ElementText(dx, "int1", first);
      DDX_DHtml_ElementText(dx, "int2", second);
    };
  }
  HandlerView view;
  ScriptedMessageBoxes boxes;
  int32_t first = 0, second = 0;
};

TEST_F(ExchangeInEvents, AFailureStopsTheEventFromBubbling) {
  Eval(view, "document.getElementById('int1').value = '1'; document.getElementById('int2').value = 'x';");
  Click(view, "badclick");
  // The document-level handler is absent although its entry matches the click: the failed exchange
  // in the first handler ended the event.
  EXPECT_THAT(view.calls, ElementsAre("exchange:badclick"));
  EXPECT_THAT(boxes.texts, ElementsAre("Please enter an integer."));
  // int1 comes before the failing field in the exchange, so its value was stored.
  EXPECT_EQ(first, 1);
  // A valid page lets the same click reach the document-level entry (the click first takes the
  // focus from int2, where the failure had put it).
  Eval(view, "document.getElementById('int2').value = '2';");
  Click(view, "badclick");
  // The first entry is left from the failed click. The second click blurs int2, which runs an
  // exchange of its own, and then passes through both click handlers.
  EXPECT_THAT(view.calls,
              ElementsAre("exchange:badclick", "exchange:int2", "exchange:badclick", "document:badclick"));
  EXPECT_EQ(second, 2);
}

TEST_F(ExchangeInEvents, AFailedFieldPromptsOnceAndGetsTheFocusBack) {
  Eval(view, "document.getElementById('int1').value = 'abc'; document.getElementById('int2').value = '2';");
  // The box and the focus going back would blur the field the user moved to: nothing may follow.
  boxes.during = [&] {
    if (boxes.texts.size() < 5) Eval(view, "document.getElementById('text1').focus()");
  };
  // Moving to int2 blurs int1, whose handler reads "abc" and fails. The focus then has to return
  // to int1 without int2's own blur handler starting another exchange.
  Eval(view, "document.getElementById('int1').focus(); document.getElementById('int2').focus();");
  EXPECT_THAT(boxes.texts, ElementsAre("Please enter an integer."));
  EXPECT_THAT(view.calls, ElementsAre("exchange:int1"));
  EXPECT_EQ(Eval(view, "document.activeElement.id").toString(), "int1");
}

}  // namespace
}  // namespace quorel::test
