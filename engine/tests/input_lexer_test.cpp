// The input file's lexical rules: line pieces, comments, tokens, numbers and word matching.
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "input_lines.h"
#include "test_support.h"
#include "text_match.h"
#include "veskal.h"

namespace veskal_test {
namespace {

using veskal::Tokenize;
using Tokens = std::vector<std::string>;

// Runs LineReader over a string in memory and returns each piece it yields. The stream reads
// directly from content, which has to outlive it; mode "r" does not write, so casting away const
// does no harm.
std::vector<std::string> Pieces(const std::string& content) {
  std::FILE* f = fmemopen(const_cast<char*>(content.data()), content.size(), "r");
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one.
  EXPECT_NE(f, nullptr);
  veskal::LineReader reader(f);
  std::vector<std::string> pieces;
  std::string piece;
  while (reader.Next(&piece)) pieces.push_back(piece);
  std::fclose(f);
  return pieces;
}

TEST(VeskalLineReader, DropsTheCarriageReturnOfALineEndOnly) {
  EXPECT_EQ(Pieces("a\r\nb\nc"), (std::vector<std::string>{"a\n", "b\n", "c"}));
  // Just the one carriage return directly before the line feed goes; the one before it and the one
  // inside the line stay.
  EXPECT_EQ(Pieces("a\rb\r\r\n"), (std::vector<std::string>{"a\rb\r\n"}));
  EXPECT_EQ(Pieces(""), std::vector<std::string>{});
  EXPECT_EQ(Pieces("\n\n"), (std::vector<std::string>{"\n", "\n"}));
}

TEST(VeskalLineReader, ALongLineIsReadInPiecesOf8191Bytes) {
  // 16387 bytes give two full pieces of 8191 and a rest of 5, which carries the line feed.
  std::string line(8191 * 2 + 5, 'x');
  std::vector<std::string> pieces = Pieces(line + "\nnext\n");
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0], std::string(8191, 'x'));
  EXPECT_EQ(pieces[1], std::string(8191, 'x'));
  EXPECT_EQ(pieces[2], "xxxxx\n");
  EXPECT_EQ(pieces[3], "next\n");
  // A line of exactly 8191 bytes leaves its line feed as a piece of its own.
  EXPECT_EQ(Pieces(std::string(8191, 'y') + "\n").size(), 2u);
  // 8190 bytes and the line feed fill a piece exactly; the dropped carriage return does not count
  // towards the limit.
  EXPECT_EQ(Pieces(std::string(8190, 'y') + "\r\n").size(), 1u);
}

TEST(VeskalLexer, CommentsStartAtTheFirstSemicolonEvenInsideQuotes) {
  EXPECT_EQ(veskal::StripComment("Fe 2 ; iron\n"), "Fe 2 ");
  EXPECT_EQ(veskal::StripComment("OXD 12 \"Sodium hypo; chlorite\"\n"), "OXD 12 \"Sodium hypo");
  EXPECT_EQ(veskal::StripComment(";all comment"), "");
  // The length is given because a string built from the literal alone would already end at the
  // zero byte.
  EXPECT_EQ(veskal::CutAtZeroByte(std::string("ab\0cd", 5)), "ab");
}

struct TokenCase {
  const char* text;
  Tokens tokens;
};

// Runs of separators give no empty tokens, but a pair of quotes does. An unclosed quote takes
// everything up to the end, line feed included, while a carriage return ends it. A quote that does
// not open a token is an ordinary character.
const TokenCase kTokenCases[] = {
    {"  NTU   14.000000\n", {"NTU", "14.000000"}},
    {"a,b,,\tc\r\n", {"a", "b", "c"}},
    {"Path \"/opt/my dir/\"\n", {"Path", "/opt/my dir/"}},
    {"Name \"a, b\" tail\n", {"Name", "a, b", "tail"}},
    {"Name \"unclosed text\n", {"Name", "unclosed text\n"}},
    {"Name \"stops\rhere\" x", {"Name", "stops", "here\"", "x"}},
    {"x \"\" y", {"x", "", "y"}},
    {"\"FeCl3 \"Ultra\"\"", {"FeCl3 ", "Ultra\"\""}},
    {"", {}},
    {" , \t\n", {}},
};

TEST(VeskalLexer, TokensSplitAtSeparatorsAndQuotesHoldThem) {
  for (const TokenCase& c : kTokenCases) EXPECT_EQ(Tokenize(c.text), c.tokens) << c.text;
}

TEST(VeskalLexer, AtMostFortyTokensAreTaken) {
  std::string line;
  for (int i = 0; i < 45; ++i) line += std::to_string(i) + " ";
  // Tokens "0" to "39" are kept; the five after them are dropped without any sign to the caller.
  Tokens tokens = Tokenize(line);
  ASSERT_EQ(tokens.size(), 40u);
  EXPECT_EQ(tokens.back(), "39");
}

struct NumberCase {
  const char* token;
  int32_t status;
  float value;
};

// The largest float is about 3.4e38, so 3e38 fits and 4e38 does not. A value too small to hold
// becomes 0 and is accepted, unlike one too large. The whole token has to be a number, so "12"
// with a line feed fails.
const NumberCase kNumberCases[] = {
    {"14.000000", VESKAL_OK, 14},
    {"-2.5", VESKAL_OK, -2.5f},
    {"+3", VESKAL_OK, 3},
    {".5", VESKAL_OK, 0.5f},
    {"5.", VESKAL_OK, 5},
    {"1e3", VESKAL_OK, 1000},
    {"2.5E-1", VESKAL_OK, 0.25f},
    {"12\xC3\xA9", VESKAL_OK, 12},  // a byte of 128 or more may follow the number
    {"abc", VESKAL_ILLEGAL_NUMBER, 0},
    {"", VESKAL_ILLEGAL_NUMBER, 0},
    {"4x", VESKAL_ILLEGAL_NUMBER, 0},
    {"1e", VESKAL_ILLEGAL_NUMBER, 0},
    {"1.5.2", VESKAL_ILLEGAL_NUMBER, 0},
    {"0x10", VESKAL_ILLEGAL_NUMBER, 0},
    {"inf", VESKAL_ILLEGAL_NUMBER, 0},
    {"nan", VESKAL_ILLEGAL_NUMBER, 0},
    {"infinity", VESKAL_ILLEGAL_NUMBER, 0},
    {"12\n", VESKAL_ILLEGAL_NUMBER, 0},
    {"-", VESKAL_ILLEGAL_NUMBER, 0},
    {"3e38", VESKAL_OK, 3e38f},
    {"4e38", VESKAL_BEYOND_LIMITS, 0},
    {"-1e300", VESKAL_BEYOND_LIMITS, 0},
    {"1e999", VESKAL_BEYOND_LIMITS, 0},
    {"1e-999", VESKAL_OK, 0},
};

TEST(VeskalLexer, NumbersFollowTheDecimalGrammarAndFitAFloat) {
  for (const NumberCase& c : kNumberCases) {
    // Starts at a value no case expects, so a success that stores nothing is noticed. After a
    // failure the content of v is left unchecked.
    float v = -7;
    EXPECT_EQ(veskal::ReadNumber(c.token, &v), c.status) << c.token;
    if (c.status == VESKAL_OK) {
      EXPECT_EQ(v, c.value) << c.token;
    }
  }
}

TEST(VeskalLexer, NumbersDoNotFollowTheLocale) {
  // A comma locale would read "60.5" as 60 through the C library.
  const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  float v = 0;
  EXPECT_EQ(veskal::ReadNumber("60.5", &v), VESKAL_OK);
  EXPECT_EQ(v, 60.5f);
  if (previous) std::setlocale(LC_NUMERIC, "C");
}

struct MatchCase {
  const char* token;
  const char* word;
  bool matches;
};

// The token may be longer than the word but not shorter, leading blanks are skipped, and an empty
// word matches nothing. The accented pair differs only in case, which is ignored for ASCII letters
// alone.
const MatchCase kMatchCases[] = {
    {"Fe", "Fe", true},       {"FeedIron", "Fe", true},
    {"FE", "fe", true},       {"  Fe", "Fe", true},
    {"F", "Fe", false},       {"Fe", "", false},
    {"", "", false},          {"\xC3\xA9t\xC3\xA9", "\xC3\x89", false},  // no folding beyond ASCII
    {"[END]", "[End]", true}, {"[Sourcex]", "[Source]", false},
};

TEST(VeskalMatching, PrefixWithoutRegardToAsciiCase) {
  for (const MatchCase& c : kMatchCases)
    EXPECT_EQ(veskal::StartsWithNoCase(c.token, c.word), c.matches) << c.token << " / " << c.word;
  EXPECT_TRUE(veskal::EqualsNoCase("/tmp/In.Inp", "/TMP/in.inp"));
  EXPECT_FALSE(veskal::EqualsNoCase("/tmp/in.inp", "/tmp/in.inp "));
}

TEST(VeskalMatching, TheLongestKeywordWins) {
  // "M" stands before "ML" and also matches it, so a search for the first match would return 2 for
  // "ML" where 5 is expected.
  constexpr veskal::Keyword kLength[] = {{"CM", 0}, {"MM", 1}, {"M", 2}, {"FT", 3}, {"INCH", 4}, {"ML", 5}};
  const std::pair<const char*, int> cases[] = {{"ML", 5}, {"MM", 1}, {"M", 2}, {"mx", 2}, {"inches", 4}};
  for (auto [token, value] : cases) {
    const veskal::Keyword* k = veskal::LongestMatch(token, kLength);
    ASSERT_NE(k, nullptr) << token;
    EXPECT_EQ(k->value, value) << token;
  }
  EXPECT_EQ(veskal::LongestMatch("XX", kLength), nullptr);
}

TEST(VeskalMatching, KeyListsTakeTheFirstMatch) {
  constexpr std::string_view kKeys[] = {"Fe", "FeedFlow"};
  // The exact key at index 1 loses to the shorter "Fe" before it. The order of a key list
  // therefore decides, in contrast to LongestMatch.
  EXPECT_EQ(veskal::FirstMatch("FeedFlow", kKeys), 0);
  EXPECT_EQ(veskal::FirstMatch("Al", kKeys), -1);
}

}  // namespace
}  // namespace veskal_test
