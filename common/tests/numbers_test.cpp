/*
 * Tests number scanning and number formatting in two ways: against tables of hand-picked cases,
 * and against references built from the C library. Scanned texts are compared with strtod.
 * Formatted texts are compared with an exact expansion that ExactOf takes from snprintf and that
 * RoundedDigits rounds in decimal, from which ReferenceFixed and ReferenceGeneral build the
 * expected text for the values of Awkward. The pseudo-random inputs start from constant seeds, so
 * a failure can be repeated. Both references follow LC_NUMERIC, which is state of the whole
 * process, so the test that changes it has to put it back.
 */
#include "numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace quorel {
namespace {

// The length counts bytes from the start of the text, leading blanks included: two spaces, a tab
// and "-2.25" make 8. A length of 0 means that no number was found.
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

// An overflowing number still has a length above 0, which tells it apart from text that holds no
// number, while its value reads as 0.
TEST(ScanNumber, ReportsOverflowInsteadOfInfinity) {
  for (const char* text : {"1e400", "-1e400", "123456789e999"}) {
    NumberScan s = ScanNumber(text);
    EXPECT_TRUE(s.overflow) << text;
    EXPECT_GT(s.length, 0u) << text;
    EXPECT_EQ(s.value, 0.0) << text;
  }
}

// Decimal texts of every length around the limits of exact doubles (2^53, 10^22, nineteen
// digits), with and without a point or an exponent: the value is the correctly rounded one, as
// the C library reads it in the C locale.
TEST(ScanNumber, ReadsTheCorrectlyRoundedValue) {
  // 9007199254740993 is 2^53 + 1, halfway between two doubles, and reads as the even neighbour
  // 9007199254740992. A scanner that rounds twice or drops late digits fails on such texts.
  std::vector<std::string> texts = {"9007199254740992",
                                    "9007199254740993",
                                    "9007199254740993.0",
                                    "900719925474099.3",
                                    "0.1",
                                    "0.3",
                                    "123456789012345678.9",
                                    "1234567890123456789",
                                    "12345678901234567890",
                                    "0.0000000000000000000001",
                                    "0.00000000000000000000001",
                                    "44000000.000000",
                                    "-0",
                                    "-0.000",
                                    "5.",
                                    ".5"};
  uint64_t state = 0x2545F4914F6CDD1Du;
  // A linear congruential step that wraps modulo 2^64, which is defined for unsigned integers. The
  // low bits of such a sequence repeat after short periods, so they are shifted out before the
  // remainders are taken.
  auto next = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return state >> 17;
  };
  for (int i = 0; i < 4000; ++i) {
    std::string text;
    const int digits = 1 + static_cast<int>(next() % 24);
    // The point may stand before any digit, the first included. The two largest draws, digits and
    // digits + 1, are never reached by the loop below and give a text without a point: with one
    // digit, 0 gives ".7" and 1 or 2 give "7".
    const int point = static_cast<int>(next() % (digits + 2));
    for (int d = 0; d < digits; ++d) {
      if (d == point) text.push_back('.');
      text.push_back(static_cast<char>('0' + next() % 10));
    }
    // One text in about five gets an exponent from -30 to 29; a positive one is written without a
    // plus sign.
    if (next() % 5 == 0) text += "e" + std::to_string(static_cast<int>(next() % 60) - 30);
    if (next() % 3 == 0) text.insert(text.begin(), '-');
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    NumberScan s = ScanNumber(text);
    // The whole text must be consumed first, since otherwise the values compared below could
    // belong to different parts of it.
    ASSERT_EQ(s.length, text.size()) << text;
    double expected = std::strtod(text.c_str(), nullptr);
    // Exact equality on purpose: EXPECT_DOUBLE_EQ accepts a difference of a few units in the last
    // place, which would hide a wrong rounding.
    EXPECT_EQ(s.value, expected) << text;
    // -0.0 and 0.0 compare equal, so only the sign bit shows whether "-0" kept its sign.
    EXPECT_EQ(std::signbit(s.value), std::signbit(expected)) << text;
  }
}

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

// Values such as 0.125 and 2.5 are exact in binary and therefore true ties; rounding half to even
// would give "0.12" and "2" here. A negative number of decimals counts as 0.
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

// The exponent width is a minimum filled with zeros, so 8 becomes "08" or "008".
struct GeneralCase {
  double value;
  int significant;
  int exponentDigits;
  const char* text;
};

// Rounding comes before the choice of notation: 999999.5 at six digits becomes 1000000, whose
// exponent 6 is no longer below 6, so it prints as "1e+006".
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

// The exact decimal expansion from the C library (in the C locale every double prints exactly
// with enough digits), rounded half away from zero by hand: the reference for both formats.
struct ExactDigits {
  bool negative = false;
  std::string digits;  // first digit at 10^exponent; "0" for zero
  int exponent = 0;
};

ExactDigits ExactOf(double value) {
  std::vector<char> buf(1200);
  // No double has more than 767 significant digits, so 801 of them hold the full expansion and
  // snprintf rounds nothing away. The buffer leaves room for the sign, the point and the exponent.
  std::snprintf(buf.data(), buf.size(), "%.800e", value);
  std::string text = buf.data();
  ExactDigits d;
  d.negative = text[0] == '-';
  size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i)
    if (text[i] >= '0' && text[i] <= '9') d.digits.push_back(text[i]);
  d.exponent = std::stoi(text.substr(e + 1));
  return d;
}

// The digit at 10^position.
int DigitAt(const ExactDigits& d, int position) {
  // Positions outside the stored digits read as 0, so callers may ask above the first digit or
  // below the last. For 12.5, position -1 gives index 2, the digit 5.
  int i = d.exponent - position;
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] - '0' : 0;
}

// The digits from 10^top down to 10^lowest, rounded at 10^lowest half away from zero; the result
// may be one digit longer than top - lowest + 1.
std::string RoundedDigits(const ExactDigits& d, int top, int lowest) {
  std::string out;
  for (int p = top; p >= lowest; --p) out.push_back(static_cast<char>('0' + DigitAt(d, p)));
  // The digits are exact, so the first one dropped decides alone: 5 or more means at least half.
  if (DigitAt(d, lowest - 1) >= 5) {
    // The carry turns trailing nines into zeros and raises the digit before them. When all are
    // nines a 1 is put in front: 99.5 rounded at the units goes from "99" to "100".
    size_t i = out.size();
    while (i > 0 && out[i - 1] == '9') out[--i] = '0';
    if (i == 0)
      out.insert(out.begin(), '1');
    else
      ++out[i - 1];
  }
  return out;
}

std::string ReferenceFixed(const ExactDigits& d, int decimals) {
  // Starting at 10^0 or higher guarantees an integer digit. 0.0625 with three decimals reads 0, 0,
  // 6, 2, drops a 5 and becomes "0063", which is then split into "0" and "063".
  std::string digits = RoundedDigits(d, std::max(d.exponent, 0), -decimals);
  std::string intPart = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
  // When the integer part is all zeros the search returns npos, and the minimum then keeps the
  // last zero.
  intPart = intPart.substr(std::min(intPart.find_first_not_of('0'), intPart.size() - 1));
  std::string text = intPart;
  if (decimals > 0) text += "." + digits.substr(digits.size() - static_cast<size_t>(decimals));
  // Tested on the rounded digits, so -0.004 with two decimals yields "000" and gets no sign.
  bool zero = digits.find_first_not_of('0') == std::string::npos;
  return (d.negative && !zero ? "-" : "") + text;
}

// Text without a point is returned as it is, or "100" would shrink to "1". "44.0300" becomes
// "44.03", and "5." loses its bare point.
std::string StripZeros(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string ReferenceGeneral(const ExactDigits& d, int significant, int exponentDigits) {
  if (significant <= 0) significant = 1;
  if (d.digits.find_first_not_of('0') == std::string::npos) return "0";
  std::string digits = RoundedDigits(d, d.exponent, d.exponent - significant + 1);
  // A carry that made the digits one longer raises the exponent by one: 999999.5 at six digits
  // gives seven, so x is 6 instead of 5.
  int x = d.exponent + (static_cast<int>(digits.size()) > significant ? 1 : 0);
  // After a carry the digit cut off here is a zero, so nothing is lost.
  digits.resize(static_cast<size_t>(significant));
  std::string sign = d.negative ? "-" : "";
  ExactDigits magnitude = d;
  magnitude.negative = false;
  // The fixed form is rounded again from the exact digits, never from the rounded ones. 44.03 at
  // six digits has x = 1, hence four decimals, "44.0300", and then "44.03". The sign is cleared in
  // the copy because it is added here.
  if (x < significant && x >= -4) return sign + StripZeros(ReferenceFixed(magnitude, significant - 1 - x));
  std::string mantissa = StripZeros(digits.substr(0, 1) + "." + digits.substr(1));
  std::string exp = std::to_string(std::abs(x));
  while (static_cast<int>(exp.size()) < exponentDigits) exp.insert(exp.begin(), '0');
  return sign + mantissa + (x < 0 ? "e-" : "e+") + exp;
}

// Ties, their neighbours, the limits of 64-bit and 128-bit integers, floats as the engine holds
// them, and values of every size drawn from a fixed sequence.
std::vector<double> Awkward() {
  std::vector<double> values = {0.5,
                                1.5,
                                2.5,
                                12.5,
                                0.125,
                                0.375,
                                0.0625,
                                2.675,
                                1234.5,
                                999.5,
                                9.995,
                                0.045,
                                1e15 + 0.5,
                                0x1p52 + 0.5,
                                0x1p53,
                                0x1p63,
                                0x1p64,
                                0x1p70,
                                0x1p100,
                                1e19,
                                1e20,
                                1e21,
                                1e22,
                                1e23,
                                3.4e38,
                                1e-5,
                                1e-7,
                                5e-324,
                                2.2250738585072014e-308,
                                1e300,
                                123456789.125,
                                0.1,
                                0.2,
                                0.3,
                                999999.5,
                                99999.95,
                                static_cast<float>(0.1),
                                static_cast<float>(1.1),
                                std::numeric_limits<float>::max(),
                                std::numeric_limits<double>::max()};
  uint64_t state = 0x9E3779B97F4A7C15u;
  auto next = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return state >> 11;
  };
  for (int i = 0; i < 150; ++i) {
    uint32_t bits = static_cast<uint32_t>(next());
    float f;
    // Copying random bits reaches floats of every magnitude, subnormal ones included; infinities
    // and NaNs are dropped because ExactOf cannot read them.
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) values.push_back(f);
    // An odd integer of at most 53 bits, which a double holds exactly, scaled by 2^-150 to 2^49.
    values.push_back(std::ldexp(static_cast<double>(next() | 1), static_cast<int>(next() % 200) - 150));
    values.push_back(static_cast<double>(next() % 100000) / std::pow(10.0, static_cast<int>(next() % 8)));
    // Dividing by a power of two up to 2^11 is exact, so these values often are true ties, such as
    // 1/8 = 0.125.
    values.push_back(static_cast<double>(next() % 100000) / static_cast<double>(1u << (next() % 12)));
  }
  // The count is taken before the list grows, so neighbours do not get neighbours of their own.
  const size_t base = values.size();
  for (size_t i = 0; i < base; ++i) {
    values.push_back(std::nextafter(values[i], 0.0));
    double up = std::nextafter(values[i], std::numeric_limits<double>::infinity());
    // The upper neighbour of the largest double is infinity and is left out.
    if (std::isfinite(up)) values.push_back(up);
  }
  // The neighbour of 5e-324 towards zero is 0.0, so the list also holds both zeros after this
  // step.
  for (size_t i = 0, n = values.size(); i < n; ++i) values.push_back(-values[i]);
  return values;
}

TEST(FormatFixed, MatchesTheExactExpansionRoundedHalfAwayFromZero) {
  for (double v : Awkward()) {
    const ExactDigits exact = ExactOf(v);
    for (int decimals = 0; decimals <= 32; ++decimals)
      ASSERT_EQ(FormatFixed(v, decimals), ReferenceFixed(exact, decimals)) << v << " with " << decimals;
  }
}

TEST(FixedDigits, HoldsTheTextOfFormatFixedAlsoWhenCopied) {
  std::vector<FixedDigits> copies;
  std::vector<std::string> texts;
  for (double v : Awkward()) {
    for (int decimals : {-1, 0, 1, 3, 27, 28, 32, 400}) {
      const FixedDigits digits(v, decimals);
      const std::string text = FormatFixed(v, decimals);
      ASSERT_EQ(digits.view(), text) << v << " with " << decimals;
      copies.push_back(digits);  // the vector moves its elements as it grows
      texts.push_back(text);
    }
  }
  // Compared only after the vector has grown and the originals are gone, so each copy must carry
  // its own text.
  for (size_t i = 0; i < copies.size(); ++i) ASSERT_EQ(std::string_view(copies[i]), texts[i]) << i;
}

TEST(FormatGeneral, MatchesTheExactExpansionRoundedHalfAwayFromZero) {
  for (double v : Awkward()) {
    const ExactDigits exact = ExactOf(v);
    for (int significant = 0; significant <= 20; ++significant)
      for (int exponentDigits : {2, 3})
        ASSERT_EQ(FormatGeneral(v, significant, exponentDigits),
                  ReferenceGeneral(exact, significant, exponentDigits))
            << v << " with " << significant;
  }
}

TEST(Numbers, IgnoreTheCLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // A later setlocale call may overwrite the string behind the returned pointer, so it is copied
  // first.
  std::string saved = previous ? previous : "C";
  // A failed setlocale changes nothing, so skipping here leaves no locale to restore.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ(ScanNumber("60.5").value, 60.5);
  EXPECT_EQ(FormatFixed(0.08, 6), "0.080000");
  EXPECT_EQ(FormatGeneral(1.5, 6), "1.5");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace quorel
