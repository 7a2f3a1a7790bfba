/*
 * Checks the plain conversions between field texts and program values, with no page involved. The
 * integer, real and price parsers get tables of texts, and their output variable is loaded
 * beforehand so that a refused text can be seen to leave it alone. The formatters and the select
 * mappings are compared with exact strings and indexes, partly in both directions, because a
 * written text has to be readable again. The tests are independent of one another; the locale test
 * alone changes process-wide state, and it puts that state back at its end.
 */
#include "ddx_rules.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace quorel {
namespace {

struct IntegerCase {
  const char* text;
  bool ok;
  // Compared only when ok is true; the 0 in refused rows is filler.
  int32_t value;
};

TEST(DHtmlSimpleScanf, ReadsTheIntegerRule) {
  // Blanks and tabs may surround the number but not split it, as "4 2" shows. A sign is fine on a
  // nonzero number, yet "+0" and "-0" are refused while "0" and " 00 " pass.
  const IntegerCase cases[] = {
      {" 42 ", true, 42},
      {"\t-17\t", true, -17},
      {"+5", true, 5},
      {"0", true, 0},
      {" 00 ", true, 0},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"42a", false, 0},
      {"4 2", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"+0", false, 0},
      {"-0", false, 0},
      {"-", false, 0},
      {"abc", false, 0},
      {"0x10", false, 0},
      {"1.5", false, 0},
      {"1e3", false, 0},
      // Beyond 32 bits the value is refused, never clamped into another number.
      {"2147483648", false, 0},
      {"99999999999", false, 0},
      {"-2147483649", false, 0},
  };
  for (const IntegerCase& c : cases) {
    // No accepted row yields 777, so a refused text that stored 0 or a partial number would show
    // up below.
    int32_t value = 777;
    EXPECT_EQ(DHtmlSimpleScanf(c.text, "%d", value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : 777) << '"' << c.text << '"';
    int32_t longValue = 777;
    EXPECT_EQ(DHtmlSimpleScanf(c.text, "%ld", longValue), c.ok) << '"' << c.text << '"';
  }
}

struct RealCase {
  const char* text;
  bool ok;
  double value;
};

TEST(DHtmlSimpleFloatParse, ReadsTheRealRule) {
  // Zero passes as "0", "0.0" or "0.", but not as ".0" or with a sign, although ".5" is fine.
  // "1e999" is refused because it exceeds the range of a double.
  const RealCase cases[] = {
      {"1e3", true, 1000},
      {" 1.5\t", true, 1.5},
      {"0", true, 0},
      {"0.0", true, 0},
      {"0.", true, 0},
      {".5", true, 0.5},
      {"-2.25e-1", true, -0.225},
      {"1e39", true, 1e39},
      {"1,5", false, 0},
      {".0", false, 0},
      {"-0", false, 0},
      {"+0.0", false, 0},
      {"", false, 0},
      {"abc", false, 0},
      {"1.5x", false, 0},
      {"1 5", false, 0},
      {"0x10", false, 0},
      {"nan", false, 0},
      {"inf", false, 0},
      {"-infinity", false, 0},
      {"1e999", false, 0},
      {"1e", false, 0},
  };
  for (const RealCase& c : cases) {
    double value = 777;
    EXPECT_EQ(DHtmlSimpleFloatParse(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(value, c.ok ? c.value : 777) << '"' << c.text << '"';
  }
}

TEST(DHtmlSimpleFloatParse, RefusesWhatOverflowsAFloat) {
  // The type of the output variable sets the range: 1e39 passes in the double table above, but a
  // float ends near 3.4028e38, so 3.4e38 fits and -3.5e38 does not.
  float value = 7;
  EXPECT_FALSE(DHtmlSimpleFloatParse("1e39", value));
  EXPECT_FALSE(DHtmlSimpleFloatParse("-3.5e38", value));
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(DHtmlSimpleFloatParse("3.4e38", value));
  EXPECT_TRUE(DHtmlSimpleFloatParse("0.1", value));
  EXPECT_EQ(value, 0.1f);
}

TEST(DHtmlSimpleFloatParse, IgnoresTheNumericLocale) {
  // A null locale argument only queries. The returned text may be overwritten by the next
  // setlocale call, so it is copied before the loop below.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  // Any locale with a decimal comma that the machine has; the rule must not notice it.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name)) break;
  // If none of the three locales is installed, setlocale changes nothing and the expectations run
  // under the previous locale.
  double value = 0;
  EXPECT_TRUE(DHtmlSimpleFloatParse("1.5", value));
  EXPECT_EQ(value, 1.5);
  EXPECT_FALSE(DHtmlSimpleFloatParse("1,5", value));
  EXPECT_EQ(DHtmlFormatReal(0.5, 6), "0.5");
  EXPECT_EQ(FormatElecPrice(0.08f, 1), "0.080000");
  // The locale belongs to the whole process, so later tests would inherit it. The checks above are
  // EXPECT, not ASSERT, so a failure still reaches this line.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(DHtmlFormatReal, WritesGeneralFormWithThreeExponentDigits) {
  EXPECT_EQ(DHtmlFormatReal(0.1f, kFloatDigits), "0.1");
  EXPECT_EQ(DHtmlFormatReal(1e8f, kFloatDigits), "1e+008");
  // Six significant digits: 1234567 has exponent 6, which no longer fits, so it becomes
  // 1.23457e+006. Below, 123456.7 has exponent 5 and is written plainly as 123457.
  EXPECT_EQ(DHtmlFormatReal(1234567.0f, kFloatDigits), "1.23457e+006");
  EXPECT_EQ(DHtmlFormatReal(0.1, kDoubleDigits), "0.1");
  EXPECT_EQ(DHtmlFormatReal(123456.7, kFloatDigits), "123457");
  EXPECT_EQ(DHtmlFormatReal(0.00001234, kFloatDigits), "1.234e-005");
  // The sign of a negative zero is dropped; the parser would refuse "-0" when reading it back.
  EXPECT_EQ(DHtmlFormatReal(-0.0, kFloatDigits), "0");
  EXPECT_EQ(DHtmlFormatReal(std::numeric_limits<double>::quiet_NaN(), kFloatDigits), "");
  EXPECT_EQ(DHtmlFormatReal(std::numeric_limits<double>::infinity(), kDoubleDigits), "");
  EXPECT_EQ(DHtmlFormatInteger(-42, "%ld"), "-42");
  // A format without an integer conversion still gives the plain decimal number.
  EXPECT_EQ(DHtmlFormatInteger(7, "%s%s%n"), "7");
}

TEST(ElecPrice, WritesSixDecimalsOrUnknown) {
  EXPECT_EQ(FormatElecPrice(0.5f, 1), "0.500000");
  // The float nearest to 0.08 is slightly smaller, about 0.0799999982, and rounds back to 0.080000
  // at six decimals.
  EXPECT_EQ(FormatElecPrice(0.08f, 1), "0.080000");
  EXPECT_EQ(FormatElecPrice(0.5f, 0), "Unknown");
  // A known but infinite price gives an empty text, not "Unknown".
  EXPECT_EQ(FormatElecPrice(std::numeric_limits<float>::infinity(), 1), "");
}

TEST(ElecPrice, ReadsKnownOnlyForAWholeNumber) {
  struct Case {
    const char* text;
    int32_t known;
    float price;
  };
  // An empty text counts as a known price of 0, while blanks alone count as unknown. A leading
  // blank is accepted but a trailing one is not, unlike in DHtmlSimpleFloatParse.
  const Case cases[] = {
      {"0.5", 1, 0.5f},     {" 0.75", 1, 0.75f}, {"", 1, 0.0f},     {"Unknown", 0, 9.0f},
      {"unknown", 0, 9.0f}, {"0.5 ", 0, 9.0f},   {"0.5x", 0, 9.0f}, {"abc", 0, 9.0f},
      {"   ", 0, 9.0f},     {"1e39", 0, 9.0f},   {"nan", 0, 9.0f},  {"1,5", 0, 9.0f},
  };
  for (const Case& c : cases) {
    float price = 9.0f;
    // Starts as the opposite of the expected flag, so the function has to write it in both
    // outcomes. The price starts at 9, which the unknown rows expect to find unchanged.
    int32_t known = 1 - c.known;
    ReadElecPrice(c.text, price, known);
    EXPECT_EQ(known, c.known) << '"' << c.text << '"';
    EXPECT_EQ(price, c.price) << '"' << c.text << '"';
  }
}

TEST(RangeSelect, MapsOptionTextsToValues) {
  // An option stands for a number just inside its range: "<5" gives 5 - 1 = 4, and the
  // greater-or-equal option for 300 gives 300 + 1 = 301.
  EXPECT_EQ(RangeValueFromOptionText("<5"), 4.0f);
  EXPECT_EQ(RangeValueFromOptionText("<10"), 9.0f);
  EXPECT_EQ(RangeValueFromOptionText("<300"), 299.0f);
  // The three bytes are the UTF-8 greater-or-equal sign. The literal is split because a hex escape
  // takes in all hex digits that follow, so "300" would become part of it.
  EXPECT_EQ(RangeValueFromOptionText("\xE2\x89\xA5"
                                     "300"),
            301.0f);
  EXPECT_EQ(RangeValueFromOptionText("Unknown"), 0.0f);
  EXPECT_EQ(RangeValueFromOptionText(""), 0.0f);
  EXPECT_EQ(RangeValueFromOptionText(">300"), 0.0f);
}

TEST(RangeSelect, MapsValuesToOptionTexts) {
  struct Case {
    float value;
    const char* text;
  };
  // The way back undoes the step of one: 49 gives "<50" and 41 gives the option for 40. Zero,
  // negative and non-finite values all end at "Unknown".
  const Case cases[] = {
      {4, "<5"},
      {49, "<50"},
      {9, "<10"},
      {301,
       "\xE2\x89\xA5"
       "300"},
      {41,
       "\xE2\x89\xA5"
       "40"},
      {0, "Unknown"},
      {-1, "Unknown"},
      {std::numeric_limits<float>::quiet_NaN(), "Unknown"},
      {std::numeric_limits<float>::infinity(), "Unknown"},
  };
  for (const Case& c : cases) EXPECT_EQ(RangeOptionTextForValue(c.value), c.text) << c.value;
  // Every option round-trips.
  for (const char* option : {"<5", "<50", "<300",
                             "\xE2\x89\xA5"
                             "300",
                             "\xE2\x89\xA5"
                             "100"})
    EXPECT_EQ(RangeOptionTextForValue(RangeValueFromOptionText(option)), option) << option;
}

TEST(StrainerPoreSize, MapsIndexesAndSizes) {
  EXPECT_EQ(StrainerPoreSizeIndex(250, kStrainerPoreSizes), 4);
  EXPECT_EQ(StrainerPoreSizeIndex(100.0000005, kStrainerPoreSizes), 0);
  EXPECT_EQ(StrainerPoreSizeIndex(130, kStrainerPoreSizes), 1);
  // Both 100.0000005 and 140 give index 0, so a result of 0 does not prove that the size was
  // found; there is no -1 here as there is for module types.
  EXPECT_EQ(StrainerPoreSizeIndex(140, kStrainerPoreSizes), 0);
  EXPECT_EQ(StrainerPoreSizeAt(4, kStrainerPoreSizes), 250);
  // An index outside the table gives size 0. That covers -1, the index of a select with nothing
  // chosen.
  EXPECT_EQ(StrainerPoreSizeAt(-1, kStrainerPoreSizes), 0);
  EXPECT_EQ(StrainerPoreSizeAt(5, kStrainerPoreSizes), 0);
}

TEST(ModuleType, KnowsTheFourOfferedCodes) {
  EXPECT_EQ(ModuleTypeIndex("MA20"), 0);
  EXPECT_EQ(ModuleTypeIndex("MB20"), 2);
  EXPECT_EQ(ModuleTypeIndex("MB30"), 3);
  EXPECT_EQ(ModuleTypeIndex("MA10"), -1);
  // Codes are compared with letter case, so "mb20" is not "MB20".
  EXPECT_EQ(ModuleTypeIndex("mb20"), -1);
  EXPECT_EQ(ModuleTypeIndex(""), -1);
}

TEST(CheckBoxFlag, ShowsAnyAndReadsAllMaskBits) {
  // The mask 0x6 covers bits 0x2 and 0x4, and one of them is enough to show the box checked.
  EXPECT_TRUE(CheckBoxFlagShown(0x2, 0x6));
  EXPECT_FALSE(CheckBoxFlagShown(0x1, 0x6));
  EXPECT_EQ(CheckBoxFlagRead(0x2, 0x6, false), 0x0);
  // Checking sets the whole mask, so 0x2 becomes 0x6. Bits outside the mask survive both ways: 0x3
  // unchecked leaves 0x1, and 0x1 checked gives 0x7.
  EXPECT_EQ(CheckBoxFlagRead(0x2, 0x6, true), 0x6);
  EXPECT_EQ(CheckBoxFlagRead(0x3, 0x6, false), 0x1);
  EXPECT_EQ(CheckBoxFlagRead(0x1, 0x6, true), 0x7);
}

}  // namespace
}  // namespace quorel
