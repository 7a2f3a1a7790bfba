// The form script in the browser: validation messages of each input kind, rounding when a field is
// left, recomputed flows and skid totals, unit captions, ranges and recommendations, and the one
// value-change dispatcher that the program's writes go through.
#include <gtest/gtest.h>

#include <QDate>

#include "page_test_host.h"

namespace quorel::pagetest {
namespace {

// These texts are compared with the page's tips character for character, spelling included, so a
// change of wording in the form script has to be made here too.
const char kEmpty[] = "Cann't be empty.";
const char kNumber[] = "Please input numerical value.";
// This text and the two after it are prefixes: a test appends the limit, so 120 against a maximum
// of 100 expects kAbove followed by "100".
const char kBelow[] = "Input value is below minimum allowable value: ";
const char kAbove[] = "Input value is above maximum allowable value: ";
const char kTooLong[] = "Input text is too long, please input text with length below ";
const char kTemperature[] = "Minimum Temperature is higher than Average Temperature.";
const char kDate[] = "Invalid date format ( right format: 'yyyy-MM-dd' ).";

// Turns Qt strings into std::string, so that gtest compares them with plain literals and prints
// them readably when a check fails.
std::string S(const QString& s) {
  return s.toStdString();
}

// gtest builds a new fixture for each test, so every test starts with its own browser page. A test
// may call Load again to start over within the same host.
class FormScript : public ::testing::Test {
 protected:
  // Returns void because the ASSERT macros leave the enclosing function with a plain return. The
  // console check makes a script message during loading fail here, before it can show up later as
  // a puzzling wrong value.
  void Load(int page) {
    ASSERT_TRUE(host.LoadPage(page));
    ASSERT_TRUE(host.ConsoleMessages().isEmpty()) << S(host.ConsoleMessages().join("\n"));
  }
  // The program's writes of several values, in order.
  void WriteAll(std::initializer_list<std::pair<const char*, const char*>> values) {
    // The order counts, because the handlers of one write run before the next write starts. A
    // value that a handler computes must therefore be written after the values it is computed
    // from.
    for (const auto& v : values) host.WriteValue(v.first, v.second);
  }
  // What the user sees after typing into a field and leaving it.
  std::string TypeAndLeave(const QString& id, const QString& text) {
    // The tip is read only after the blur: releasing a key clears the message while the user is
    // still typing, and leaving the field brings it back if the text is still wrong.
    host.ClearAndType(id, text);
    host.Blur(id);
    return S(host.Tip(id));
  }
  PageTestHost host;
};

// One row of the validation table. An empty tip means the value is accepted, and the test then
// also expects the field not to carry the error class. The typed text is held as a plain pointer,
// so whatever it points to must outlive the test run.
struct ValidationCase {
  int page;
  const char* field;
  const char* typed;
  std::string tip;
};

// Limits the program writes before the user types (the page's hidden fields).
void WriteLimits(PageTestHost& host, int page) {
  // Only pages 202 and 201 get limits from here. Fields of pages 154 and 113, and fields such as
  // rorecovery or cipfreq on page 202, are checked against bounds that the page brings itself.
  if (page == 202) {
    for (auto [id, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"maxfiltrateflux", "100"},
                                                                    {"minbackwashflux", "100"},
                                                                    {"maxbackwashflux", "150"},
                                                                    {"maxcebflux", "150"},
                                                                    {"minffflow", "1"},
                                                                    {"maxffflow", "2.5"},
                                                                    {"maxfiltratepress", "2.5"},
                                                                    {"minbackwashfreq", "15"},
                                                                    {"maxbackwashfreq", "60"},
                                                                    {"minairscourfreq", "0.5"},
                                                                    {"maxairscourfreq", "12"}})
      host.WriteValue(id, value);
  } else if (page == 201) {
    // The lower limit for mint is negative, which lets the table test a signed value on both sides
    // of it: -5 passes and -11 is below -10.
    for (auto [id, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"mintmintlimit", "-10"},
                                                                    {"mintmaxtlimit", "50"},
                                                                    {"avgtmintlimit", "1"},
                                                                    {"avgtmaxtlimit", "35"}})
      host.WriteValue(id, value);
  }
}

// gtest finds this function through the type's namespace and uses it to describe the parameter in
// its output. The text is cut to 12 characters to keep the case with several hundred digits
// readable.
void PrintTo(const ValidationCase& c, std::ostream* os) {
  *os << c.page << " " << c.field << " '" << std::string(c.typed).substr(0, 12) << "'";
}

// Derives from TestWithParam and not from FormScript, so each case creates its own host in the
// test body.
class Validation : public ::testing::TestWithParam<ValidationCase> {};

// The message of the first rule that applies, shown as the value changes.
TEST_P(Validation, ShowsTheRuleMessageWhenTheValueChanges) {
  const ValidationCase& c = GetParam();
  PageTestHost host;
  ASSERT_TRUE(host.LoadPage(c.page));
  // The limits must be in place before the value is written, since the check runs during that
  // write and compares with whatever the limit fields hold at that moment.
  WriteLimits(host, c.page);
  // The dispatcher ignores a write that leaves the value as it was. Without this step, the case
  // that writes an empty text to a field that is already empty would run no check and show no tip.
  host.WriteValue(c.field, "1");  // a change, whatever the value under test
  host.WriteValue(c.field, QString::fromUtf8(c.typed));
  EXPECT_EQ(S(host.Tip(c.field)), c.tip) << c.field << " = " << c.typed;
  // The message and the error class have to agree: a case with a tip must have the class, and a
  // case without one must not.
  EXPECT_EQ(host.HasClass(c.field, "inputError"), !c.tip.empty()) << c.field << " = " << c.typed;
}

// A one followed by 400 zeros is 10^400, far above the largest double of about 1.8 * 10^308, so a
// script that converts it gets Infinity. The string has namespace scope because the table keeps a
// pointer into it.
const std::string k400Digits = "1" + std::string(400, '0');

// Limits are inclusive: skidsnumber accepts 65356 and refuses 65357. The kind of number is judged
// before its size, so -5 in filtrateflux gets the numerical message and not the minimum one, while
// mint accepts the same text. Test names start with the index because many rows share a field and
// gtest requires unique names.
INSTANTIATE_TEST_SUITE_P(
    InputKinds, Validation,
    ::testing::Values(
        // numbers: digits with an optional fraction, no sign, no exponent
        ValidationCase{202, "filtrateflux", "a", kNumber},
        ValidationCase{202, "filtrateflux", "12a", kNumber},
        ValidationCase{202, "filtrateflux", "-5", kNumber},
        ValidationCase{202, "filtrateflux", "1e1", kNumber},
        ValidationCase{202, "filtrateflux", ".5", kNumber}, ValidationCase{202, "filtrateflux", "", kEmpty},
        ValidationCase{202, "filtrateflux", "80.5", ""},
        ValidationCase{202, "filtrateflux", "120", std::string(kAbove) + "100"},
        // a number too large to hold is refused, never shown as Infinity
        ValidationCase{202, "feedflow", k400Digits.c_str(), kNumber},
        // fixed and field limits
        ValidationCase{202, "rorecovery", "101", std::string(kAbove) + "100"},
        ValidationCase{202, "rorecovery", "0", ""},
        ValidationCase{202, "backwashfreq", "10", std::string(kBelow) + "15"},
        ValidationCase{202, "backwashfreq", "61", std::string(kAbove) + "60"},
        ValidationCase{202, "airscourfreq", "0.2", std::string(kBelow) + "0.5"},
        ValidationCase{202, "airinletflow", "13", std::string(kAbove) + "12"},
        ValidationCase{202, "airinletflow", "4", std::string(kBelow) + "5"},
        ValidationCase{202, "backwashflux", "99", std::string(kBelow) + "100"},
        ValidationCase{202, "cebflux", "151", std::string(kAbove) + "150"},
        ValidationCase{202, "ffflow", "2.6", std::string(kAbove) + "2.5"},
        ValidationCase{202, "cipcleanflow", "3", std::string(kAbove) + "2.5"},
        ValidationCase{202, "filtratepress", "3", std::string(kAbove) + "2.5"},
        ValidationCase{202, "feedpeffic", "105", std::string(kAbove) + "100"},
        ValidationCase{202, "airinletdur", "19", std::string(kBelow) + "20"},
        ValidationCase{202, "vopendur", "21", std::string(kAbove) + "20"},
        ValidationCase{202, "chemsoakdur", "31", std::string(kAbove) + "30"},
        ValidationCase{202, "cipfreq", "29", std::string(kBelow) + "30"},
        ValidationCase{202, "cipcleandur", "151", std::string(kAbove) + "150"},
        ValidationCase{202, "regaciddosage", "x", kNumber},
        // positive whole numbers
        ValidationCase{202, "bwtimes", "0", kNumber}, ValidationCase{202, "bwtimes", "2.5", kNumber},
        ValidationCase{202, "bwtimes", "3", ""}, ValidationCase{202, "cipskids", "00", kNumber},
        // the price is a number unless it reads Unknown, and may stay empty
        ValidationCase{202, "elecprice", "abc", kNumber}, ValidationCase{202, "elecprice", "Unknown", ""},
        // signed temperatures between the hidden limits
        ValidationCase{201, "mint", "-5", ""}, ValidationCase{201, "mint", "abc", kNumber},
        ValidationCase{201, "mint", "60", std::string(kAbove) + "50"},
        ValidationCase{201, "mint", "-11", std::string(kBelow) + "-10"},
        // whole numbers up to 65356 (sic)
        ValidationCase{154, "skidsnumber", "65356", ""},
        ValidationCase{154, "skidsnumber", "65357", std::string(kAbove) + "65356"},
        ValidationCase{154, "bwracks", "1.5", kNumber}, ValidationCase{154, "totalskids", "", kEmpty},
        ValidationCase{113, "daysofchemrefill", "x", kNumber},
        ValidationCase{113, "strainrecov", "100.5", std::string(kAbove) + "100"}),
    [](const auto& info) { return std::to_string(info.index) + "_" + info.param.field; });

TEST_F(FormScript, TypingShowsTheMessageAndTheKeyReleaseClearsIt) {
  Load(202);
  host.WriteValue("maxfiltrateflux", "100");
  // The message exists only between the input event and the key release, too briefly to be read
  // from here after the key press. This listener notes the tip's text at the input event, and the
  // list is examined afterwards.
  host.Eval(
      "window.__tipAtInput = [];"
      "document.getElementById('filtrateflux').addEventListener('input', function () {"
      "  window.__tipAtInput.push(this.parentNode.getElementsByTagName('span')[0].textContent); }, false);");
  host.Type("filtrateflux", "a");
  // A single entry is expected: one typed character raises one input event, and the message must
  // already be there when the listener runs.
  EXPECT_EQ(host.Eval("window.__tipAtInput").toStringList(), QStringList{kNumber});
  // The key has been released by now, so the tip is empty although the text is still wrong. The
  // field shows itself as being edited instead of as an error.
  EXPECT_EQ(S(host.Tip("filtrateflux")), "");
  EXPECT_TRUE(host.HasClass("filtrateflux", "inputFocus"));
  host.Blur("filtrateflux");
  // Leaving the field checks it again, which restores the message and replaces the editing look
  // with the error class.
  EXPECT_EQ(S(host.Tip("filtrateflux")), kNumber);
  EXPECT_TRUE(host.HasClass("filtrateflux", "inputError"));
  // Coming back marks it as edited again; a valid value clears the message as it is typed.
  host.Focus("filtrateflux");
  EXPECT_TRUE(host.HasClass("filtrateflux", "inputFocus"));
  // 50 lies below the maximum of 100 written above, so neither the number rule nor the limit rule
  // has anything to report.
  host.ClearAndType("filtrateflux", "50");
  host.Blur("filtrateflux");
  EXPECT_EQ(S(host.Tip("filtrateflux")), "");
  EXPECT_FALSE(host.HasClass("filtrateflux", "inputError"));
}

TEST_F(FormScript, FocusingAnEmptyRequiredFieldShowsItsMessageAtOnce) {
  Load(202);
  // Nothing is typed or written before this, so the message can only come from the focus itself.
  host.Focus("ffflow");
  EXPECT_EQ(S(host.Tip("ffflow")), kEmpty);
}

TEST_F(FormScript, AnEmptiedRequiredFieldKeepsItsMessageOnKeyRelease) {
  Load(202);
  host.WriteValue("cebflux", "");
  EXPECT_EQ(S(host.Tip("cebflux")), kEmpty);
  host.Focus("cebflux");
  // Shift changes no text, but its release still reaches the key handlers. For a field with text
  // that would clear the tip; for an empty required field the message has to stay.
  host.PressKey(Qt::Key_Shift);
  EXPECT_EQ(S(host.Tip("cebflux")), kEmpty);
}

TEST_F(FormScript, AverageTemperatureBelowTheMinimumIsReported) {
  Load(201);
  WriteLimits(host, 201);
  // The minimum has to be known before avgt is typed, since the average is compared with it.
  WriteAll({{"mint", "15"}});
  // 10 lies within the average's own limits of 1 to 35, so the comparison with the minimum of 15
  // is the only rule it breaks. 20 breaks none.
  EXPECT_EQ(TypeAndLeave("avgt", "10"), kTemperature);
  EXPECT_EQ(TypeAndLeave("avgt", "20"), "");
  // outside its own limits the limit message comes first
  EXPECT_EQ(TypeAndLeave("avgt", "0.5"), std::string(kBelow) + "1");
}

TEST_F(FormScript, DesignNotesAreMeasuredWithWideCharactersCountedTwice) {
  Load(201);
  // 1300 wide characters count as 2600, above the limit of 2500. Counted once each they would
  // pass, so the message proves the double weight.
  host.WriteValue("dgnotes", QString(1300, QChar(0x6C34)));
  host.Focus("dgnotes");
  host.Blur("dgnotes");
  EXPECT_EQ(S(host.Tip("dgnotes")), std::string(kTooLong) + "2500");
  // 2500 plain letters measure exactly 2500, which shows that the limit itself is still allowed.
  host.WriteValue("dgnotes", QString(2500, 'a'));
  host.Focus("dgnotes");
  host.Blur("dgnotes");
  EXPECT_EQ(S(host.Tip("dgnotes")), "");
}

TEST_F(FormScript, DesignDateIsCheckedWhenLeft) {
  Load(200);
  // The rows cover the leap year rule (2000 is divisible by 400 and has a 29 February, 1900 is not
  // and has none), the lengths of months, and the form of the text. Surrounding spaces and
  // single-digit months or days are accepted; a two-digit year, slashes or a month of 0 are not.
  const std::pair<const char*, bool> cases[] = {
      {"2008-2-29", true},   {" 2008-02-29 ", true}, {"2000-2-29", true},   {"2008-12-31", true},
      {"2007-2-29", false},  {"1900-2-29", false},   {"2008-13-01", false}, {"2008-02-30", false},
      {"2008-04-31", false}, {"08-1-1", false},      {"2008/1/1", false},   {"2008-0-10", false},
  };
  for (const auto& [date, valid] : cases) {
    host.WriteValue("designdate", date);
    // The date is judged on leaving, so each value needs a focus and a blur after the write before
    // the tip can be read.
    host.Focus("designdate");
    host.Blur("designdate");
    EXPECT_EQ(S(host.Tip("designdate")), valid ? "" : kDate) << date;
  }
}

TEST_F(FormScript, RoundsWhenAFieldIsLeft) {
  Load(202);
  WriteLimits(host, 202);
  // A load leaves this section collapsed, and a browser gives no focus to a hidden field. It is
  // opened first so that typing and leaving work for whichever fields lie inside it.
  host.Eval("changeExpand('expand_tip', 'expand_info', 'expand_title')");
  // The number of decimals depends on the field: two for filtrateflux, one for feedpeffic, none
  // for backwashfreq. Halves go up, as 0.125 to 0.13 and 20.5 to 21. An emptied price turns into
  // Unknown, and text that is no number stays as typed so the user can correct it.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"filtrateflux", "12.345", "12.35"},
      {"filtrateflux", "0.125", "0.13"},
      {"backwashfreq", "20.5", "21"},
      {"airscourfreq", "3.4", "3"},
      {"feedpeffic", "80.25", "80.3"},
      {"regaciddosage", "2.5", "2.5"},
      {"elecprice", "0.125", "0.13"},
      {"elecprice", "", "Unknown"},
      {"bwtimes", "2", "2"},
      {"filtrateflux", "12abc", "12abc"},
      {"airinletdur", "30.5", "31"},
      {"cipcleanflow", "1.234", "1.23"},
  };
  for (const auto& [field, typed, left] : cases) {
    host.ClearAndType(field, typed);
    host.Blur(field);
    EXPECT_EQ(S(host.Value(field)), left) << field << " = " << typed;
    // The text 12abc is left in place with its error, so its tip is not expected to be empty. The
    // other rows must end without a message, including the one that now reads Unknown.
    if (QString(left) != "12abc") {
      EXPECT_EQ(S(host.Tip(field)), "") << field << " = " << typed;
    }
  }
  // Relies on the table above, whose last price row left the field reading Unknown. Focus clears
  // the word so that the user can type a number straight away.
  host.Focus("elecprice");
  EXPECT_EQ(S(host.Value("elecprice")), "") << "focus empties Unknown";
}

TEST_F(FormScript, RoundingFunctions) {
  Load(202);
  // Halves round towards positive infinity, so 2.5 gives 3 but -2.5 gives -2. A tiny negative
  // value gives 0 without a sign, text that is no finite number comes back unchanged, and accepted
  // numbers are written the way the script language prints them, as 1e3 to 1000.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"to2bits", "12.345", "12.35"}, {"to2bits", " 7 ", "7"},       {"to2bits", "1e3", "1000"},
      {"to2bits", "abc", "abc"},      {"to2bits", "", ""},           {"to2bits", "Infinity", "Infinity"},
      {"to2bits", "-0.001", "0"},     {"to1bits", "0.25", "0.3"},    {"to0bits", "-2.5", "-2"},
      {"to0bits", "2.5", "3"},        {"to0bits", "12abc", "12abc"}, {"to2bits", "1e300", "1e+300"},
  };
  for (const auto& [function, value, expected] : cases)
    EXPECT_EQ(S(host.Call(function, {value}).toString()), expected) << function << "(" << value << ")";
  // Two letters count 1 each and the wide character counts 2, which makes 4. The same measure
  // explains the limit on the design notes.
  EXPECT_EQ(host.Call("strLen", {QString::fromUtf8("ab水")}).toInt(), 4);
}

// One flow scenario: the start values are written by the program, then a single field is typed and
// left by the user. Only the fields listed in expected are compared, so a row names just those
// that matter to it.
struct FlowCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> start;
  const char* field;
  const char* typed;
  std::vector<std::pair<const char*, const char*>> expected;
};

void PrintTo(const FlowCase& c, std::ostream* os) {
  *os << c.field << " '" << c.typed << "'";
}

class FlowRecalculation : public ::testing::TestWithParam<FlowCase> {};

TEST_P(FlowRecalculation, KeepsTheFlowsConsistent) {
  const FlowCase& c = GetParam();
  PageTestHost host;
  ASSERT_TRUE(host.LoadPage(202));
  // These writes do not recompute the other flows; the zeroRecovery row depends on that, since it
  // expects the start values 1 and 2 to be still there at the end. The recalculation is set off by
  // the typing that follows.
  for (const auto& [id, value] : c.start) host.WriteValue(id, value);
  host.ClearAndType(c.field, c.typed);
  host.Blur(c.field);
  for (const auto& [id, value] : c.expected) EXPECT_EQ(S(host.Value(id)), value) << c.name << ": " << id;
  // All four fields are searched, even those a row does not list, because a division by a recovery
  // of 0 or a sum with text would show up as one of these words.
  for (const char* id : {"feedflow", "netfiltrateflow", "rorecovery", "ropermeateflow"}) {
    EXPECT_FALSE(host.Value(id).contains("NaN")) << id;
    EXPECT_FALSE(host.Value(id).contains("Infinity")) << id;
  }
}

// The values deliberately do not fit together, since 2 is not 95% of 1. A field that was
// recomputed can thus be told from one that was left alone.
const std::vector<std::pair<const char*, const char*>> kFlows = {
    {"feedflow", "1"}, {"netfiltrateflow", "2"}, {"rorecovery", "80"}, {"ropermeateflow", "3"}};

// Net is 95% of feed and permeate is net times the recovery: 100 gives 95, and 95 at 80% gives 76.
// Going back, 76 / 0.8 is 95 and 95 / 0.95 is 100. A new recovery holds the permeate and moves the
// flows before it: 38 / 0.5 is 76, and 76 / 0.95 is 80. With no recovery, typing a feed still
// updates the net flow, but the permeate keeps its 3.
INSTANTIATE_TEST_SUITE_P(
    AllWays, FlowRecalculation,
    ::testing::Values(
        FlowCase{"feed", kFlows, "feedflow", "100", {{"netfiltrateflow", "95"}, {"ropermeateflow", "76"}}},
        FlowCase{
            "feedRounded", kFlows, "feedflow", "100.004", {{"feedflow", "100"}, {"netfiltrateflow", "95"}}},
        FlowCase{"net", kFlows, "netfiltrateflow", "95", {{"feedflow", "100"}, {"ropermeateflow", "76"}}},
        FlowCase{
            "recovery",
            {{"feedflow", "1"}, {"netfiltrateflow", "2"}, {"rorecovery", "80"}, {"ropermeateflow", "38"}},
            "rorecovery",
            "50",
            {{"netfiltrateflow", "76"}, {"feedflow", "80"}}},
        FlowCase{
            "permeate", kFlows, "ropermeateflow", "76", {{"netfiltrateflow", "95"}, {"feedflow", "100"}}},
        // a recovery of 0 or none leaves the dependent flows as they are
        FlowCase{"zeroRecovery", kFlows, "rorecovery", "0", {{"netfiltrateflow", "2"}, {"feedflow", "1"}}},
        FlowCase{"noRecovery",
                 {{"feedflow", "1"}, {"netfiltrateflow", "2"}, {"rorecovery", ""}, {"ropermeateflow", "3"}},
                 "ropermeateflow",
                 "76",
                 {{"netfiltrateflow", "2"}, {"feedflow", "1"}}},
        FlowCase{"noRecoveryFeed",
                 {{"feedflow", "1"}, {"netfiltrateflow", "2"}, {"rorecovery", ""}, {"ropermeateflow", "3"}},
                 "feedflow",
                 "100",
                 {{"netfiltrateflow", "95"}, {"ropermeateflow", "3"}}},
        FlowCase{
            "notANumber", kFlows, "feedflow", "1x", {{"netfiltrateflow", "2"}, {"ropermeateflow", "3"}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(FormScript, FocusOnAFlowFieldChoosesTheFlowEntryMode) {
  Load(202);
  WriteAll({{"feedflow", "100"}, {"netfiltrateflow", "95"}, {"rorecovery", "80"}, {"ropermeateflow", "76"}});
  // Each entry pairs the focused field with the fields that are then in use. Recovery and permeate
  // belong to one mode, so focusing the first also activates the second.
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      {"netfiltrateflow", {"netfiltrateflow"}},
      {"rorecovery", {"rorecovery", "ropermeateflow"}},
      {"feedflow", {"feedflow"}},
  };
  // Runs parallel to the cases above, so a case added or moved there needs the same change here.
  const char* mode[] = {"2", "3", "1"};
  int i = 0;
  for (const auto& [field, active] : cases) {
    host.Focus(field);
    EXPECT_EQ(S(host.Value("flowtype")), mode[i++]) << field;
    for (const char* id : {"feedflow", "netfiltrateflow", "rorecovery", "ropermeateflow"}) {
      bool isActive = std::find_if(active.begin(), active.end(),
                                   [&](const char* a) { return !strcmp(a, id); }) != active.end();
      // The class marks the fields that are not in use, hence the negation: in feed mode the other
      // three carry it and feedflow does not.
      EXPECT_EQ(host.HasClass(id, "inputsel"), !isActive) << field << ": " << id;
    }
    host.Blur(field);
  }
}

TEST_F(FormScript, UnitCaptionsFollowTheHiddenUnitFields) {
  Load(202);
  // The hidden fields hold indexes into caption tables, and one index serves several captions: a
  // single write of flowunit must reach all five flow labels.
  WriteAll({{"flowunit", "2"},
            {"fluxunit", "2"},
            {"pressureunit", "1"},
            {"velocityunit", "0"},
            {"moneyunit", "1"},
            {"powerunit", "1"}});
  for (const char* label :
       {"feedflowlabel", "netfiltrateflowlabel", "ropermeateflowlabel", "ffflowlabel", "cipcleanflowlabel"})
    EXPECT_EQ(S(host.UnitCaption(label)), "gpm") << label;
  for (const char* label : {"filtratefluxlabel", "backwashfluxlabel", "cebfluxlabel"})
    EXPECT_EQ(S(host.UnitCaption(label)), "lmh") << label;
  EXPECT_EQ(S(host.UnitCaption("filtratepresslabel")), "psi");
  for (const char* label :
       {"feedflowvelocitylabel", "permeatevelocitylabel", "bwinletvelocitylabel", "bwoutletvelocitylabel",
        "ffinletvelocitylabel", "ffoutletvelocitylabel", "airinletvelocitylabel"})
    EXPECT_EQ(S(host.UnitCaption(label)), "ft/s") << label;
  // This caption is put together from two fields, moneyunit for the currency and powerunit for the
  // power, so a change of either has to rebuild it.
  EXPECT_EQ(S(host.UnitCaption("elecpricelabel")), "US$/hp.hr");

  // Writes other indexes over the first ones, to show that captions follow a later change and are
  // not just set once.
  WriteAll({{"flowunit", "10"}, {"moneyunit", "0"}, {"powerunit", "0"}, {"velocityunit", "1"}});
  EXPECT_EQ(S(host.UnitCaption("feedflowlabel")), "m³/h");
  EXPECT_EQ(S(host.UnitCaption("elecpricelabel")), "RMB/kW.hr");
  EXPECT_EQ(S(host.UnitCaption("airinletvelocitylabel")), "m/s");
  // A unit index outside the table (a damaged file) shows no caption rather than "undefined".
  WriteAll({{"flowunit", "99"}, {"fluxunit", "-1"}});
  EXPECT_EQ(S(host.UnitCaption("feedflowlabel")), "");
  EXPECT_EQ(S(host.UnitCaption("cebfluxlabel")), "");
}

TEST_F(FormScript, TemperatureCaptionsAndRanges) {
  Load(201);
  WriteAll({{"minttemptunit", "1"},
            {"mintmaxtlimit", "113"},
            {"mintmintlimit", "33.8"},
            {"avgttemptunit", "0"},
            {"avgtmaxtlimit", "45.004"},
            {"avgtmintlimit", "1"}});
  // The two temperatures have separate unit fields, so one can read °F while the other reads °C on
  // the same page.
  EXPECT_EQ(S(host.UnitCaption("mintlabel")), "°F");
  EXPECT_EQ(S(host.UnitCaption("avgtlabel")), "°C");
  EXPECT_EQ(S(host.Tip("mintmintlimit")), "33.8 ~ 113 °F.");
  // The limit 45.004 is shown as 45 because displayed limits are rounded to two decimals and
  // trailing zeros are dropped, while 33.8 above stays as it is.
  EXPECT_EQ(S(host.Tip("avgtmaxtlimit")), "1 ~ 45 °C.");
}

TEST_F(FormScript, RangesAndRecommendationsOfTheSystemParameters) {
  Load(202);
  // The first tip of a row shows the allowed range or maximum, the second the recommended value.
  // Several inputs have more decimals than are shown, so the checks also cover rounding: 150.555
  // becomes 150.56 and 8.125 becomes 8.13.
  WriteAll({{"flowunit", "10"},
            {"fluxunit", "2"},
            {"pressureunit", "0"},
            {"maxfiltrateflux", "100"},
            {"minbackwashflux", "100"},
            {"maxbackwashflux", "150.555"},
            {"maxcebflux", "150"},
            {"minffflow", "1"},
            {"maxffflow", "2.5"},
            {"maxfiltratepress", "2.5"},
            {"minbackwashfreq", "15"},
            {"maxbackwashfreq", "60"},
            {"minairscourfreq", "0.5"},
            {"maxairscourfreq", "12"},
            {"recomdfiltrateflux", "60.456"},
            {"recomdbackwashfreq", "30.4"},
            {"recomdairscourfreq", "6"},
            {"recomdairinletflow", "8.125"},
            {"recomdffflow", "1.5"},
            {"airinletdur", "30"},
            {"vopendur", "10"},
            {"chemsoakdur", "10"},
            {"cipfreq", "60"},
            {"cipcleandur", "60"}});
  EXPECT_EQ(S(host.Tip("recomdfiltrateflux")), "100 lmh");
  EXPECT_EQ(S(host.SecondTip("recomdfiltrateflux")), "60.46 lmh");
  EXPECT_EQ(S(host.Tip("minbackwashflux")), "100 ~ 150.56 lmh");
  EXPECT_EQ(S(host.Tip("maxcebflux")), "150 lmh");
  EXPECT_EQ(S(host.Tip("recomdairinletflow")), "5 ~ 12 N.m³/hr");
  EXPECT_EQ(S(host.SecondTip("recomdairinletflow")), "8.13 N.m³/hr");
  EXPECT_EQ(S(host.Tip("recomdffflow")), "1 ~ 2.5 m³/h");
  EXPECT_EQ(S(host.SecondTip("recomdffflow")), "1.5 m³/h");
  EXPECT_EQ(S(host.Tip("maxcipcleanflow")), "2.5 m³/h");
  EXPECT_EQ(S(host.Tip("maxfiltratepress")), "2.5 bar");
  EXPECT_EQ(S(host.Tip("recomdbackwashfreq")), "15 ~ 60 minute(s)");
  // The recommended 30.4 loses its fraction here, in line with the whole numbers that backwashfreq
  // is rounded to when it is left.
  EXPECT_EQ(S(host.SecondTip("recomdbackwashfreq")), "30 minute(s)");
  EXPECT_EQ(S(host.Tip("recomdairscourfreq")), "0.5 ~ 12 minute(s)");
  // For this row and the four after it only the field's own value was written above. Both ends of
  // the range come from the page.
  EXPECT_EQ(S(host.Tip("maxairinletdur")), "20 ~ 60 second(s)");
  EXPECT_EQ(S(host.Tip("maxvopendur")), "5 ~ 20 second(s)");
  EXPECT_EQ(S(host.Tip("maxchemsoakdur")), "5 ~ 30 minute(s)");
  EXPECT_EQ(S(host.Tip("maxcipfreq")), "30 ~ 120 day(s)");
  EXPECT_EQ(S(host.Tip("maxcipcleandur")), "30 ~ 150 minute(s)");

  // A new limit alone (a different module) updates its range at once.
  host.WriteValue("maxfiltrateflux", "90");
  EXPECT_EQ(S(host.Tip("recomdfiltrateflux")), "90 lmh");
}

TEST_F(FormScript, ClickingARecommendedValueCopiesItRounded) {
  Load(202);
  WriteAll({{"fluxunit", "2"}, {"maxfiltrateflux", "100"}, {"recomdfiltrateflux", "60.456"}});
  // Walks from the input up to its table row and takes the second span of the second cell, which
  // holds the recommended value. A change to the row's markup would break this path.
  host.Eval(
      "document.getElementById('filtrateflux').parentNode.parentNode.getElementsByTagName('td')[1]"
      ".getElementsByTagName('span')[1].click()");
  EXPECT_EQ(S(host.Value("filtrateflux")), "60.46");
  EXPECT_EQ(S(host.FocusedId()), "filtrateflux");
  // Calls the function behind such a click directly, with the source first and the target second.
  // No recommended backwash frequency was written in this test, so the 60 is the page's own value.
  host.Call("SelectValue", {"recomdbackwashfreq", "backwashfreq"});
  EXPECT_EQ(S(host.Value("backwashfreq")), "60");
  EXPECT_EQ(S(host.FocusedId()), "backwashfreq");
}

TEST_F(FormScript, FeedWaterRangesAndWarnings) {
  Load(201);
  // This is the text for the feed water type that is selected when the page loads; the selection
  // in the next step replaces all three range texts.
  EXPECT_EQ(S(host.Text("feedwaternturange")), "NTU Range: 0 ~ 5 NTU.");
  host.Write("feedwatertype", "selectedIndex", "1");
  EXPECT_EQ(S(host.Text("feedwaternturange")),
            "Maximum Allowable Turbidity: 300 NTU, Design Basis: < 50 NTU.");
  EXPECT_EQ(S(host.Text("feedwatertocrange")), "Maximum Allowable TOC: 40 ppm, Design Basis: < 10 ppm.");
  EXPECT_EQ(S(host.Text("feedwatertssrange")), "Maximum Allowable TSS: 100 ppm, Design Basis: < 50 ppm.");

  // The numbers are positions in the select lists, not measured values. Each list is tested on
  // both sides of its threshold: index 13 of the turbidity list is accepted and 14 brings the
  // warning.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"feedwaterntu", 14, "Maximum allowable turbidity is exceeded."},
      {"feedwaterntu", 13, ""},
      {"feedwaterntu", 0, ""},
      {"feedwatertoc", 9, "Maximum allowable TOC is exceeded."},
      {"feedwatertoc", 8, ""},
      {"feedwatertss", 15, "Maximum allowable TSS is exceeded."},
      {"feedwatertss", 14, ""},
  };
  for (const auto& [select, index, warning] : cases) {
    host.SelectIndex(select, index);
    EXPECT_EQ(S(host.Tip(select)), warning) << select << " " << index;
    // These messages are warnings, not refusals, so the field must not be marked as wrong even
    // while one is shown.
    EXPECT_FALSE(host.HasClass(select, "inputError"));
  }
  // A type change runs the three checks again.
  host.SelectIndex("feedwaterntu", 14);
  // Wipes the warning by hand. If it is back after the type has changed, it can only have come
  // from a new check, because the turbidity selection itself is not touched.
  host.Eval(
      "document.getElementById('feedwaterntu').parentNode.getElementsByTagName('span')[0].textContent = ''");
  host.SelectIndex("feedwatertype", 3);
  EXPECT_EQ(S(host.Tip("feedwaterntu")), "Maximum allowable turbidity is exceeded.");
}

TEST_F(FormScript, SkidTotalsAndTotalModules) {
  Load(154);
  WriteAll({{"skidsnumber", "4"}, {"backupskids", "1"}});
  // 4 operating skids and 1 backup give 5, and the next step multiplies that by 40 modules per
  // skid to get 200.
  EXPECT_EQ(S(host.Value("totalskids")), "5");
  host.WriteValue("perskidmodulenumber", "40");
  EXPECT_EQ(S(host.Value("totalmodules")), "200");
  host.WriteValue("perskidmodulenumber", "4x");
  // The two totals treat bad input differently: a module count that is no number sets totalmodules
  // to 0, whereas a bad skid count leaves totalskids at its last value.
  EXPECT_EQ(S(host.Value("totalmodules")), "0");
  host.WriteValue("backupskids", "x");
  EXPECT_EQ(S(host.Value("totalskids")), "5") << "left unchanged when a count is no whole number";
  // The program's own totals stand after its writes.
  WriteAll({{"skidsnumber", "6"},
            {"backupskids", "2"},
            {"perskidmodulenumber", "10"},
            {"totalskids", "8"},
            {"totalmodules", "80"}});
  // The totals were written last, after the counts that recompute them, so nothing overwrites them
  // afterwards. They also agree with the sums: 6 + 2 is 8, and 8 * 10 is 80.
  EXPECT_EQ(S(host.Value("totalskids")), "8");
  EXPECT_EQ(S(host.Value("totalmodules")), "80");
}

TEST_F(FormScript, FocusChoosesWhichSkidFieldsAreInUse) {
  Load(154);
  // After loading, the total is the field in use, and the two counts it can be split into are
  // marked as inactive. Focusing either side swaps the marks.
  EXPECT_TRUE(host.HasClass("skidsnumber", "inputsel"));
  EXPECT_TRUE(host.HasClass("backupskids", "inputsel"));
  EXPECT_FALSE(host.HasClass("totalskids", "inputsel"));
  host.Focus("skidsnumber");
  EXPECT_FALSE(host.HasClass("skidsnumber", "inputsel"));
  EXPECT_FALSE(host.HasClass("backupskids", "inputsel"));
  EXPECT_TRUE(host.HasClass("totalskids", "inputsel"));
  host.Focus("totalskids");
  EXPECT_TRUE(host.HasClass("skidsnumber", "inputsel"));
  EXPECT_FALSE(host.HasClass("totalskids", "inputsel"));
}

TEST_F(FormScript, LargeSystemShowsOrHidesItsRows) {
  Load(154);
  // Sets a known starting state through a program write, so the result does not depend on how the
  // page presents the checkbox. The rows must follow this write just as they follow a click.
  host.Write("largesystem", "checked", "false");
  for (const char* row : {"largesystemnote", "operatingskidtr", "backupskidtr"})
    EXPECT_FALSE(host.IsShown(row));
  host.Click("largesystem");
  EXPECT_TRUE(host.Checked("largesystem"));
  for (const char* row : {"largesystemnote", "operatingskidtr", "backupskidtr"}) {
    EXPECT_TRUE(host.IsShown(row)) << row;
    // Being visible is not enough: a table row shown with another display type, such as block,
    // would lose its alignment with the columns.
    EXPECT_EQ(S(host.ComputedStyle(row, "display")), "table-row") << row;
  }
  host.Click("largesystem");
  EXPECT_FALSE(host.IsShown("operatingskidtr"));
}

TEST_F(FormScript, UnitSystemRadiosSetThePresetsBeforeTheProgramReadsThem) {
  Load(113);
  // This listener sits on the document and stands in for the program, which reads the selects when
  // the click arrives there. By then the radio's own handling must have set the values and locked
  // the selects.
  host.Eval(
      "window.__atClick = [];"
      "document.addEventListener('click', function () { window.__atClick.push("
      "  document.getElementById('pressureunits').value + ' ' + document.getElementById('powerunits').value"
      "  + ' ' + document.getElementById('pressureunits').disabled); }, false);");
  host.Click("usunits");
  EXPECT_EQ(host.Eval("window.__atClick").toStringList(), QStringList{"PSI KW true"});
  // The three arrays share one index, so an entry must be added or moved in all of them, and the
  // loops' bound of 11 must match. Money, time and power have the same preset in both systems.
  const char* us[] = {"PSI", "GPM", "GFD", "F", "FPS", "FT", "G", "LB", "USA", "YEAR", "KW"};
  const char* si[] = {"BAR", "CMH", "LMH", "C", "MPS", "M", "M3", "KG", "USA", "YEAR", "KW"};
  const char* selects[] = {"pressureunits", "flowunits",   "fluxunits",   "temperatureunits",
                           "velocityunits", "lengthunits", "cubageunits", "massunits",
                           "moneyunits",    "timeunits",   "powerunits"};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(S(host.Value(selects[i])), us[i]) << selects[i];
    EXPECT_TRUE(host.Disabled(selects[i])) << selects[i];
  }
  // Choosing one's own units only unlocks the selects. Their values stay at the last preset,
  // giving the user a complete set to start from.
  host.Click("byuser");
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(S(host.Value(selects[i])), us[i]) << "values stay: " << selects[i];
    EXPECT_FALSE(host.Disabled(selects[i])) << selects[i];
  }
  // Picks a pressure unit by hand while the selects are unlocked. The metric preset must then
  // replace that choice too, and lock the select again.
  host.SelectIndex("pressureunits", 3);
  host.Click("metricunits");
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(S(host.Value(selects[i])), si[i]) << selects[i];
    EXPECT_TRUE(host.Disabled(selects[i])) << selects[i];
  }
}

TEST_F(FormScript, UnitsLoadFollowsTheCheckedRadio) {
  Load(113);
  EXPECT_TRUE(host.Disabled("flowunits")) << "metric is checked in the page";
  EXPECT_EQ(S(host.FocusedId()), "metricunits");
  // Checking one radio unchecks the others in its group, which is why metricunits reads false
  // without being written.
  host.Write("byuser", "checked", "true");
  EXPECT_FALSE(host.Checked("metricunits"));
  // Runs the page's load step again, which takes the lock state and the focus from whichever radio
  // is checked at that moment.
  host.Call("fUnitsformLoad");
  EXPECT_FALSE(host.Disabled("flowunits"));
  EXPECT_EQ(S(host.FocusedId()), "byuser");
  host.Write("usunits", "checked", "true");
  host.Call("fUnitsformLoad");
  EXPECT_TRUE(host.Disabled("powerunits"));
}

TEST_F(FormScript, MoreSectionsOpenAndClose) {
  for (int page : {113, 202}) {
    Load(page);
    EXPECT_FALSE(host.IsShown("expand_info")) << page;
    EXPECT_TRUE(host.IsShown("expand_tip")) << page;
    EXPECT_EQ(S(host.Text("expand_title")), "+");
    // The tip and the title both control the section. Opening hides the tip, so from then on the
    // title is the way to close it, and its sign changes between + and -.
    host.Click("expand_tip");
    EXPECT_TRUE(host.IsShown("expand_info")) << page;
    EXPECT_FALSE(host.IsShown("expand_tip")) << page;
    EXPECT_EQ(S(host.Text("expand_title")), "-");
    host.Click("expand_title");
    EXPECT_FALSE(host.IsShown("expand_info")) << page;
    EXPECT_EQ(S(host.Text("expand_title")), "+");
    // Opens the section once more for the screenshot. This also leaves it open before the second
    // load, so that the check after it proves the collapsed state does not carry over from an
    // earlier one.
    host.Click("expand_title");
    host.SaveScreenshot(QStringLiteral("page-%1-expanded").arg(page));
    // A new load starts collapsed again.
    Load(page);
    EXPECT_FALSE(host.IsShown("expand_info")) << page;
  }
}

TEST_F(FormScript, AddOptionAddsEachValueOnce) {
  Load(202);
  // The lists must start empty, otherwise the exact comparison after the additions would also
  // contain options of the page.
  for (const char* select : {"regacidname", "regcoagname", "regoxidname", "cebacidname", "cebalkname",
                             "ceboxidname", "cipacidname", "cipalkname", "cipoxidname"})
    EXPECT_TRUE(host.OptionTexts(select).isEmpty()) << select;
  host.Call("AddOption", {"HCl", "HCl", "cebacidname"});
  // The repeated value is dropped without disturbing the first entry, and the order of insertion
  // is kept.
  host.Call("AddOption", {"HCl", "HCl", "cebacidname"});
  host.Call("AddOption", {"H2SO4", "H2SO4", "cebacidname"});
  EXPECT_EQ(host.OptionTexts("cebacidname"), (QStringList{"HCl", "H2SO4"}));
  EXPECT_EQ(host.OptionValues("cebacidname"), (QStringList{"HCl", "H2SO4"}));
  // A select that does not exist is reported through the return value and causes no script error.
  EXPECT_FALSE(host.Call("AddOption", {"x", "x", "nosuchselect"}).toBool());
}

TEST_F(FormScript, LoadRoundingOfTheSystemParameters) {
  Load(202);
  WriteAll(
      {{"filtrateflux", "0.123457"}, {"backwashfreq", "30.4"}, {"elecprice", "0.080000"}, {"bwtimes", "2"}});
  // Values written by the program keep all their digits until this function rounds them with the
  // rules of their fields: 0.123457 to 0.12, 30.4 to 30, and 0.080000 to 0.08 without the trailing
  // zeros.
  host.Call("fParametersformLoad");
  EXPECT_EQ(S(host.Value("filtrateflux")), "0.12");
  EXPECT_EQ(S(host.Value("backwashfreq")), "30");
  EXPECT_EQ(S(host.Value("elecprice")), "0.08");
  EXPECT_EQ(S(host.Value("bwtimes")), "2");
}

// The dispatcher: the program's write runs the value-change handlers before it returns, and
// writing the same value again runs nothing.
TEST_F(FormScript, ProgramWritesRunValueChangeHandlersOnlyOnARealChange) {
  Load(201);
  // The lower limit and the unit are written first, so the range text is complete as soon as the
  // upper limit arrives.
  WriteAll({{"mintmintlimit", "1"}, {"minttemptunit", "0"}});
  host.WriteValue("mintmaxtlimit", "45");
  EXPECT_EQ(S(host.Tip("mintmaxtlimit")), "1 ~ 45 °C.");
  // Plants a marker in the tip. A handler that runs rebuilds the text and removes the marker, so
  // its survival shows that the repeated write ran nothing.
  host.Eval(
      "document.getElementById('mintmaxtlimit').parentNode.getElementsByTagName('span')[0].textContent = "
      "'x'");
  host.WriteValue("mintmaxtlimit", "45");
  EXPECT_EQ(S(host.Tip("mintmaxtlimit")), "x") << "the same value again ran the handler";
  host.WriteValue("mintmaxtlimit", "46");
  EXPECT_EQ(S(host.Tip("mintmaxtlimit")), "1 ~ 46 °C.");

  // The result tells whether the write was carried out. A property that the function does not
  // accept, or an id with no element, gives false.
  EXPECT_TRUE(host.Call("hostWriteProperty", {"mint", "value", "5"}).toBool());
  EXPECT_FALSE(host.Call("hostWriteProperty", {"mint", "innerHTML", "5"}).toBool());
  EXPECT_FALSE(host.Call("hostWriteProperty", {"nosuchfield", "value", "5"}).toBool());
  // The write has already reported the 5 to the handlers, so asking again finds no difference and
  // returns false.
  EXPECT_FALSE(host.Call("valueChanged", {"mint"}).toBool()) << "nothing changed since the write";
}

TEST_F(FormScript, ValueChangeHandlersRunOncePerRealChange) {
  Load(202);
  // Registers a counting handler beside the page's own, which makes the number of dispatches
  // visible directly instead of through a tip.
  host.Eval("window.__runs = 0; onValueChange('filtrateflux', function () { window.__runs++; });");
  auto runs = [&] { return host.Eval("window.__runs").toInt(); };
  host.WriteValue("filtrateflux", "50");
  EXPECT_EQ(runs(), 1);
  host.WriteValue("filtrateflux", "50");
  host.Call("valueChanged", {"filtrateflux"});
  EXPECT_EQ(runs(), 1) << "the same value again";
  // Removing a class the field does not have reassigns the class attribute but changes nothing.
  host.Eval(
      "Element.removeClassName($('filtrateflux'), 'inputsel'); setClass('filtrateflux', 'inputsel', false);");
  host.Call("valueChanged", {"filtrateflux"});
  EXPECT_EQ(runs(), 1) << "the same class list again";
  // A change of class counts as a change of the field even though its value is the same, so code
  // that sets classes inside a handler can set off another round.
  host.Eval("setClass('filtrateflux', 'inputsel', true)");
  EXPECT_EQ(runs(), 2) << "a class change";
  // Writing through the general property call reaches the same handlers as WriteValue does.
  host.Write("filtrateflux", "value", "60");
  EXPECT_EQ(runs(), 3);
}

TEST_F(FormScript, EnterIsIgnoredByTheTipHandlers) {
  Load(202);
  host.WriteValue("maxfiltrateflux", "100");
  host.WriteValue("filtrateflux", "abc");
  host.Focus("filtrateflux");
  // The tip has to be visible before the key is pressed, otherwise the check after Return would
  // prove nothing. It is an ASSERT so that the test stops here if that fails.
  ASSERT_EQ(S(host.Tip("filtrateflux")), kNumber);
  host.PressKey(Qt::Key_Return);
  EXPECT_EQ(S(host.Tip("filtrateflux")), kNumber);
  host.PressKey(Qt::Key_End);  // any other key clears the tip
  EXPECT_EQ(S(host.Tip("filtrateflux")), "");
}

TEST_F(FormScript, TheSameValueAndClassesAgainDoNotLoop) {
  Load(202);
  // Validation sets and clears classes on the field it checks; that must come to rest.
  for (int i = 0; i < 3; ++i) {
    // The rounds write 50, abc and 50, so the error state is entered and left again, and the last
    // round ends with a valid value and an empty tip.
    host.WriteValue("filtrateflux", i % 2 ? "abc" : "50");
    host.Focus("filtrateflux");
    host.Blur("filtrateflux");
  }
  // Handlers that kept setting each other off would exhaust the script's stack, so the console is
  // searched for any trace of an error.
  EXPECT_TRUE(host.ConsoleMessages().isEmpty()) << S(host.ConsoleMessages().join("\n"));
  EXPECT_EQ(S(host.Tip("filtrateflux")), "");
}

}  // namespace
}  // namespace quorel::pagetest
