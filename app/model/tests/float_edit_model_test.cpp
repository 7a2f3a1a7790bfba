// The numeric edit's rules: formatting, parsing and every key, with '.' and with ',' as the decimal
// separator (and a locale whose thousands separator is not ASCII).
#include "float_edit_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

namespace quorel {
namespace {

// The tables write texts and typed keys with '.' for the decimal separator and ',' for the
// thousands separator; each run puts its own separators in their place.
std::u16string Localise(const std::string& text, FloatEditSeparators s) {
  std::u16string out;
  // One pass, character for character. Replacing '.' and then ',' in two passes would turn both
  // into the same character when a locale swaps them; here "1,234.50" becomes "1.234,50". The
  // length never changes, so the caret positions in the tables hold for every locale.
  for (char c : text) out.push_back(c == '.' ? s.decimal : c == ',' ? s.thousands : static_cast<char16_t>(c));
  return out;
}

// A readable, exact form for failure messages: ASCII as it is, anything else as <U+XXXX>.
std::string Show(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) {
    // Control characters and DEL are escaped too, so a stray one shows up in a failure message
    // instead of vanishing in the terminal.
    if (c >= 0x20 && c < 0x7f) {
      out.push_back(static_cast<char>(c));
    } else {
      // "<U+202F>" takes 8 characters and the terminator, and a char16_t never needs more than
      // four hex digits, so the buffer cannot be too short.
      char buf[12];
      std::snprintf(buf, sizeof buf, "<U+%04X>", static_cast<unsigned>(c));
      out += buf;
    }
  }
  return out;
}

struct Locale {
  const char* name;
  FloatEditSeparators separators;
};

// Every TEST_P below runs once for each of these. The third has a thousands separator outside
// ASCII, and its '.' is neither separator, which the second locale cannot show.
const Locale kLocales[] = {
    {"Point", {u'.', u','}},
    {"Comma", {u',', u'.'}},
    {"CommaNarrowSpace", {u',', u'\u202f'}},
};

// googletest finds this by argument-dependent lookup and prints the locale's name. Without it a
// failing parameter would be shown as raw bytes.
void PrintTo(const Locale& locale, std::ostream* os) {
  *os << locale.name;
}

class FloatEditModelTest : public ::testing::TestWithParam<Locale> {
 protected:
  FloatEditSeparators Seps() const { return GetParam().separators; }
  FloatEditModel Make(int decimals, bool grouping) const {
    FloatEditModel m(Seps());
    // A new model groups its digits and has 2 decimals, as OptionsReformatTheValue shows, so both
    // options are set for every case. They come before any text because changing an option
    // reformats the value.
    m.SetGrouping(grouping);
    m.SetDecimals(decimals);
    return m;
  }
};

INSTANTIATE_TEST_SUITE_P(Separators, FloatEditModelTest, ::testing::ValuesIn(kLocales),
                         [](const ::testing::TestParamInfo<Locale>& info) { return info.param.name; });

// ---- Formatting -----------------------------------------------------------------------------

struct FormatCase {
  double value;
  int decimals;
  bool grouping;
  const char* text;
  // What Value() must return afterwards. It is the value of the shown text and not of the input:
  // 1.239 with 2 decimals reads back as 1.23.
  double readBack;
};

const double kInf = std::numeric_limits<double>::infinity();

// Two steps decide each text: the value is rounded to 12 significant digits, then cut to the
// decimals. 0.7f is really 0.69999998..., still below 0.7 after 12 digits, so one decimal gives
// ".6". 0.00999999999999999 rounds up to 0.01 in the first step, so its cut gives ".01".
// 1234567890.125 has 10 integer digits, so the first step already rounds at the second decimal and
// gives .13.
const FormatCase kFormatCases[] = {
    {100, 1, false, "100.0", 100},
    {1, 3, false, "1.000", 1},
    // Below 1 there is no integer digit at all.
    {0, 2, false, ".00", 0},
    {0.5, 2, false, ".50", 0.5},
    {0.05, 1, false, ".0", 0},
    {0.001234, 5, false, ".00123", 0.00123},
    {0, 0, false, "", 0},
    {1e-300, 2, false, ".00", 0},
    {5e-324, 3, false, ".000", 0},
    // The fraction is cut, never rounded.
    {1.239, 2, false, "1.23", 1.23},
    {12.5, 0, false, "12", 12},
    {2.675, 2, false, "2.67", 2.67},
    {0.7f, 1, false, ".6", 0.6},
    // But the 12 significant digits are rounded first, exact ties away from zero.
    {0.00999999999999999, 2, false, ".01", 0.01},
    {99.99999999999999, 2, false, "100.00", 100},
    {1234567890.125, 2, false, "1234567890.13", 1234567890.13},
    {0.123456789012345, 12, false, ".123456789012", 0.123456789012},
    {0.5, 12, false, ".500000000000", 0.5},
    {5, 12, false, "5.00000000000", 5},
    // k integer digits leave room for 12 - k decimals.
    {12345678901.5, 2, false, "12345678901.5", 12345678901.5},
    {123456789012, 2, false, "123456789012.", 123456789012},
    // Magnitudes the 12 digits cannot show become the largest they can, never another digit string.
    {999999999999.7, 0, false, "999999999999", 999999999999},
    {1e15, 2, false, "999999999999.", 999999999999},
    {kInf, 2, false, "999999999999.", 999999999999},
    {-kInf, 2, false, "-999999999999.", -999999999999},
    {std::nan(""), 2, false, ".00", 0},
    // Grouping by three from the right, the sign kept in front.
    {123, 2, true, "123.00", 123},
    {1234, 2, true, "1,234.00", 1234},
    {123456, 2, true, "123,456.00", 123456},
    {1234567.891, 2, true, "1,234,567.89", 1234567.89},
    {123456789012, 0, true, "123,456,789,012", 123456789012},
    {-123, 2, true, "-123.00", -123},
    {-12345, 2, true, "-12,345.00", -12345},
    {-123456, 2, true, "-123,456.00", -123456},
    {1234, 2, false, "1234.00", 1234},
    {-5, 2, false, "-5.00", -5},
    {-0.5, 2, false, "-.50", -0.5},
    // Never "-0".
    {-0.001, 2, false, ".00", 0},
    {-0.0, 2, false, ".00", 0},
};

TEST_P(FloatEditModelTest, FormatsTwelveDigitsWithTheFractionCut) {
  for (const FormatCase& c : kFormatCases) {
    FloatEditModel m = Make(c.decimals, c.grouping);
    // Asks for a caret away from the start, so that the 0 expected below is the work of SetValue
    // and not where the caret already was.
    m.SetCaret(3);
    m.SetValue(c.value);
    SCOPED_TRACE(testing::Message() << "value " << c.value << " with " << c.decimals << " decimals");
    // Both sides go through Show, so a failure prints readable text with any separator outside
    // ASCII spelled out.
    EXPECT_EQ(Show(m.Text()), Show(Localise(c.text, Seps())));
    // This comparison treats 0 and -0 as equal; that no minus sign is left over is checked by the
    // text above.
    EXPECT_DOUBLE_EQ(m.Value(), c.readBack);
    EXPECT_EQ(m.Caret(), 0);
    EXPECT_FALSE(m.HasSelection());
  }
}

TEST_P(FloatEditModelTest, OptionsReformatTheValue) {
  FloatEditModel m(Seps());
  // No value has been set yet: the model starts at 0 with 2 decimals, and a value below 1 shows no
  // integer digit.
  EXPECT_EQ(Show(m.Text()), Show(Localise(".00", Seps())));
  m.SetValue(1234.5);
  EXPECT_EQ(Show(m.Text()), Show(Localise("1,234.50", Seps())));
  m.SetGrouping(false);
  EXPECT_EQ(Show(m.Text()), Show(Localise("1234.50", Seps())));
  m.SetDecimals(3);
  EXPECT_EQ(Show(m.Text()), Show(Localise("1234.500", Seps())));
  // Reducing the decimals changes the value and not just its display: the .5 is cut from the text,
  // and Value() follows with 1234.
  m.SetDecimals(0);
  EXPECT_EQ(Show(m.Text()), Show(Localise("1234", Seps())));
  EXPECT_DOUBLE_EQ(m.Value(), 1234);
  // Decimals are clamped to 0..12, the upper end being the number of digits the control can show.
  // A value out of range is not refused but moved to the nearer limit.
  m.SetDecimals(20);
  EXPECT_EQ(m.Decimals(), 12);
  m.SetDecimals(-1);
  EXPECT_EQ(m.Decimals(), 0);
}

// ---- Parsing --------------------------------------------------------------------------------

struct ParseCase {
  const char* text;
  double value;
};

// Thousands separators are dropped wherever they stand, so "1,2,3" reads as 123. Reading ends at
// the first character that does not fit: "12a.5" gives 12 and "1.2.3" ends at its second separator
// with 1.2. Text without a leading number gives 0.
const ParseCase kParseCases[] = {
    {"1.5", 1.5},     {"1,234.50", 1234.5}, {".50", 0.5},  {"12.", 12},    {".", 0},   {"", 0},
    {"-7.25", -7.25}, {"1,2,3", 123},       {"12a.5", 12}, {"1.2.3", 1.2}, {"abc", 0}, {"5.7", 5.7},
};

TEST_P(FloatEditModelTest, ParsesWithTheControlsSeparatorsOnly) {
  for (const ParseCase& c : kParseCases) {
    FloatEditModel m(Seps());
    // 99 lies beyond the end of every text here; the caret must be clamped to the length of the
    // text.
    m.SetTextAndParse(Localise(c.text, Seps()), 99);
    EXPECT_DOUBLE_EQ(m.Value(), c.value) << c.text;
    EXPECT_EQ(m.Caret(), static_cast<int>(m.Text().size())) << c.text;
  }
}

// ---- Keys -----------------------------------------------------------------------------------

struct Key {
  enum Kind { Char, Delete, Insert } kind;
  // Read for the Char kind only; Delete and Insert leave it 0.
  char ch;
};
constexpr Key Type(char c) {
  return {Key::Char, c};
}
// Backspace reaches the model as a character through HandleChar, while Delete and Insert arrive as
// key-down events. Press keeps the two routes apart.
constexpr Key kBackspace{Key::Char, '\b'};
constexpr Key kDelete{Key::Delete, 0};
constexpr Key kInsert{Key::Insert, 0};

void Press(FloatEditModel& m, Key key, FloatEditSeparators s) {
  switch (key.kind) {
    // The character is localised like the texts, so '.' in the table presses the decimal separator
    // of the run and ',' its thousands separator. Digits, letters and control characters pass
    // unchanged.
    case Key::Char: m.HandleChar(Localise(std::string(1, key.ch), s)[0]); break;
    case Key::Delete: m.HandleKeyDown(FloatEditKey::Delete); break;
    case Key::Insert: m.HandleKeyDown(FloatEditKey::Insert); break;
  }
}

struct KeyCase {
  const char* what;
  int decimals;
  bool grouping;
  const char* text;
  // Caret and selection count characters of the text, thousands separators included. They describe
  // the state before the key; the expect fields describe the state after it.
  int caret;
  int selectionStart;  // -1: no selection
  // Exclusive: with "123.45" the selection 0 to 3 covers "123", and a 9 typed over it leaves
  // "9.45".
  int selectionEnd;
  Key key;
  const char* expectText;
  int expectCaret;
  double expectValue;
};

constexpr int kNone = -1;

// Two cases traced. Typing 4 in "123.00" at caret 3 leaves the caret 3 characters from the end,
// which is position 5 in "1,234.00" because the new separator also moves it. In "12.50" the
// selection 1 to 3 covers "2.", so removing it joins the rest to 150, and the 7 typed at caret 1
// gives "1750.00". Integer digits and decimals share 12 places: with 2 decimals the 11th integer
// digit is refused, with none the 13th. A leading zero does not count.
const KeyCase kKeyCases[] = {
    // Digits in the integer part: inserted, the caret keeping its distance from the end.
    {"digit into an empty integer part", 2, false, ".00", 0, kNone, 0, Type('5'), "5.00", 1, 5},
    {"digit at the end of the integer part", 2, false, "12.50", 2, kNone, 0, Type('3'), "123.50", 3, 123.5},
    {"digit at the start", 2, false, "12.50", 0, kNone, 0, Type('9'), "912.50", 1, 912.5},
    {"digit into a grouped integer part", 2, true, "123.00", 3, kNone, 0, Type('4'), "1,234.00", 5, 1234},
    {"digit at the start of a grouped number", 2, true, "1,234.00", 0, kNone, 0, Type('5'), "51,234.00", 1,
     51234},
    {"caret skips a thousands separator", 2, true, "1,234.00", 1, kNone, 0, Type('5'), "15,234.00", 3, 15234},
    {"digit after a thousands separator", 2, true, "1,234.00", 2, kNone, 0, Type('5'), "15,234.00", 3, 15234},
    {"digit with no decimals", 0, false, "", 0, kNone, 0, Type('7'), "7", 1, 7},
    {"digit typed in front of a sign goes behind it", 2, false, "-5.00", 0, kNone, 0, Type('3'), "-35.00", 2,
     -35},
    // Digits in the fraction overwrite; at the end they are dropped.
    {"first fraction digit", 2, false, "5.00", 2, kNone, 0, Type('7'), "5.70", 3, 5.7},
    {"second fraction digit", 2, false, "5.70", 3, kNone, 0, Type('8'), "5.78", 4, 5.78},
    {"digit at the end of the fraction", 2, false, "5.78", 4, kNone, 0, Type('9'), "5.78", 4, 5.78},
    {"fraction digit with 3 decimals", 3, false, "1.000", 3, kNone, 0, Type('5'), "1.050", 4, 1.05},
    // Every digit first reformats the text.
    {"text normalised before the digit", 2, false, "012.5", 1, kNone, 0, Type('3'), "132.50", 2, 132.5},
    {"short fraction normalised", 2, false, "5.7", 3, kNone, 0, Type('8'), "5.78", 4, 5.78},
    {"selection replaced", 2, false, "123.45", 6, 0, 3, Type('9'), "9.45", 1, 9.45},
    {"selection over the separator", 2, false, "12.50", 3, 1, 3, Type('7'), "1750.00", 2, 1750},
    {"whole text selected", 2, false, "123.45", 6, 0, 6, Type('0'), "0.00", 1, 0},
    {"selection inside the fraction", 2, false, "12.34", 5, 3, 5, Type('9'), "12.90", 4, 12.9},
    // The integer part never takes the room of the shown decimals.
    {"13th digit refused", 2, false, "9999999999.99", 10, kNone, 0, Type('9'), "9999999999.99", 10,
     9999999999.99},
    {"13th digit refused at the start", 2, true, "9,999,999,999.99", 0, kNone, 0, Type('1'),
     "9,999,999,999.99", 0, 9999999999.99},
    {"12th integer digit with no decimals", 0, false, "99999999999", 11, kNone, 0, Type('9'), "999999999999",
     12, 999999999999},
    {"13th integer digit with no decimals", 0, false, "999999999999", 12, kNone, 0, Type('1'), "999999999999",
     12, 999999999999},
    {"integer digit after a value of 11 digits", 2, false, "12345678901.5", 0, kNone, 0, Type('1'),
     "12345678901.5", 0, 12345678901.5},
    {"leading zero takes no room", 2, false, "9999999999.99", 0, kNone, 0, Type('0'), "09999999999.99", 1,
     9999999999.99},
    {"a full integer part takes a digit in place of a selected one", 2, false, "9999999999.99", 1, 0, 1,
     Type('5'), "5999999999.99", 1, 5999999999.99},
    {"a refused digit still removes the selection", 2, false, "9999999999.99", 13, 10, 13, Type('9'),
     "9999999999.00", 10, 9999999999},
    // The decimal separator cuts the integer part at the caret and jumps behind the separator.
    {"separator inside the integer part", 2, false, "123.45", 1, kNone, 0, Type('.'), "1.45", 2, 1.45},
    {"separator at the start", 2, false, "123.45", 0, kNone, 0, Type('.'), ".45", 1, 0.45},
    {"separator at the separator", 2, false, "123.45", 3, kNone, 0, Type('.'), "123.45", 4, 123.45},
    {"separator in the fraction", 2, false, "123.45", 5, kNone, 0, Type('.'), "123.45", 4, 123.45},
    {"separator after a thousands separator", 2, true, "1,234.00", 2, kNone, 0, Type('.'), "1.00", 2, 1},
    {"separator with no decimals drops the rest", 0, false, "12345", 2, kNone, 0, Type('.'), "12", 2, 12},
    {"separator replaces a selection", 2, false, "12.34", 5, 3, 5, Type('.'), "12.00", 3, 12},
    // Backspace: never the separator itself; fraction digits shift and a 0 comes in at the end.
    {"backspace after the separator", 2, false, "12.50", 3, kNone, 0, kBackspace, "1.50", 1, 1.5},
    {"backspace at the end", 2, false, "12.57", 5, kNone, 0, kBackspace, "12.50", 4, 12.5},
    {"backspace inside the fraction", 2, false, "12.57", 4, kNone, 0, kBackspace, "12.70", 3, 12.7},
    {"backspace at the start", 2, false, ".50", 0, kNone, 0, kBackspace, ".50", 0, 0.5},
    {"backspace after the separator with no integer part", 2, false, ".50", 1, kNone, 0, kBackspace, ".50", 0,
     0.5},
    {"backspace after a thousands separator", 2, true, "1,234.00", 2, kNone, 0, kBackspace, "234.00", 0, 234},
    {"backspace regroups", 2, true, "12,345.00", 4, kNone, 0, kBackspace, "1,245.00", 3, 1245},
    {"backspace removes the sign", 2, false, "-5.00", 1, kNone, 0, kBackspace, "5.00", 0, 5},
    {"backspace with no decimals", 0, false, "123", 3, kNone, 0, kBackspace, "12", 2, 12},
    {"backspace with 1 decimal", 1, false, "100.0", 3, kNone, 0, kBackspace, "10.0", 2, 10},
    {"backspace removes a selection", 2, false, "123.45", 2, 1, 2, kBackspace, "13.45", 1, 13.45},
    {"backspace over a selected separator joins the parts", 2, false, "12.50", 3, 2, 3, kBackspace, "1250.00",
     2, 1250},
    // Delete: never the separator itself either.
    {"delete at the separator", 2, false, "12.50", 2, kNone, 0, kDelete, "12.00", 3, 12},
    {"delete at the start", 2, false, "12.50", 0, kNone, 0, kDelete, "2.50", 0, 2.5},
    {"delete inside the integer part", 2, false, "123.00", 1, kNone, 0, kDelete, "13.00", 1, 13},
    {"delete inside the fraction", 2, false, "12.57", 3, kNone, 0, kDelete, "12.70", 3, 12.7},
    {"delete at the end", 2, false, "12.50", 5, kNone, 0, kDelete, "12.50", 5, 12.5},
    {"delete at a thousands separator", 2, true, "1,234.00", 1, kNone, 0, kDelete, "134.00", 1, 134},
    {"delete at the first of a grouped number", 2, true, "1,234.00", 0, kNone, 0, kDelete, "234.00", 0, 234},
    {"delete regroups", 2, true, "12,345.00", 3, kNone, 0, kDelete, "1,245.00", 3, 1245},
    {"delete with no decimals at the end", 0, false, "123", 3, kNone, 0, kDelete, "123", 3, 123},
    {"delete removes a selection", 2, false, "123.45", 3, 0, 3, kDelete, ".45", 0, 0.45},
    // Insert never changes anything (it would paste or copy).
    {"insert", 2, false, "12.50", 2, kNone, 0, kInsert, "12.50", 2, 12.5},
    {"insert on a selection", 2, false, "12.50", 2, 0, 2, kInsert, "12.50", 2, 12.5},
    // Every other character is ignored, selection or not.
    {"letter", 2, false, "12.50", 2, kNone, 0, Type('a'), "12.50", 2, 12.5},
    {"minus", 2, false, "12.50", 0, kNone, 0, Type('-'), "12.50", 0, 12.5},
    {"plus", 2, false, "12.50", 0, kNone, 0, Type('+'), "12.50", 0, 12.5},
    {"blank", 2, false, "12.50", 1, kNone, 0, Type(' '), "12.50", 1, 12.5},
    {"thousands separator", 2, true, "1,234.00", 3, kNone, 0, Type(','), "1,234.00", 3, 1234},
    {"thousands separator without grouping", 2, false, "1234.00", 2, kNone, 0, Type(','), "1234.00", 2, 1234},
    {"exponent letter", 2, false, "12.50", 2, kNone, 0, Type('e'), "12.50", 2, 12.5},
    {"Ctrl+V", 2, false, "12.50", 2, 0, 2, Type('\x16'), "12.50", 2, 12.5},
    {"Ctrl+X", 2, false, "12.50", 2, 0, 2, Type('\x18'), "12.50", 2, 12.5},
    {"Ctrl+C", 2, false, "12.50", 2, kNone, 0, Type('\x03'), "12.50", 2, 12.5},
    {"Ctrl+Backspace", 2, false, "12.50", 2, kNone, 0, Type('\x7f'), "12.50", 2, 12.5},
    {"tab", 2, false, "12.50", 2, kNone, 0, Type('\t'), "12.50", 2, 12.5},
    {"return", 2, false, "12.50", 2, kNone, 0, Type('\r'), "12.50", 2, 12.5},
};

TEST_P(FloatEditModelTest, KeysFollowTheEditingRules) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.what);
    FloatEditModel m = Make(c.decimals, c.grouping);
    // The text is taken as the case gives it, so a case can start from one that is not formatted,
    // such as "012.5", and show that the key formats it. The caret is set in the same call.
    m.SetTextAndParse(Localise(c.text, Seps()), c.caret);
    // Set after the text, since the positions refer to it. Cases with kNone start with the caret
    // alone.
    if (c.selectionStart != kNone) m.SetSelection(c.selectionStart, c.selectionEnd);
    Press(m, c.key, Seps());
    // Text, caret and value are all compared, since a key could show the right text and leave an
    // old value behind, or put the caret where the next digit would go wrong.
    EXPECT_EQ(Show(m.Text()), Show(Localise(c.expectText, Seps())));
    EXPECT_EQ(m.Caret(), c.expectCaret);
    EXPECT_DOUBLE_EQ(m.Value(), c.expectValue);
  }
}

// The character the other convention uses for the decimal separator is no key at all.
TEST_P(FloatEditModelTest, OnlyTheLocalesDecimalSeparatorIsAKey) {
  // For Point and Comma this is also the thousands separator; for CommaNarrowSpace it has no
  // meaning at all. It must be ignored in both situations.
  const char16_t other = Seps().decimal == u'.' ? u',' : u'.';
  FloatEditModel m = Make(2, false);
  // The caret stands inside the integer part, where a character taken for the decimal separator
  // would cut the number to 1.45.
  m.SetTextAndParse(Localise("123.45", Seps()), 1);
  // Sent directly and not through Press, which would translate the character into a separator of
  // the current locale.
  m.HandleChar(other);
  EXPECT_EQ(Show(m.Text()), Show(Localise("123.45", Seps())));
  EXPECT_EQ(m.Caret(), 1);
  EXPECT_DOUBLE_EQ(m.Value(), 123.45);
}

struct TypingCase {
  int decimals;
  bool grouping;
  const char* keys;  // '<' is Backspace, '>' is Delete
  const char* text;
  double value;
};

// With 2 decimals "12345678901234" keeps its first ten digits and the other four are refused. In
// "1234567.891" the 8 and the 9 fill the fraction and the last 1 is dropped at its end. "0.5"
// shows its zero only until the 5 is typed, because a digit first reformats the text and a value
// below 1 has no integer digit.
const TypingCase kTypingCases[] = {
    {2, false, "123.45", "123.45", 123.45},
    {2, true, "1234567.891", "1,234,567.89", 1234567.89},
    {1, false, "100.1", "100.1", 100.1},
    {3, false, "1.05", "1.050", 1.05},
    {2, false, "12<<", ".00", 0},
    {2, true, "1234<<", "12.00", 12},
    {2, false, ".5", ".50", 0.5},
    {2, false, "0.5", ".50", 0.5},
    {0, true, "1234567", "1,234,567", 1234567},
    {2, false, "12345678901234", "1234567890.00", 1234567890},
};

// Whole entries typed into a fresh control, as a user types them.
TEST_P(FloatEditModelTest, TypedEntriesReadAsTheyShow) {
  for (const TypingCase& c : kTypingCases) {
    SCOPED_TRACE(c.keys);
    // No text is set, so typing starts from the formatted 0: ".00" with 2 decimals, empty with
    // none. Each key works on the text and caret the one before it left, which the single-key
    // cases above do not cover.
    FloatEditModel m = Make(c.decimals, c.grouping);
    for (const char* k = c.keys; *k; ++k) {
      if (*k == '<')
        Press(m, kBackspace, Seps());
      else if (*k == '>')
        Press(m, kDelete, Seps());
      else
        Press(m, Type(*k), Seps());
    }
    EXPECT_EQ(Show(m.Text()), Show(Localise(c.text, Seps())));
    EXPECT_DOUBLE_EQ(m.Value(), c.value);
  }
}

// ---- Separators and the chemical editor's rounding --------------------------------------------

struct SeparatorCase {
  // The first pair is what the locale reports, the second what the control must use.
  char16_t localeDecimal, localeThousands;
  char16_t decimal, thousands;
};

TEST(FloatEditSeparators, DecimalFromTheLocaleThousandsOnlyWhenDifferent) {
  // The decimal separator is always kept as reported. When the thousands separator equals it, the
  // other of '.' and ',' takes its place: '.' twice gives ',' for the thousands, and ',' twice
  // gives '.'.
  const SeparatorCase cases[] = {
      {u'.', u',', u'.', u','},
      {u',', u'.', u',', u'.'},
      {u',', u'\u202f', u',', u'\u202f'},
      {u'.', u'\u2019', u'.', u'\u2019'},
      {u'.', u'.', u'.', u','},
      // ',' would then be both separators, and stripping the grouping would remove the decimal one.
      {u',', u',', u',', u'.'},
  };
  for (const SeparatorCase& c : cases) {
    FloatEditSeparators s = SeparatorsFromLocale(c.localeDecimal, c.localeThousands);
    // The two reported characters are shown as one short text, so a failure names the locale pair
    // it belongs to.
    EXPECT_EQ(s.decimal, c.decimal) << Show({c.localeDecimal, c.localeThousands});
    EXPECT_EQ(s.thousands, c.thousands) << Show({c.localeDecimal, c.localeThousands});
  }
}

// This rounding differs from the edit's own formatting, which cuts the fraction: 0.7f to one
// decimal is 0.7 here but ".6" there. Code that swaps one for the other changes the numbers a user
// sees.
TEST(FloatEditRounding, ChemicalEditorRoundsHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    double rounded;
  };
  // Ties go away from zero on both sides: 12.5 gives 13 and -12.5 gives -13. A carry may run
  // through the whole number, as when 99.95 becomes 100, and 1e300 must come back as it is.
  const Case cases[] = {
      {0.125, 2, 0.13}, {-0.125, 2, -0.13}, {12.5, 0, 13},    {-12.5, 0, -13},   {0.7f, 1, 0.7},
      {2.3f, 3, 2.3},   {2.3f, 2, 2.3},     {99.95, 1, 100},  {100, 1, 100},     {1.2345f, 3, 1.235},
      {0.0, 2, 0.0},    {0.004, 2, 0.0},    {0.005, 2, 0.01}, {1e300, 2, 1e300},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(c.value, c.decimals), c.rounded)
        << c.value << " to " << c.decimals;
  // Infinity and NaN pass through without becoming a number. NaN needs its own check because it
  // compares unequal even to itself, so a table row could not test it.
  EXPECT_TRUE(std::isinf(RoundHalfAwayFromZero(kInf, 2)));
  EXPECT_TRUE(std::isnan(RoundHalfAwayFromZero(std::nan(""), 2)));
}

}  // namespace
}  // namespace quorel
