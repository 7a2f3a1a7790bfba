#include "numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace quorel {
namespace {

struct ScanCase {
  const char* text;
  size_t length;
  double value;
};

TEST(ScanNumber, ReadsTheDecimalGrammarOnly) {
  const ScanCase cases[] = {
      {"1.5", 3, 1.5},      {"  \t-2.25xyz", 8, -2.25},
      {"+7", 2, 7},         {".5", 2, 0.5},
      {"5.", 2, 5},         {"1e3", 3, 1000},
      {"1.5E-2", 6, 0.015}, {"2e", 1, 2},  // an exponent without digits is not part of the number
      {"2e+", 1, 2},        {"60.5 m3/h", 4, 60.5},
      {"0x10", 1, 0},  // hex: only the leading zero is a number
      {"inf", 0, 0},        {"nan", 0, 0},
      {"infinity", 0, 0},   {"-", 0, 0},
      {".", 0, 0},          {"", 0, 0},
      {"abc", 0, 0},        {"1,5", 1, 1},  // never the locale's comma
      {"1e-400", 6, 0},                     // underflow reads as zero
  };
  for (const auto& c : cases) {
    NumberScan s = ScanNumber(c.text);
    EXPECT_EQ(s.length, c.length) << c.text;
    EXPECT_DOUBLE_EQ(s.value, c.value) << c.text;
    EXPECT_FALSE(s.overflow) << c.text;
  }
}

TEST(ScanNumber, ReportsOverflowInsteadOfInfinity) {
  for (const char* text : {"1e400", "-1e400", "123456789e999"}) {
    NumberScan s = ScanNumber(text);
    EXPECT_TRUE(s.overflow) << text;
    EXPECT_GT(s.length, 0u) << text;
    EXPECT_EQ(s.value, 0.0) << text;
  }
}

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

TEST(FormatFixed, RoundsExactTiesAwayFromZero) {
  const FixedCase cases[] = {
      {12.5, 0, "13"},
      {-12.5, 0, "-13"},
      {0.5, 0, "1"},
      {1.5, 0, "2"},
      {2.5, 0, "3"},
      {0.125, 2, "0.13"},
      {2.675, 2, "2.67"},  // not a tie: the double lies just below 2.675
      {720.5, 0, "721"},
      {44.03, 6, "44.030000"},
      {static_cast<float>(0.1), 6, "0.100000"},
      {1234567.0, 2, "1234567.00"},
      {0.0, 3, "0.000"},
      {9.999, 2, "10.00"},
      {99.5, 0, "100"},
      {0.0004, 3, "0.000"},
      {0.0005, 3, "0.001"},  // 0.0005 is just above the tie as a double
      {1e20, 0, "100000000000000000000"},
      {3.0, -1, "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(FormatFixed, NeverPrintsNegativeZero) {
  EXPECT_EQ(FormatFixed(-0.0, 0), "0");
  EXPECT_EQ(FormatFixed(-0.0, 2), "0.00");
  EXPECT_EQ(FormatFixed(-0.004, 2), "0.00");
  EXPECT_EQ(FormatFixed(-0.4, 0), "0");
  EXPECT_EQ(FormatFixed(-0.5, 0), "-1");
}

TEST(FormatFixed, NonFiniteValuesPrintAsZero) {
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 1), "0.0");
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 0), "0");
}

struct GeneralCase {
  double value;
  int significant;
  int exponentDigits;
  const char* text;
};

TEST(FormatGeneral, MatchesPercentGWithChosenExponentWidth) {
  const GeneralCase cases[] = {
      {1234567.0, 6, 3, "1.23457e+006"},
      {100000000.0, 6, 3, "1e+008"},
      {100000000.0, 6, 2, "1e+08"},
      {static_cast<float>(0.1), 6, 3, "0.1"},
      {static_cast<float>(0.1), 15, 3, "0.100000001490116"},
      {0.0001, 6, 3, "0.0001"},
      {0.00001, 6, 3, "1e-005"},
      {123456.0, 6, 3, "123456"},
      {999999.5, 6, 3, "1e+006"},
      {2.5, 1, 3, "3"},
      {-1.25, 2, 3, "-1.3"},
      {0.0, 6, 3, "0"},
      {-0.0, 6, 3, "0"},
      {44.03, 6, 2, "44.03"},
      {5.0, 0, 2, "5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatGeneral(c.value, c.significant, c.exponentDigits), c.text) << c.value;
}

TEST(Numbers, IgnoreTheCLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ(ScanNumber("60.5").value, 60.5);
  EXPECT_EQ(FormatFixed(0.08, 6), "0.080000");
  EXPECT_EQ(FormatGeneral(1.5, 6), "1.5");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace quorel
